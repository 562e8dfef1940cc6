#pragma once
// TFormColor: the modal colour picker. The user picks a colour on the panel
// or types its red, green and blue parts, sees it next to the colour passed
// in and confirms or cancels. Every colour it shows or returns is opaque.
#include <QDialog>
#include <QRgb>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TColorBox;
class TColorPanel;

class TFormColor : public QDialog
{
    Q_OBJECT
public:
    explicit TFormColor(QWidget *AParent = nullptr);

    // AColor is made opaque at once; on OK it becomes the new colour (true),
    // otherwise it keeps the colour passed in, opaque (false).
    bool StartModal(const QString &ATitle, QRgb &AColor);

    QFrame *RectangleBackground = nullptr;
    QWidget *LayoutButtons = nullptr;
    QPushButton *ButtonOk = nullptr;
    QPushButton *ButtonCancel = nullptr;
    QLabel *LabelNew = nullptr;
    QFrame *RectangleColors = nullptr;
    TColorBox *ColorBoxNew = nullptr;
    TColorBox *ColorBoxCurrent = nullptr;
    QLabel *LabelCurrent = nullptr;
    QTabWidget *TabControlColor = nullptr;
    QWidget *TabItemSpectre = nullptr;
    TColorPanel *ColorPanelNew = nullptr;
    QWidget *LayoutColors = nullptr;
    QLabel *LabelRedTitle = nullptr;
    QLineEdit *EditRed = nullptr;
    QLabel *LabelGreen = nullptr;
    QLineEdit *EditGreen = nullptr;
    QLabel *LabelBlue = nullptr;
    QLineEdit *EditBlue = nullptr;

    // A component typed into an edit: the trimmed text as a whole number
    // from 0 to 255; anything else (empty, letters, a sign, 256 or more) is 255.
    static int ReadComponent(const QString &AText);

private:
    void ColorPanelNewChange();
    void EditChange(QLineEdit *AEdit);
};
