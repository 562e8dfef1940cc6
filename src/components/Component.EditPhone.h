#pragma once
// TEditPhone: a phone-number edit with a country chooser at its left end.
// Only the frame is here: the mask is shown as the text, the number itself
// and the country list are not handled yet, and no screen uses the control.
#include <QLineEdit>

class QComboBox;

class TEditPhone : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEditPhone(QWidget *AParent = nullptr);
    ~TEditPhone() override;

    const QString &Mask() const { return FMask; }
    void SetMask(const QString &AValue);
    // Not carried out yet: reading gives an empty text, writing changes nothing.
    QString Phone() const { return {}; }
    void SetPhone(const QString &AValue) { Q_UNUSED(AValue) }
    void ApplyTheme(const QString &ATheme) { Q_UNUSED(ATheme) }
    QComboBox *ComboBoxCountry() const { return FComboBoxCountry; }

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    void DoResize();

    QString FMask;
    QComboBox *FComboBoxCountry = nullptr;
};
