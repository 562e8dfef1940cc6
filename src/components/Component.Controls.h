#pragma once
// Small controls the screens share: the buttons that sit inside an edit at
// its right end (clear, drop-down, password) and the on/off switch.
#include <QCheckBox>
#include <QToolButton>

// A button inside an edit: it stays at the edit's right end and the edit's
// text keeps clear of it.
class TEditButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TEditButton(QWidget *AEdit);

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override;

private:
    void Place();
};

class TClearEditButton : public TEditButton
{
    Q_OBJECT
public:
    using TEditButton::TEditButton;
};

// Shows an arrow of its own, so it reads as a choice whatever the theme draws.
class TDropDownEditButton : public TEditButton
{
    Q_OBJECT
public:
    explicit TDropDownEditButton(QWidget *AEdit) : TEditButton(AEdit) { setText(QStringLiteral("▾")); }
};

class QLineEdit;

// Makes AEdit a read-only choice (no typing, no focus) with the drop-down
// button that opens it, named after the edit: "EditX" gives "ButtonX".
TDropDownEditButton *MakeDropDownChoice(QLineEdit *AEdit);

class TPasswordEditButton : public TEditButton
{
    Q_OBJECT
public:
    using TEditButton::TEditButton;
};

// An on/off switch; the style book draws it as a sliding knob.
class TSwitch : public QCheckBox
{
    Q_OBJECT
public:
    explicit TSwitch(QWidget *AParent = nullptr) : QCheckBox(AParent) {}
};
