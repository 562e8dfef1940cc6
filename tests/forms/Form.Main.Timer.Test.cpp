#include "controllers/Controller.Broker.h"
#include "core/Core.Exceptions.h"
#include "core/Model.UpdaterFile.h"
#include "support/FormMainHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// A view whose screen tasks are counted and can ask for another class or throw.
class TTimerTestViewA : public TViewBase
{
    CORVANTA_VIEW_CLASS(TTimerTestViewA)
public:
    using TViewBase::TViewBase;
    void ScreenTasks(RViewBase &ANewView) override
    {
        ++FPolls;
        if (FOnTasks)
            FOnTasks(ANewView);
    }
    int FPolls = 0;
    std::function<void(RViewBase &)> FOnTasks;
};

class TTimerTestViewB : public TViewBase
{
    CORVANTA_VIEW_CLASS(TTimerTestViewB)
public:
    using TViewBase::TViewBase;
};

CORVANTA_VIEW_CLASS_IMPL(TTimerTestViewA, TViewBase)
CORVANTA_VIEW_CLASS_IMPL(TTimerTestViewB, TViewBase)

class FormMainTimerTest : public ::testing::Test, public TestFormMainFixture
{
protected:
    void SetUp() override
    {
        FForm = MakeForm();
        FForm->RegisterView(TTimerTestViewA::StaticViewClass());
        FForm->RegisterView(TTimerTestViewB::StaticViewClass());
        FForm->SetCurrentRView(TTimerTestViewA::StaticViewClass());
        FView = static_cast<TTimerTestViewA *>(FForm->CurrentView());
        TLogger::SetIsLogToList(true);
    }

    QLabel *Label(const char *AName) const { return FForm->findChild<QLabel *>(QLatin1String(AName)); }
    QWidget *Widget(const char *AName) const { return FForm->findChild<QWidget *>(QLatin1String(AName)); }

    std::unique_ptr<TFormMain> FForm;
    TTimerTestViewA *FView = nullptr;
};

TEST_F(FormMainTimerTest, AClassHandedBackSwitchesOnTheSameTick)
{
    ASSERT_NE(FView, nullptr);
    FForm->TimerAppTimer();
    EXPECT_EQ(FView->FPolls, 1);
    EXPECT_EQ(FForm->CurrentRView(), TTimerTestViewA::StaticViewClass());

    FView->FOnTasks = [](RViewBase &ANext) { ANext = TTimerTestViewB::StaticViewClass(); };
    FForm->TimerAppTimer();
    EXPECT_EQ(FForm->CurrentRView(), TTimerTestViewB::StaticViewClass());
    EXPECT_FALSE(FView->isVisibleTo(FForm.get()));
}

TEST_F(FormMainTimerTest, AnUnregisteredClassHandedBackDoesNotSwitch)
{
    FView->FOnTasks = [](RViewBase &ANext) { ANext = TViewBase::StaticViewClass(); };
    FForm->TimerAppTimer();
    EXPECT_EQ(FForm->CurrentRView(), TTimerTestViewA::StaticViewClass());
}

TEST_F(FormMainTimerTest, ADisabledViewIsNotPolled)
{
    FView->SetIsScreenTasksEnabled(false);
    FForm->TimerAppTimer();
    EXPECT_EQ(FView->FPolls, 0);
    EXPECT_EQ(FForm->CurrentRView(), TTimerTestViewA::StaticViewClass());
}

TEST_F(FormMainTimerTest, AnExceptionInATickIsLoggedAndTheNextTickRuns)
{
    FView->FOnTasks = [](RViewBase &) { throw EConvertError(QStringLiteral("bad tick")); };
    FForm->TimerAppTimer();
    ASSERT_FALSE(TLogger::Messages().empty());
    EXPECT_EQ(TLogger::Messages().back().Message,
              QStringLiteral("[TFormMain.TimerAppTimer] exception: EConvertError, detail: bad tick"));
    FView->FOnTasks = nullptr;
    FForm->TimerAppTimer();
    EXPECT_EQ(FView->FPolls, 2);
}

TEST_F(FormMainTimerTest, ATickInsideATickReturnsAtOnce)
{
    // As a modal dialog's event loop inside a screen task would.
    FView->FOnTasks = [this](RViewBase &) {
        if (FView->FPolls == 1)
            FForm->TimerAppTimer();
    };
    FForm->TimerAppTimer();
    EXPECT_EQ(FView->FPolls, 1);
    FForm->TimerAppTimer();
    EXPECT_EQ(FView->FPolls, 2);
}

TEST_F(FormMainTimerTest, DownloadProgressThenTheUpdateButton)
{
    TBroker &broker = *FForm->Broker();
    // The broker's own loop checks for updates and moves these flags too.
    broker.Terminate();
    broker.WaitFor();
    QWidget *download = Widget("LayoutUpdateDownload");
    auto *button = FForm->findChild<QPushButton *>(QStringLiteral("ButtonAppUpdate"));
    FForm->TimerAppTimer();
    EXPECT_TRUE(download->isHidden());
    EXPECT_TRUE(button->isHidden());

    broker.SetIsUpdateDownloading(true);
    broker.SetUpdateDownloaded(0);
    broker.SetIsUpdateAvailable(true);
    FForm->TimerAppTimer();
    EXPECT_FALSE(download->isHidden());
    EXPECT_TRUE(button->isHidden());
    EXPECT_EQ(Label("LabelUpdateDownload")->text(), QStringLiteral("0 %"));

    broker.SetUpdateDownloaded(37);
    FForm->TimerAppTimer();
    EXPECT_EQ(Label("LabelUpdateDownload")->text(), QStringLiteral("37 %"));

    broker.SetIsUpdateDownloading(false);
    FForm->TimerAppTimer();
    EXPECT_TRUE(download->isHidden());
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(button->text(), QStringLiteral("Обновить"));

    broker.SetIsUpdateAvailable(false);
    FForm->TimerAppTimer();
    EXPECT_TRUE(button->isHidden());
}

