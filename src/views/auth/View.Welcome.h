#pragma once
// TViewWelcome: the first-start screen. On the very first run it asks
// whether the user joins an existing system (on to the sign-in screen) or
// creates a new one (on to the first step of the sign-up wizard).
#include "views/auth/View.BaseWelcome.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class TViewWelcome : public TViewBaseWelcome
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewWelcome)
public:
    explicit TViewWelcome(TBroker *ABroker);

    // "Пользователь существующей системы " checked.
    void ApplyDefaultValues() override;
    void InitializeView() override;
    // Wait state 1: on to the sign-in screen; 2: on to the wizard.
    void ScreenTasks(RViewBase &ANewView) override;

    void ButtonNextClick();

    QRadioButton *RadioButtonUser() const { return FRadioButtonUser; }
    QRadioButton *RadioButtonAdmin() const { return FRadioButtonAdmin; }
    QPushButton *ButtonNext() const { return FButtonNext; }

private:
    QLabel *FLabelTitle = nullptr;
    QLabel *FLabelInfo = nullptr;
    QRadioButton *FRadioButtonUser = nullptr;
    QRadioButton *FRadioButtonAdmin = nullptr;
    QButtonGroup *FGroup = nullptr;
    QPushButton *FButtonNext = nullptr;
};
