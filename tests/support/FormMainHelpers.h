#pragma once
// Main-window tests: a sandboxed home and logger, a window made with a given
// command line, and answers for its dialogs.
#include "forms/main/Form.Main.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "support/Sandbox.h"

#include <QStringList>
#include <memory>
#include <vector>

class TestFormMainFixture
{
public:
    // Nor does a window made here leave its classes behind for the next test.
    ~TestFormMainFixture() { TViewFactory::Clear(); }

    // A window whose dialogs are recorded and answered with FAnswer. Like
    // every window made here it starts from a factory without the classes
    // of earlier windows (a test table may name its own classes as built
    // screens are named).
    std::unique_ptr<TFormMain> MakeForm(const QStringList &AArguments = {QStringLiteral("corvanta")})
    {
        TViewFactory::Clear();
        return Answered(std::make_unique<TFormMain>(AArguments));
    }

    // A window switching between the classes of ARegistrations.
    std::unique_ptr<TFormMain> MakeForm(std::shared_ptr<TViewRegistrations> ARegistrations)
    {
        TViewFactory::Clear();
        return Answered(std::make_unique<TFormMain>(QStringList{QStringLiteral("corvanta")}, std::move(ARegistrations)));
    }

    std::unique_ptr<TFormMain> Answered(std::unique_ptr<TFormMain> AForm)
    {
        TFormMain *form = AForm.get();
        form->Seams().MessageDialog = [this](const TMessageDialogRequest &ARequest) {
            FDialogs.push_back(ARequest);
            return FAnswer;
        };
        form->Seams().StartProcess = [this](const QString &AProgram, const QStringList &AArguments) {
            FStarted.push_back(QStringList{AProgram} + AArguments);
            return true;
        };
        return AForm;
    }

    TestHomeSandbox FHome;
    TestLoggerSandbox FLogger;
    TestLocaleSandbox FLocale;
    std::vector<TMessageDialogRequest> FDialogs;
    std::vector<QStringList> FStarted;
    TModalResult FAnswer = TModalResult(TMsgDlgBtn::Yes);
};
