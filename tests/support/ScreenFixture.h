#pragma once
// Whole-screen tests on the service stand-in: a view made as the main window
// makes it (View.Base.Host.h) inside a 1280 by 800 host that records the
// pop-up messages, a broker pointed at the stand-in whose HTTP tasks run here
// when a test asks, the view clock stepped by hand and the message dialogs
// answered for the user.
//
//   TEST_F(ScreenFixture, ...)
//   {
//       auto *view = Open<TViewGadgets>();
//       Settle();                         // tasks run, ticks until the screen waits for nothing
//       QTest::keyClicks(edit, "abc");    // typing...
//       Step(1.0);                        // ...a second of quiet on the view clock
//       Settle();
//   }
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Thread.h"
#include "fake_service/FakeService.h"
#include "support/Sandbox.h"
#include "views/base/View.Base.Host.h"

#include <QCoreApplication>
#include <QTest>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The main window's side of a screen: the pop-up messages it was asked to show.
class TScreenHost : public QWidget, public TViewHost
{
public:
    void StartPopupMessage(const QString &AText, const QString &AId, TPopupMessageType AType) override
    {
        Q_UNUSED(AId) Q_UNUSED(AType)
        Popups.append(AText);
    }
    QStringList Popups;
};

class ScreenFixture : public ::testing::Test
{
protected:
    static constexpr double TickDays = 0.05 / 86400.0;

    ScreenFixture()
    {
        TViewBase::SetClock([this] { return FNow; });
        TViewBase::SetMessageDialogRunner([this](const TMessageDialogRequest &ARequest) {
            FDialogs.push_back(ARequest);
            return FAnswer;
        });
        FBroker.SetBaseUrl(QString::fromStdString(FService.BaseUrl()));
        FHost.resize(1280, 800);
        FHost.show();
    }
    ~ScreenFixture() override
    {
        delete FView;
        TViewBase::SetMessageDialogRunner(nullptr);
        TViewBase::SetClock(nullptr);
    }

    // A view of TView made and brought up as the main window does it, coming
    // from APrevView; ABefore runs between the making and the showing (the
    // hand-over of an id, say).
    template <class TView>
    TView *Open(RViewBase APrevView = nullptr, const std::function<void(TView *)> &ABefore = {})
    {
        delete FView;
        FPoll = nullptr;
        FView = CreateHostedView(TView::StaticViewClass(), &FHost, &FBroker, TViewLook(), QString());
        auto *view = static_cast<TView *>(FView);
        if (ABefore)
            ABefore(view);
        SwitchToHostedView(FView, APrevView, QString(), FHost.size());
        return view;
    }

    // A picker brought up the same way (ABefore hands over the caller's
    // options and choice); its host form's poll (OK and Cancel, then its
    // retrieve cycle) replaces the screen tasks step on every tick.
    template <class TPicker>
    TPicker *OpenPicker(const std::function<void(TPicker *)> &ABefore = {})
    {
        TPicker *picker = Open<TPicker>(nullptr, ABefore);
        FPoll = [picker] {
            bool isOk = false;
            bool isCancel = false;
            picker->ScreenTasks(isOk, isCancel);
        };
        return picker;
    }

    // Moves the view clock on by ASeconds, in ticks of the main window's timer.
    void Step(double ASeconds)
    {
        for (double left = ASeconds; left > 0; left -= 0.05)
            Tick();
    }
    // One 50 ms tick: the clock moves, the screen runs its tasks step.
    RViewBase Tick()
    {
        FNow += TickDays;
        RViewBase next = FView ? FView->ViewClass() : nullptr;
        if (FPoll)
            FPoll();
        else if (FView && FView->IsScreenTasksEnabled())
            FView->ScreenTasks(next);
        QCoreApplication::processEvents();
        return next;
    }
    // Runs the tasks the screen queued (here, one after the other, through
    // the real transport) and ticks until the screen has taken every outcome
    // over: nothing queued, nothing waited for. Returns the class the screen
    // last asked to switch to (its own when it asked for none).
    RViewBase Settle()
    {
        RViewBase next = FView ? FView->ViewClass() : nullptr;
        for (int turn = 0; turn < 100; ++turn) {
            const bool ran = RunQueued();
            if (RViewBase asked = Tick(); asked != (FView ? FView->ViewClass() : nullptr))
                next = asked;
            if (!ran && QueuedCount() == 0 && (!FView || FView->GetWaitState() == 0))
                return next;
        }
        ADD_FAILURE() << "the screen never settled";
        return next;
    }
public:
    // Runs the tasks a modal dialog queues, from inside its loop, until ADone
    // holds (false after 4 s); helpers outside the fixture call it too.
    bool ServeUntil(const std::function<bool()> &ADone)
    {
        return QTest::qWaitFor(
            [this, &ADone] {
                RunQueued();
                return ADone();
            },
            4000);
    }

protected:
    // Runs every task queued on the HTTP worker; false when there was none.
    bool RunQueued()
    {
        bool ran = false;
        while (QueuedCount() > 0) {
            std::unique_ptr<TBrokerTask> task;
            {
                TLockScope lock(*FBroker.HttpThread());
                task = FBroker.HttpThread()->Tasks().TakeFirstClone();
            }
            if (task)
                task->TaskExecute();
            ran = true;
        }
        return ran;
    }
    int QueuedCount() const
    {
        TLockScope lock(*FBroker.HttpThread());
        return FBroker.HttpThread()->Tasks().Count();
    }
    // Runs the downloads queued for the download cache (photos, files).
    void RunDownloads()
    {
        for (;;) {
            std::unique_ptr<TBrokerTask> task;
            {
                TLockScope lock(*FBroker.SlowHttpThread());
                if (FBroker.SlowHttpThread()->Tasks().Count() == 0)
                    return;
                task = FBroker.SlowHttpThread()->Tasks().TakeFirstClone();
            }
            if (task)
                task->TaskExecute();
        }
    }

    // "METHOD /path" of what the stand-in received under APathPattern.
    QStringList Sent(const std::string &AMethod, const std::string &APathPattern) const
    {
        QStringList result;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APathPattern))
            result << QString::fromStdString(entry.Method + ' ' + entry.Path);
        return result;
    }

    // The bodies the stand-in received for AMethod under APathPattern, in order.
    QStringList Bodies(const std::string &AMethod, const std::string &APathPattern) const
    {
        QStringList bodies;
        for (const FakeJournalEntry &entry : FService.Requests(AMethod, APathPattern))
            bodies << QString::fromStdString(entry.Body);
        return bodies;
    }

    TestLocaleSandbox FLocale;
    // Declared before the broker: it outlives the broker's transfers.
    FakeService FService;
    TBroker FBroker;
    TScreenHost FHost;
    TViewBase *FView = nullptr;
    std::function<void()> FPoll;
    TDateTime FNow = 46000.5;
    std::vector<TMessageDialogRequest> FDialogs;
    TModalResult FAnswer = TModalResult(TMsgDlgBtn::Yes);

};