class FormMainUpdateTest : public FormMainTimerTest
{
protected:
    void SetManifest(TUpdaterMode AMode)
    {
        TUpdaterFiles &files = FForm->Broker()->UpdaterFiles();
        files.SetVersion(QStringLiteral("2.4.1"));
        files.SetMacOSUpdaterMode(AMode);
        files.SetMacOSSetup(QStringLiteral("https://corvanta.app/client/setup.pkg"));
        files.SetMacOSStoreUrl(QStringLiteral("https://store.test/corvanta"));
    }
    QWidget *Shadow() const { return Widget("RectangleShadow"); }
};

TEST_F(FormMainUpdateTest, ConfirmationNamesTheVersionAndNoChangesNothing)
{
    SetManifest(TUpdaterMode::Store);
    bool opened = false;
    FForm->Seams().OpenDocument = [&](const QString &) { return opened = true; };
    FAnswer = TModalResult(TMsgDlgBtn::No);
    FForm->ButtonAppUpdateClick();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Title, QStringLiteral("Внимание"));
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Обновить приложение до версии 2.4.1?\n\n"
                                                  "Важно: после обновления приложение будет перезапущено."));
    EXPECT_FALSE(opened);
    EXPECT_TRUE(Shadow()->isHidden());
}

TEST_F(FormMainUpdateTest, StoreAndSetupFailuresShowTheErrorDialog)
{
    const QString failed = QStringLiteral("Не удалось обновить приложение.");
    SetManifest(TUpdaterMode::Store);
    QString openedUrl;
    FForm->Seams().OpenDocument = [&](const QString &AUrl) {
        openedUrl = AUrl;
        return false;
    };
    FForm->ButtonAppUpdateClick();
    EXPECT_EQ(openedUrl, QStringLiteral("https://store.test/corvanta"));
    ASSERT_EQ(FDialogs.size(), 2u);
    EXPECT_EQ(FDialogs[1].Content, failed);
    EXPECT_EQ(FDialogs[1].Type, TMsgDlgType::Error);

    // The package is not in the download cache: nothing is verified or run.
    SetManifest(TUpdaterMode::Setup);
    bool verified = false;
    FForm->Seams().VerifyPackage = [&](const QString &, const QString &) { return verified = true; };
    FForm->ButtonAppUpdateClick();
    EXPECT_FALSE(verified);
    EXPECT_TRUE(FStarted.empty());
    ASSERT_EQ(FDialogs.size(), 4u);
    EXPECT_EQ(FDialogs[3].Content, failed);
    EXPECT_TRUE(Shadow()->isHidden());
}

TEST_F(FormMainUpdateTest, AFailedFileUpdateUndimsWithThePopup)
{
    SetManifest(TUpdaterMode::Files);
    std::shared_ptr<TUpdaterFiles> running;
    FForm->Seams().StartUpdater = [&](TBroker *, std::shared_ptr<TUpdaterFiles> AFiles) {
        AFiles->SetState(TDataState::Waiting);
        running = std::move(AFiles);
    };
    FForm->ButtonAppUpdateClick();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->Version(), QStringLiteral("2.4.1"));
    EXPECT_FALSE(Shadow()->isHidden());
    FForm->TimerAppTimer();
    EXPECT_FALSE(Shadow()->isHidden());

    running->SetState(TDataState::Failed);
    FForm->TimerAppTimer();
    EXPECT_TRUE(Shadow()->isHidden());
    EXPECT_EQ(running->State(), TDataState::Idle);
    EXPECT_FALSE(Widget("RectangleMessageError")->isHidden());
    EXPECT_EQ(Label("LabelMessageError")->text(), QStringLiteral("Не удается обновить приложение."));
}

TEST_F(FormMainUpdateTest, ASuccessfulFileUpdateOffersTheRestart)
{
    SetManifest(TUpdaterMode::Files);
    std::shared_ptr<TUpdaterFiles> running;
    FForm->Seams().StartUpdater = [&](TBroker *, std::shared_ptr<TUpdaterFiles> AFiles) { running = AFiles; };
    FForm->ButtonAppUpdateClick();
    ASSERT_TRUE(running);

    running->SetState(TDataState::Success);
    FAnswer = TModalResult(TMsgDlgBtn::No);
    FForm->TimerAppTimer();
    ASSERT_EQ(FDialogs.size(), 2u);
    EXPECT_EQ(FDialogs[1].Buttons, TMsgDlgBtn::Yes | TMsgDlgBtn::No);
    EXPECT_TRUE(Shadow()->isHidden());
    EXPECT_TRUE(FStarted.empty());

    running->SetState(TDataState::Success);
    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    FForm->TimerAppTimer();
    ASSERT_EQ(FStarted.size(), 1u);
    EXPECT_EQ(FStarted[0][0], QCoreApplication::applicationFilePath());
}

TEST_F(FormMainUpdateTest, TheUpdaterStateOutlivesTheWindowForARunningTask)
{
    SetManifest(TUpdaterMode::Files);
    std::shared_ptr<TUpdaterFiles> running;
    FForm->Seams().StartUpdater = [&](TBroker *, std::shared_ptr<TUpdaterFiles> AFiles) { running = AFiles; };
    FForm->ButtonAppUpdateClick();
    FForm.reset();
    ASSERT_TRUE(running);
    running->SetState(TDataState::Success);
    EXPECT_EQ(running->State(), TDataState::Success);
}
