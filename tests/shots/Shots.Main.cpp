// Pictures of every built screen as a user sees it: the program's own window
// against the service stand-in with the demo data, offscreen, at each window
// size below. Run by tools/shots:
//   corvanta_shots <folder>          writes <folder>/<size>-<screen>.png
//
// The screens are one table, walked in order through one session (the first
// start leads to the sign-in, the sign-in to the accounts, ...). A new screen
// is one more row: its name and how a user gets there from the row before,
// and, when it changes more than its screen (a collapsed menu, a message),
// how to put that back so that the next row starts from the window at rest.
// Dialogs are painted over the window at the place they open.
#include "controllers/auth/Controller.Auth.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "fake_service/FakeService.Demo.h"
#include "fake_service/FakeService.h"
#include "forms/Form.Calendar.h"
#include "forms/Form.Color.h"
#include "forms/Form.List.h"
#include "forms/Form.LogView.h"
#include "forms/Form.MonthCalendar.h"
#include "forms/main/Form.Main.h"
#include "forms/main/Form.Main.Menu.h"
#include "models/geography/Model.Currency.h"
#include "models/users/Model.RoleRight.h"
#include "forms/Form.Base.FindV2.Of.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/geography/Form.Countries.Find.h"
#include "forms/geography/Form.Currencies.Find.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/companyprofiles/Form.Company.Profiles.Find.h"
#include "forms/structure/Form.Departments.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "forms/templates/Form.EmailTemplates.Find.h"
#include "views/templates/View.EmailTemplates.h"
#include "forms/workdicts/Form.Products.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "forms/users/Form.Users.Find.h"
#include "forms/motivation/Form.TypeMotivations.Find.h"
#include "views/motivation/View.TypeMotivations.h"
#include "core/Core.DateTime.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Grid.h"
#include "support/FindV2Things.h"
#include "support/MemoryCredentialStore.h"
#include "views/auth/View.Auth.h"
#include "views/auth/View.ERP.h"
#include "views/auth/View.Password.h"
#include "forms/departmentjobs/Form.DepartmentJobs.Find.h"
#include "views/help/View.Help.h"
#include "views/clientsystems/View.ClientSystems.h"
#include "views/companies/View.Companies.h"
#include "views/companyprofiles/View.Company.Profile.h"
#include "views/companyprofiles/View.Company.Profiles.h"
#include "views/structure/View.Departments.h"
#include "views/structure/View.Structures.h"
#include "views/users/View.Users.Add.h"
#include "views/users/View.Users.h"
#include "views/typedicts/View.TypeTaxations.h"
#include "views/calendar/View.ProductionCalendar.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.Card.h"
#include "views/clientsystems/View.ClientSystem.TariffPlan.h"
#include "forms/systemprocess/Form.SystemProcess.Enableds.Find.h"
#include "forms/systemprocess/Form.SystemProcesses.Find.h"
#include "views/systemprocess/View.SystemProcesses.h"
#include "forms/workprocedures/Form.WorkProcedures.Find.h"
#include "views/workprocedures/View.WorkInstructions.h"
#include "views/workprocedures/View.WorkProcedure.Document.h"
#include "views/workprocedures/View.WorkProcedures.h"
#include "views/request/View.Request.UserFire.h"
#include "views/request/View.Requests.h"
#include "views/project/View.Projects.h"
#include "models/auth/Model.Auth.h"
#include "views/request/View.RequestsV2.h"
#include "views/request/View.Request.Base.h"
#include "views/base/View.Registrations.h"
#include "models/systemprocess/Model.SystemProcess.Config.h"
#include "controllers/request/Controller.Request.h"
#include "views/request/View.Request.Activities.h"
#include "forms/request/Form.Request.Group.h"
#include "views/clientsystems/View.ClientSystem.Operations.h"
#include "views/translates/View.Translates.h"
#include "views/changelogs/View.Changelog.h"
#include "views/changelogs/View.Changelogs.Public.h"
#include "views/changelogs/View.Changelogs.h"
#include "controllers/Controller.Broker.h"
#include "models/subordinate/Model.Subordinate.h"
#include "views/base/View.Base.Host.h"
#include "views/subordinate/View.Subordinate.Card.h"
#include "views/subordinate/View.Subordinates.h"
#include "views/product/View.Products.h"
#include "views/typedicts/View.TypeContracts.h"
#include "views/typedicts/View.TypeDocuments.h"
#include "views/typedicts/View.TypeExpenses.h"
#include "views/typedicts/View.TypeProperties.h"
#include "views/workdicts/View.Grades.h"
#include "views/workdicts/View.Industries.h"
#include "views/workdicts/View.Job.Brief.h"
#include "views/workdicts/View.Jobs.h"
#include "forms/roles/Form.Roles.Find.h"
#include "forms/templates/Form.DocumentTemplates.Find.h"
#include "forms/tools/Form.Import.Excel.h"
#include "components/Component.Controls.h"
#include "views/roles/View.Role.h"
#include "views/templates/View.DocumentTemplates.h"
#include "views/roles/View.Roles.h"
#include "models/motivation/Model.TypeMotivation.h"
#include "views/motivation/View.TypeMotivation.h"
#include "views/workdicts/View.Leadsources.h"
#include "views/workdicts/View.Leadways.h"
#include "models/users/Model.User.h"
#include "views/users/View.User.h"
#include "models/systemprocess/Model.SystemProcess.h"
#include "views/systemprocess/View.SystemProcess.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>

CORVANTA_VIEW_CLASS_IMPL(TViewThingsFind, TViewBaseFindV2)

namespace {

// One pass over the table at one window size.
class TShotRun
{
public:
    TShotRun(const QString &AFolder, const QSize &ASize) : FFolder(AFolder), FSize(ASize)
    {
        AddFakeDemoData(FService);
        qputenv("HOME", FHome.path().toLocal8Bit());
        FForm = std::make_unique<TFormMain>(QStringList{
            QStringLiteral("corvanta"), QStringLiteral("-server:") + QString::fromStdString(FService.BaseUrl())});
        FForm->show();
        FForm->setWindowState(Qt::WindowNoState);
        FForm->setGeometry(QRect(QPoint(0, 0), FSize));
        Settle();
    }
    ~TShotRun()
    {
        FForm->close();
        FForm.reset();
    }

    TFormMain &Form() { return *FForm; }
    template <class T = QWidget>
    T *Child(const char *AName) const
    {
        return FForm->findChild<T *>(QLatin1String(AName));
    }
    QString Current() const { return FForm->CurrentView() ? FForm->CurrentView()->ClassName() : QString(); }

    // Lets the window tick and paint until ADone holds (false after 20 s).
    bool Until(const std::function<bool()> &ADone)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            QCoreApplication::processEvents();
            if (ADone())
                return true;
            QThread::msleep(5);
        }
        return false;
    }
    // Transitions done and the event queue empty. Only transitions (up to a
    // second) are run to their end: a longer animation is a state the user
    // sees for a while, such as a message's four seconds on screen before it
    // fades, and ending it would take the message out of its picture.
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (QAbstractAnimation *animation : top->findChildren<QAbstractAnimation *>())
                    if (animation->state() == QAbstractAnimation::Running &&
                        animation->totalDuration() >= 0 && animation->totalDuration() <= 1000)
                        animation->setCurrentTime(animation->totalDuration());
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }

    // The window as it is now.
    void Shoot(const QString &AName) { Save(AName, FForm->grab()); }
    // AStart opens a modal dialog; once it is up it is painted over the
    // window and closed again.
    void ShootModal(const QString &AName, const std::function<void()> &AStart)
    {
        QTimer::singleShot(300, FForm.get(), [this, AName] {
            Settle();
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                Over(AName, dialog);
                dialog->close();
            }
        });
        AStart();
        Settle();
    }
    // A window of its own, painted over the main window.
    void Over(const QString &AName, QWidget *AWindow)
    {
        QPixmap shot = FForm->grab();
        QPainter painter(&shot);
        painter.drawPixmap(AWindow->geometry().topLeft() - FForm->geometry().topLeft(), AWindow->grab());
        painter.end();
        Save(AName, shot);
    }

private:
    void Save(const QString &AName, const QPixmap &APicture)
    {
        const QString file = QDir(FFolder).filePath(
            QStringLiteral("%1x%2-%3.png").arg(FSize.width()).arg(FSize.height()).arg(AName));
        if (APicture.save(file))
            std::printf("%s\n", qPrintable(file));
        else
            std::fprintf(stderr, "not written: %s\n", qPrintable(file));
    }

    QString FFolder;
    QSize FSize;
    QTemporaryDir FHome;
    FakeService FService;
    std::unique_ptr<TFormMain> FForm;
};

struct TShot
{
    const char *Name;
    // From the screen of the row before to this one; false when it did not get there.
    std::function<bool(TShotRun &)> Open;
    // Dialogs shoot themselves; every other screen is the window as it stands.
    bool IsDialog = false;
    // Undoes what this row changed beyond its screen, so that the rows after
    // it start from the window at rest (the menu open, nothing dimmed).
    std::function<void(TShotRun &)> Leave = nullptr;
};

// A register brought up with its first page on screen.
template <class TView>
bool ShotRegister(TShotRun &ARun)
{
    ARun.Form().SetCurrentRView(TView::StaticViewClass());
    return ARun.Until([&ARun] {
        auto *view = dynamic_cast<TView *>(ARun.Form().CurrentView());
        return view && view->GetWaitState() == 0 && view->RowCount() > 0;
    });
}

// A motivation type that uses every section of its card.
void FillShotTypeMotivation(TTypeMotivation &type)
{
    type.SetId(1);
    type.SetClientSystemId(1);
    type.SetTitle(QStringLiteral("Базовая"));
    const auto component = [&type](TTypeMotivationPart APart, double APercent, bool AIsSatisfaction,
                                   bool AIsDeadline) {
        TTypeMotivationComponent value;
        value.IsFixedPercent = true;
        value.Percent = APercent;
        value.IsSatisfaction = AIsSatisfaction;
        value.IsDeadline = AIsDeadline;
        type.SetComponent(APart, value);
    };
    component(TTypeMotivationPart::TM1, 10, true, false);
    component(TTypeMotivationPart::TM3, 5, false, true);
    component(TTypeMotivationPart::TM6, 2.5, true, false);
    type.SetIsMonthlyKPI(true);
    type.SetIsDisableComplexBonus(true);
    for (std::size_t i = 0; i < TypeMotivationScaleSteps; ++i) {
        type.SetScaleValue(TTypeMotivationScale::Satisfaction, i, double(10 * (i + 1)));
        type.SetScaleValue(TTypeMotivationScale::Delay, i, double(100 - 10 * i));
        type.SetScaleValue(TTypeMotivationScale::Tenure, i, double(100 - 5 * i));
    }
    type.Structures().Add(1, QStringLiteral("Отдел продаж"));
    type.Structures().Add(2, QStringLiteral("Филиал Восток"));
    type.Companies().Add(1, QStringLiteral("ООО Корванта"));
}

TViewAuth *ShotAuth(TShotRun &ARun) { return dynamic_cast<TViewAuth *>(ARun.Form().CurrentView()); }

TViewSubordinates *ShotSubordinates(TShotRun &ARun)
{
    return dynamic_cast<TViewSubordinates *>(ARun.Form().CurrentView());
}

// Two subordinate cards as a host screen embeds them, with and without the
// birthday part, on a window of their own; the photos come from the cache
// the subordinates list filled.
bool ShootSubordinateCards(TShotRun &ARun)
{
    TViewSubordinates *list = ShotSubordinates(ARun);
    TBroker *broker = ARun.Form().Broker();
    if (!list || list->List().Count() == 0)
        return false;
    // The first with a photo.
    int index = 0;
    while (index + 1 < list->List().Count() && list->List().GetItem(index).PreviewPhotoUrl().isEmpty())
        ++index;
    const TSubordinate &first = list->List().GetItem(index);
    ARun.Until([&] { return !broker->RetrieveDownloadedFileName(first.PreviewPhotoUrl()).isEmpty(); });
    QFrame window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("ShotSubordinateCards"));
    window.setStyleSheet(QStringLiteral("#ShotSubordinateCards { background: #F1F3F6; }"));
    window.setGeometry(ARun.Form().geometry().x() + 420, ARun.Form().geometry().y() + 300, 400, 160);
    int y = 10;
    for (bool isBirthday : {true, false}) {
        auto *card = static_cast<TViewSubordinateCard *>(CreateHostedView(
            TViewSubordinateCard::StaticViewClass(), &window, broker, TViewLook(), QString()));
        card->SetIsBirthdayEnabled(isBirthday);
        card->SetSubordinate(&first);
        card->move(20, y);
        card->show();
        y += 75;
    }
    window.show();
    ARun.Settle();
    ARun.Over(QStringLiteral("subordinate-card"), &window);
    return true;
}

// Two runs of request steps as the request card embeds them (approval with
// a signed, a current and a waiting step; execution), on a window of their own.
bool ShootRequestActivities(TShotRun &ARun)
{
    TBroker *broker = ARun.Form().Broker();
    QFrame window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setObjectName(QStringLiteral("ShotRequestActivities"));
    window.setStyleSheet(QStringLiteral("#ShotRequestActivities { background: #F1F3F6; }"));
    const int width = std::min(1000, ARun.Form().width() - 20);
    window.setGeometry(ARun.Form().geometry().x() + 10, ARun.Form().geometry().y() + 60, width, 480);
    const TDateTime day = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    const auto step = [](TRequestActivities &ASteps, TRequestActivityType AKind, TRequestActivityStatus AStatus,
                         const QString &APlanned, const QString &ASigner, TDateTime ADeadline, TDateTime AChanged,
                         const QString &AComment) {
        ASteps.Add(ASteps.Count() + 1, AKind);
        TRequestActivity &item = ASteps.GetItem(ASteps.Last());
        item.SetStatus(AStatus);
        item.SetPlannedSignerId(1);
        item.SetPlannedSignerTitle(APlanned);
        item.SetSignerId(ASigner.isEmpty() ? -1 : 1);
        item.SetSignerTitle(ASigner);
        item.SetDeadline(ADeadline);
        item.SetStatusChanged(AChanged);
        item.SetComment(AComment);
    };
    TRequestActivities approval;
    step(approval, TRequestActivityType::Approval, TRequestActivityStatus::Signed, QStringLiteral("Смирнова Ольга Ивановна"),
         QStringLiteral("Смирнова Ольга Ивановна"), day, day + 0.1, QStringLiteral("Согласовано<br>без замечаний"));
    step(approval, TRequestActivityType::Approval, TRequestActivityStatus::Action, QStringLiteral("Администратор Демо"),
         QString(), day + 1, 0, QString());
    step(approval, TRequestActivityType::Approval, TRequestActivityStatus::WaitingQueue,
         QStringLiteral("Петров Пётр Ильич"), QString(), day + 2, 0, QString());
    TRequestActivities execution;
    step(execution, TRequestActivityType::Execute, TRequestActivityStatus::Rejected, QStringLiteral("Козлова Анна"),
         QStringLiteral("Козлова Анна"), day + 3, day + 2.5, QStringLiteral("Нет документов"));
    int y = 10;
    for (const TRequestActivities *steps : {&approval, &execution}) {
        auto *panel = static_cast<TViewRequestActivities *>(CreateHostedView(
            TViewRequestActivities::StaticViewClass(), &window, broker, TViewLook(), QString()));
        panel->SetActivities(steps);
        panel->setGeometry(10, y, width - 20, panel->height());
        panel->show();
        y += panel->height() + 10;
    }
    window.resize(width, y);
    window.show();
    ARun.Settle();
    ARun.Over(QStringLiteral("request-activities"), &window);
    return true;
}

// Switches the window to the screen AClassName as the user would reach it;
// AFill then types or clicks what the picture is to show.
bool ShootScreenBefore(TShotRun &ARun, const char *AClassName, const std::function<void(TViewBase *)> &AFill = {})
{
    ARun.Form().SetCurrentRView(ARun.Form().ViewClassByName(QLatin1String(AClassName)));
    if (!ARun.Until([&ARun, AClassName] { return ARun.Current() == QLatin1String(AClassName); }))
        return false;
    if (AFill) {
        AFill(ARun.Form().CurrentView());
        ARun.Until([&ARun] { return ARun.Form().CurrentView()->GetWaitState() == 0; });
    }
    return true;
}

// The request of that number opened from the requests list, on its card AClassName.
bool ShotOpenRequest(TShotRun &ARun, const QString &ANumber, const char *AClassName)
{
    ARun.Form().SetCurrentRView(ARun.Form().ViewClassByName(QStringLiteral("TViewRequests")));
    TViewRequests *list = nullptr;
    if (!ARun.Until([&] {
            list = dynamic_cast<TViewRequests *>(ARun.Form().CurrentView());
            return list && list->GetWaitState() == 0 && list->List().Count() > 0;
        }))
        return false;
    // An earlier picture may have left the list narrowed to one kind.
    const TDateTime before = list->LastStartDataRetrieve();
    list->ClearFilters();
    list->MarkFilterChanged();
    if (!ARun.Until([list, before] {
            return list->GetWaitState() == 0 && list->LastStartDataRetrieve() > before && list->List().Count() > 0;
        }))
        return false;
    const int number = list->GetColumnOrder(QStringLiteral("Number"));
    for (int row = TGrid::FixedRows; row < list->GridEntities->RowCount(); ++row)
        if (list->GridEntities->Cells(number, row) == ANumber)
            list->GridEntities->ClickCellControl(list->GetColumnOrder(QStringLiteral("Detail")), row);
    return ARun.Until([&ARun, AClassName] {
        return ARun.Current() == QLatin1String(AClassName) && ARun.Form().CurrentView()->GetWaitState() == 0;
    });
}

// Back to the home screen for the rows after.
void LeaveToHome(TShotRun &ARun)
{
    ARun.Form().SetCurrentRView(ARun.Form().ViewClassByName(QStringLiteral("TViewMainV2")));
}

void ClickNextOf(TViewBase *AView)
{
    QTest::mouseClick(AView->findChild<QPushButton *>(QStringLiteral("ButtonNext")), Qt::LeftButton);
}

// The tariff screen with the cards of one kind on screen.
bool ShotTariffPlans(TShotRun &ARun, bool AIsAnnual)
{
    ARun.Form().SetCurrentRView(TViewClientSystemTariffPlan::StaticViewClass());
    const auto isShown = [&ARun] {
        auto *view = dynamic_cast<TViewClientSystemTariffPlan *>(ARun.Form().CurrentView());
        return view && view->GetWaitState() == 0 && !view->Cards().empty();
    };
    if (!ARun.Until(isShown))
        return false;
    auto *view = dynamic_cast<TViewClientSystemTariffPlan *>(ARun.Form().CurrentView());
    if (AIsAnnual != view->ButtonFixed->isChecked())
        QTest::mouseClick(AIsAnnual ? view->ButtonFixed : view->ButtonFlexible, Qt::LeftButton);
    return ARun.Until([&] { return isShown() && view->Cards().front()->TariffPlan().TariffPlanType() ==
                                                      (AIsAnnual ? TTariffPlanType::Fixed : TTariffPlanType::Flexible); });
}

// The dialog a card's select button opens (AUsers typed first when given).
bool ShotTariffDialog(TShotRun &ARun, std::int64_t APlanId, const QString &AUsers)
{
    if (!ShotTariffPlans(ARun, false))
        return false;
    auto *view = dynamic_cast<TViewClientSystemTariffPlan *>(ARun.Form().CurrentView());
    for (TViewClientSystemTariffPlanCard *card : view->Cards())
        if (card->TariffPlan().Id() == APlanId) {
            if (!AUsers.isEmpty())
                card->EditUserCount->setText(AUsers);
            ARun.ShootModal(QString::fromLatin1(APlanId == 1 ? "tariff-plan-confirm" : "tariff-plan-shortage"),
                            [card] { card->ButtonSelect->click(); });
            return true;
        }
    return false;
}


// The import mapping dialog with the charges' fields (two of them records);
// AFill acts on it once it is up.
bool ShotImportExcel(TShotRun &ARun, const char *AName, const std::function<void(TViewImportExcel *)> &AFill)
{
    TImportExcelGroups groups;
    TImportExcelFields fields;
    DeclareImportCharges(groups, fields);
    TFormImportExcel form;
    ARun.ShootModal(QLatin1String(AName), [&] {
        QTimer::singleShot(100, &form, [&form, &AFill] { AFill(form.View()); });
        form.StartModal(&groups, &fields, [](QObject *, const QString &, std::int64_t &AId, QString &ATitle) {
            AId = 3;
            ATitle = QStringLiteral("Расчётный счёт в банке «Восток»");
        });
    });
    return true;
}

const std::vector<TShot> &Shots()
{
    static const std::vector<TShot> shots = {
        {"first-start", [](TShotRun &r) { return r.Current() == u"TViewWelcome"; }},
        {"sign-in",
         [](TShotRun &r) {
             QTest::mouseClick(r.Child<QPushButton>("ButtonNext"), Qt::LeftButton);
             return r.Until([&r] { return r.Current() == u"TViewAuth"; });
         }},
        {"sign-in-error",
         [](TShotRun &r) {
             QTest::keyClicks(ShotAuth(r)->EditLogin(), QString::fromLatin1(FakeDemoLogin));
             QTest::keyClicks(ShotAuth(r)->EditPassword(), QStringLiteral("wrong"));
             QTest::mouseClick(ShotAuth(r)->ButtonAuth(), Qt::LeftButton);
             // The picture is of the message the user gets.
             return r.Until([&r] {
                 auto *message = r.Child<QWidget>("RectangleMessageError");
                 return message && message->isVisible();
             });
         },
         false,
         // Clicked away, as it otherwise stays its four seconds into the next pictures.
         [](TShotRun &r) { r.Form().HidePopupMessages(); }},
        {"chooser",
         [](TShotRun &r) {
             TViewAuth *auth = ShotAuth(r);
             auth->EditLogin()->setText(QString::fromLatin1(FakeDemoLogin));
             auth->EditPassword()->setText(QString::fromLatin1(FakeDemoPassword));
             QTest::keyClick(auth->EditPassword(), Qt::Key_Return);
             return r.Until([auth] { return auth->GetWaitState() == 0 && !auth->SelectButtons().isEmpty(); });
         }},
        {"main-menu-open",
         [](TShotRun &r) {
             QTest::mouseClick(ShotAuth(r)->SelectButtons().first(), Qt::LeftButton);
             if (!r.Until([&r] { return r.Current() == u"TViewMainV2"; }))
                 return false;
             // One group opened, so that its arrow and entries show: the first
             // the demo user's rights show.
             for (const TMainMenuGroupInfo &info : MainMenuGroups()) {
                 const TMainMenu::TGroupPanel *group = r.Form().Menu()->Group(info.Group);
                 if (info.Group != TMainMenuGroup::Add && group && group->Header->isVisible()) {
                     QTest::mouseClick(group->Header, Qt::LeftButton, {}, QPoint(20, 20));
                     break;
                 }
             }
             return true;
         }},
        {"main-menu-collapsed",
         [](TShotRun &r) {
             r.Form().ButtonMenuCollapseClick();
             return true;
         },
         false,
         [](TShotRun &r) { r.Form().ButtonMenuRestoreClick(); }},
        {"log-view",
         [](TShotRun &r) {
             TLogger::SetIsLogToList(true);
             auto *log = new TFormLogView;
             log->setAttribute(Qt::WA_DeleteOnClose);
             log->show();
             // The viewer shows what is logged once it runs.
             TLogger::Send(QStringLiteral("[TShots] a line of the log"), TLogLevel::Error);
             auto *grid = log->findChild<QTableWidget *>(QStringLiteral("GridLogView"));
             r.Until([grid] { return grid && grid->rowCount() > 0; });
             r.Settle();
             r.Over(QStringLiteral("log-view"), log);
             log->close();
             return true;
         },
         true},
        {"calendar",
         [](TShotRun &r) {
             TFormCalendar form(&r.Form());
             TDate date = EncodeDate(2026, 12, 17);
             r.ShootModal(QStringLiteral("calendar"), [&] { form.StartModal(QStringLiteral("Дата"), date); });
             return true;
         },
         true},
        {"month-calendar",
         [](TShotRun &r) {
             TFormMonthCalendar form(&r.Form());
             TDate month = EncodeDate(2026, 12, 1);
             r.ShootModal(QStringLiteral("month-calendar"),
                          [&] { form.StartModal(QStringLiteral("Месяц"), month, nullptr); });
             return true;
         },
         true},
        {"colour",
         [](TShotRun &r) {
             TFormColor form(&r.Form());
             QRgb colour = qRgb(10, 38, 110);
             r.ShootModal(QStringLiteral("colour"), [&] { form.StartModal(QStringLiteral("Цвет"), colour); });
             return true;
         },
         true},
        {"list",
         [](TShotRun &r) {
             auto *form = new TFormList; // deletes itself when it closes
             r.ShootModal(QStringLiteral("list"), [&] {
                 form->StartModal([](QObject *, int) {}, QStringLiteral("Выберите элемент"),
                                  {QStringLiteral("Банк"), QStringLiteral("Анна"), QStringLiteral("План")}, 0);
             });
             return true;
         },
         true},
        {"picker",
         [](TShotRun &r) {
             TFindThingsCatalogue::Fill(60);
             TFormFindV2Of<TViewThingsFind> form(&r.Form(), r.Form().Broker());
             TViewThingsFind::TOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Поиск");
             options.FIsMultiSelect = true;
             r.ShootModal(QStringLiteral("picker"), [&] { form.StartModal(&options, nullptr); });
             return true;
         },
         true},
        {"country-picker",
         [](TShotRun &r) {
             TFormCountriesFind form(&r.Form(), r.Form().Broker());
             TCountriesFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите страну:");
             TCountry russia;
             russia.SetId(1);
             r.ShootModal(QStringLiteral("country-picker"), [&] { form.StartModal(&options, &russia); });
             return true;
         },
         true},
        {"city-picker",
         [](TShotRun &r) {
             TFormCitiesFind form(&r.Form(), r.Form().Broker());
             TCitiesFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите город:");
             options.FIsMultiSelect = true;
             TCities current;
             current.Add(1);
             current.GetItem(0).SetTitle(QStringLiteral("Омск"));
             r.ShootModal(QStringLiteral("city-picker"), [&] { form.StartModal(&options, &current); });
             return true;
         },
         true},
        {"subordinates",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewSubordinates")));
             return r.Until([&r] {
                 TViewSubordinates *view = ShotSubordinates(r);
                 return view && view->GetWaitState() == 0 && view->GridEntities->RowCount() > TGrid::FixedRows;
             });
         }},
        {"subordinate-card", ShootSubordinateCards, true},
        {"currency-picker",
         [](TShotRun &r) {
             TFormCurrenciesFind form(&r.Form(), r.Form().Broker());
             TCurrencyRecord rouble;
             rouble.SetId(1);
             r.ShootModal(QStringLiteral("currency-picker"),
                          [&] { form.StartModal(QStringLiteral("Валюта"), nullptr, &rouble); });
             return true;
         },
         true},
        {"tenant-picker",
         [](TShotRun &r) {
             TFormClientSystemsFind form(&r.Form(), r.Form().Broker());
             TFilterClientSystems filter;
             TClientSystem current;
             current.SetId(1);
             r.ShootModal(QStringLiteral("tenant-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите клиента ERP:"), &filter, &current, false); });
             return true;
         },
         true},
        {"departments",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewDepartments")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewDepartments *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"department-picker",
         [](TShotRun &r) {
             TFormDepartmentsFind form(&r.Form(), r.Form().Broker());
             TDepartmentsFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите отдел:");
             options.FFilter.SetClientSystemId(1);
             TDepartment current;
             current.SetId(2);
             r.ShootModal(QStringLiteral("department-picker"), [&] { form.StartModal(&options, &current); });
             return true;
         },
         true},
        {"structure-picker",
         [](TShotRun &r) {
             TFormStructuresFind form(&r.Form(), r.Form().Broker());
             TStructuresFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите компании:");
             options.FIsMultiSelect = true;
             options.FFilter.SetClientSystemId(1);
             TStructures current;
             current.Add(3);
             current.GetItem(0).SetTitle(QStringLiteral("Вектор Строй"));
             r.ShootModal(QStringLiteral("structure-picker"), [&] { form.StartModal(&options, &current); });
             return true;
         },
         true},
        {"structures",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewStructures")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewStructures *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->GridEntities->RowCount() > TGrid::FixedRows;
             });
         }},
        {"products",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(TViewProducts::StaticViewClass());
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewProducts *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->RowCount() > 0;
             });
         }},
        {"type-contracts",
         [](TShotRun &r) { return ShotRegister<TViewTypeContracts>(r); }},
        {"type-documents",
         [](TShotRun &r) { return ShotRegister<TViewTypeDocuments>(r); }},
        {"type-document-options",
         [](TShotRun &r) {
             auto *view = dynamic_cast<TViewTypeDocuments *>(r.Form().CurrentView());
             if (!view)
                 return false;
             r.ShootModal(QStringLiteral("type-document-options"),
                          [view] { view->RowButton(0, view->ColumnIndex(QStringLiteral("Options")))->click(); });
             return true;
         },
         true},
        {"type-expenses",
         [](TShotRun &r) { return ShotRegister<TViewTypeExpenses>(r); }},
        {"type-properties",
         [](TShotRun &r) { return ShotRegister<TViewTypeProperties>(r); }},
        {"grade-picker",
         [](TShotRun &r) {
             TFormGradesFind form(&r.Form(), r.Form().Broker());
             TGrade current;
             current.SetId(2);
             r.ShootModal(QStringLiteral("grade-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите грейд:"), true, 1, &current); });
             return true;
         },
         true},
        {"industry-picker",
         [](TShotRun &r) {
             TFormIndustriesFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("industry-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите отрасль:"), 1, nullptr, -1); });
             return true;
         },
         true},
        {"job-picker",
         [](TShotRun &r) {
             TFormJobsFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("job-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите должность:"), 1, nullptr); });
             return true;
         },
         true},
        {"leadsource-picker",
         [](TShotRun &r) {
             TFormLeadsourcesFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("leadsource-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите источник:"), 1, nullptr); });
             return true;
         },
         true},
        {"product-picker",
         [](TShotRun &r) {
             TFormProductsFind form(&r.Form(), r.Form().Broker());
             TProductsFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите продукты:");
             options.FIsMultiSelect = true;
             options.FFilter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("product-picker"), [&] { form.StartModal(&options, nullptr); });
             return true;
         },
         true},
        {"type-property-picker",
         [](TShotRun &r) {
             TFormTypePropertiesFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("type-property-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите тип собственности:"), 1, nullptr, -1); });
             return true;
         },
         true},
        {"contract-type-picker",
         [](TShotRun &r) {
             TFormTypeContractsFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("contract-type-picker"), [&] {
                 form.StartModal(QStringLiteral("Выберите тип договора с сотрудником:"), 1, nullptr);
             });
             return true;
         },
         true},
        {"taxation-type-picker",
         [](TShotRun &r) {
             TFormTypeTaxationsFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("taxation-type-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите тип налогообложения:"), 1, nullptr); });
             return true;
         },
         true},
        {"document-type-picker",
         [](TShotRun &r) {
             TFormTypeDocumentsFind form(&r.Form(), r.Form().Broker());
             TFilterTypeDocuments filter;
             filter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("document-type-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите тип документа:"), true, &filter, nullptr); });
             return true;
         },
         true},
        {"email-templates",
         [](TShotRun &r) { return ShotRegister<TViewEmailTemplates>(r); }},
        {"email-template-picker",
         [](TShotRun &r) {
             TFormEmailTemplatesFind form(&r.Form(), r.Form().Broker());
             TFilterEMailTemplates filter;
             filter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("email-template-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите шаблон письма:"), true, &filter, nullptr); });
             return true;
         },
         true},
        {"expense-type-picker",
         [](TShotRun &r) {
             TFormTypeExpensesFind form(&r.Form(), r.Form().Broker());
             TTypeExpensesFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите тип расходов:");
             options.FIsMultiSelect = true;
             options.FFilter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("expense-type-picker"), [&] { form.StartModal(&options, nullptr); });
             return true;
         },
         true},
        {"leadway-picker",
         [](TShotRun &r) {
             TFormLeadwaysFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("leadway-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите способ обращения:"), 1, nullptr); });
             return true;
         },
         true},
        {"production-calendar",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(TViewProductionCalendar::StaticViewClass());
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewProductionCalendar *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->LayoutOptions->isVisible();
             });
         }},
        {"translates",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(TViewTranslates::StaticViewClass());
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewTranslates *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && !view->SelectedGroup().isEmpty();
             });
         }},
        {"client-systems",
         [](TShotRun &r) {
             if (!ShootScreenBefore(r, "TViewClientSystems"))
                 return false;
             auto *view = dynamic_cast<TViewClientSystemsAdmin *>(r.Form().CurrentView());
             return r.Until([view] { return view->GetWaitState() == 0 && view->GridEntities->RowCount() > TGrid::FixedRows; });
         },
         false, LeaveToHome},
        {"client-system",
         [](TShotRun &r) {
             if (!ShootScreenBefore(r, "TViewClientSystems"))
                 return false;
             auto *list = dynamic_cast<TViewClientSystemsAdmin *>(r.Form().CurrentView());
             if (!r.Until([list] { return list->GetWaitState() == 0 && list->GridEntities->RowCount() > TGrid::FixedRows; }))
                 return false;
             list->GridButtonProfileClick(0);
             return r.Until([&r] { return dynamic_cast<TViewClientSystem *>(r.Form().CurrentView()) != nullptr; });
         },
         false, LeaveToHome},
        {"client-system-templates",
         [](TShotRun &r) {
             if (!ShootScreenBefore(r, "TViewClientSystemTemplates"))
                 return false;
             auto *view = dynamic_cast<TViewClientSystemsAdmin *>(r.Form().CurrentView());
             return r.Until([view] { return view->GetWaitState() == 0 && view->GridEntities->RowCount() > TGrid::FixedRows; });
         },
         false, LeaveToHome},
        {"password-restore-code",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewPasswordRestoreCode", [](TViewBase *AView) {
                 dynamic_cast<TViewPasswordRestoreCode *>(AView)->EditEmail->setText(QStringLiteral("demo@corvanta"));
                 ClickNextOf(AView);
             });
         },
         false, LeaveToHome},
        {"password-verify-code", [](TShotRun &r) { return ShootScreenBefore(r, "TViewPasswordVerifyCode"); }, false,
         LeaveToHome},
        {"password-change",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewPasswordChange", [](TViewBase *AView) {
                 dynamic_cast<TViewPasswordChange *>(AView)->EditPassword->setText(QStringLiteral("12345"));
                 ClickNextOf(AView);
             });
         },
         false, LeaveToHome},
        {"erp-step1", [](TShotRun &r) { return ShootScreenBefore(r, "TViewERPStep1", ClickNextOf); }, false,
         LeaveToHome},
        {"erp-step2", [](TShotRun &r) { return ShootScreenBefore(r, "TViewERPStep2", ClickNextOf); }, false,
         LeaveToHome},
        {"erp-step3",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewERPStep3", [](TViewBase *AView) {
                 dynamic_cast<TViewERPStep3 *>(AView)->CheckBoxPersonal->setChecked(true);
                 ClickNextOf(AView);
             });
         },
         false, LeaveToHome},
        {"erp-step4", [](TShotRun &r) { return ShootScreenBefore(r, "TViewERPStep4"); }, false, LeaveToHome},
        {"department-job-picker",
         [](TShotRun &r) {
             TFormDepartmentJobsFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("department-job-picker"), [&] {
                 form.StartModal(QStringLiteral("Выберите отдел:"), -1, QString(), nullptr, true);
             });
             return true;
         },
         true},
        {"help",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewHelp", [](TViewBase *AView) {
                 dynamic_cast<TViewHelp *>(AView)->ShowHelp(
                     QStringList{QStringLiteral("Справка по экрану."), QStringLiteral("Вторая строка справки.")});
             });
         },
         false, LeaveToHome},
        {"rtf-help",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewRtfHelp", [](TViewBase *AView) {
                 dynamic_cast<TViewRtfHelp *>(AView)->SetHelp(QStringLiteral(
                     "{\\rtf1\\ansi {\\b \\u1056?\\u1091?\\u1082?\\u1086?\\u1074?\\u1086?\\u1076?\\u1089?\\u1090?\\u1074?\\u1086?}\\par}"));
             });
         },
         false, LeaveToHome},
        {"industries", [](TShotRun &r) { return ShotRegister<TViewIndustries>(r); }},
        {"leadsources", [](TShotRun &r) { return ShotRegister<TViewLeadsources>(r); }},
        {"leadways", [](TShotRun &r) { return ShotRegister<TViewLeadways>(r); }},
        {"grades", [](TShotRun &r) { return ShotRegister<TViewGrades>(r); }},
        {"jobs", [](TShotRun &r) { return ShotRegister<TViewJobs>(r); }},
        {"job-brief",
         [](TShotRun &r) {
             auto *jobs = dynamic_cast<TViewJobs *>(r.Form().CurrentView());
             if (!jobs)
                 return false;
             jobs->RowButton(0, jobs->ColumnIndex(QStringLiteral("Brief")))->click();
             return r.Until([&r] {
                 auto *brief = dynamic_cast<TViewJobBrief *>(r.Form().CurrentView());
                 return brief && !brief->LabelHeaderTitle2->text().isEmpty();
             });
         }},
        {"company-profiles",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewCompanyProfiles")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewCompanyProfiles *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"company-profile",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewCompanyProfiles")));
             const bool isListed = r.Until([&r] {
                 auto *view = dynamic_cast<TViewCompanyProfiles *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
             if (auto *view = dynamic_cast<TViewCompanyProfiles *>(r.Form().CurrentView()); isListed && view)
                 view->GridEntities->ClickCellControl(view->GetColumnOrder(TViewCompanyProfiles::DetailColumn),
                                                      TGrid::FixedRows);
             return r.Until([&r] {
                 auto *card = dynamic_cast<TViewCompanyProfile *>(r.Form().CurrentView());
                 return card && card->GetWaitState() == 0 && card->Profile().Id() >= 0;
             });
         }},
        {"company-profile-picker",
         [](TShotRun &r) {
             TFormCompanyProfilesFind form(&r.Form(), r.Form().Broker());
             TCompanyProfilesFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите профиль компании:");
             options.FIsUnselect = false;
             options.FIsNewSelect = true;
             options.FFilter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("company-profile-picker"), [&] { form.StartModal(&options, nullptr); });
             return true;
         },
         true},
        {"companies",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewCompanies")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewCompanies *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"company-picker",
         [](TShotRun &r) {
             TFormCompaniesFind form(&r.Form(), r.Form().Broker());
             TCompany current;
             current.SetId(2);
             r.ShootModal(QStringLiteral("company-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите юридическое лицо:"), true, 1, &current); });
             return true;
         },
         true},
        {"taxation-types",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewTypeTaxations")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewTypeTaxations *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"tariff-plans", [](TShotRun &r) { return ShotTariffPlans(r, false); }},
        {"tariff-plans-annual", [](TShotRun &r) { return ShotTariffPlans(r, true); }},
        {"tariff-plan-shortage", [](TShotRun &r) { return ShotTariffDialog(r, 3, QStringLiteral("10")); }, true},
        {"tariff-plan-confirm", [](TShotRun &r) { return ShotTariffDialog(r, 1, QString()); }, true},
        {"users",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewUsers")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewUsers *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"users-invite",
         [](TShotRun &r) {
             return ShootScreenBefore(r, "TViewUsersAdd", [](TViewBase *AView) {
                 auto *view = static_cast<TViewUsersAdd *>(AView);
                 const QStringList rows[] = {{QStringLiteral("Иванов"), QStringLiteral("Иван"),
                                              QStringLiteral("+79001112233"), QStringLiteral("ivanov@corvanta.test")},
                                             {QStringLiteral("Петрова"), QStringLiteral("Елена"),
                                              QStringLiteral("+79001112244"), QStringLiteral("petrova@corvanta.test")}};
                 for (const QStringList &cells : rows) {
                     view->ButtonUserAddClick();
                     view->GridUsers->setFocus();
                     for (int col = 0; col < cells.size(); ++col)
                         view->GridUsers->SetCells(col, view->GridUsers->RowCount() - 1, cells[col]);
                 }
             });
         },
         false, LeaveToHome},
        {"balance-write-offs",
         [](TShotRun &r) {
             if (!ShootScreenBefore(r, "TViewClientSystemOperations"))
                 return false;
             auto *view = dynamic_cast<TViewClientSystemOperations *>(r.Form().CurrentView());
             return r.Until([view] { return view->GetWaitState() == 0 && view->WriteOffsGrid().RowCount() > 0; });
         }},
        {"balance-payments",
         [](TShotRun &r) {
             auto *view = dynamic_cast<TViewClientSystemOperations *>(r.Form().CurrentView());
             QTest::mouseClick(view->ButtonPayments, Qt::LeftButton);
             QTest::mouseClick(view->ButtonBalanceReplenish, Qt::LeftButton);
             QTest::keyClicks(view->EditPayment, QStringLiteral("1500"));
             return r.Until([view] { return view->GetWaitState() == 0 && view->PaymentsGrid().RowCount() > 0; });
         }},
        {"balance-columns",
         [](TShotRun &r) {
             auto *view = dynamic_cast<TViewClientSystemOperations *>(r.Form().CurrentView());
             r.ShootModal(QStringLiteral("balance-columns"), [view] { view->MenuItemGridColumnsClick(); });
             return true;
         },
         true, LeaveToHome},
        {"user-picker",
         [](TShotRun &r) {
             TFormUsersFind form(&r.Form(), r.Form().Broker());
             TFilterUsers filter;
             filter.SetClientSystemId(1);
             TUser current;
             current.SetId(2);
             r.ShootModal(QStringLiteral("user-picker"), [&] {
                 form.StartModal(QStringLiteral("Выберите руководителя:"), &filter, &current);
             });
             return true;
         },
         true},
        {"user-card",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewUser")));
             auto *card = dynamic_cast<TViewUser *>(r.Form().CurrentView());
             if (!card)
                 return false;
             TUser user;
             user.SetId(2);
             user.SetClientSystemId(1);
             user.SetLastName(QStringLiteral("Смирнова"));
             user.SetFirstName(QStringLiteral("Ольга"));
             user.SetMiddleName(QStringLiteral("Ивановна"));
             user.SetRoleId(1);
             user.SetRole(QStringLiteral("Администратор"));
             user.SetPhone(QStringLiteral("+79000000002"));
             user.SetEmail(QStringLiteral("manager@corvanta.test"));
             user.SetJobId(1);
             user.SetJob(QStringLiteral("Менеджер по работе с клиентами"));
             user.SetLeaderId(1);
             user.SetLeader(QStringLiteral("Администратор Демо"));
             user.SetSalary(85000.5);
             user.SetSigned(EncodeDate(2023, 2, 1));
             user.SetCVUrl(QStringLiteral("https://files.example.com/cv.pdf"));
             card->SetUser(&user);
             return r.Until([card] { return card->GetWaitState() == 0; });
         }},
        {"user-card-bottom",
         [](TShotRun &r) {
             auto *card = dynamic_cast<TViewUser *>(r.Form().CurrentView());
             if (!card)
                 return false;
             card->VertScrollBoxData->verticalScrollBar()->setValue(
                 card->VertScrollBoxData->verticalScrollBar()->maximum());
             return true;
         }},
        {"roles", [](TShotRun &r) { return ShotRegister<TViewRoles>(r); }},
        {"role-card",
         [](TShotRun &r) {
             if (!ShotRegister<TViewRoles>(r))
                 return false;
             if (auto *view = dynamic_cast<TViewRoles *>(r.Form().CurrentView()))
                 view->RowButton(0, view->ColumnIndex(QStringLiteral("Detail")))->click();
             return r.Until([&r] {
                 auto *card = dynamic_cast<TViewRole *>(r.Form().CurrentView());
                 return card && card->GetWaitState() == 0 && card->Rights().Count() > 0;
             });
         }},
        {"role-picker",
         [](TShotRun &r) {
             TFormRolesFind form(&r.Form(), r.Form().Broker());
             TRole current;
             current.SetId(2);
             r.ShootModal(QStringLiteral("role-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите роль:"), 1, &current); });
             return true;
         },
         true},
        {"document-templates",
         [](TShotRun &r) { return ShotRegister<TViewDocumentTemplates>(r); }},
        {"document-template-picker",
         [](TShotRun &r) {
             TFormDocumentTemplatesFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("document-template-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите шаблон документа:"), 1, nullptr); });
             return true;
         },
         true},
        {"import-excel", [](TShotRun &r) { return ShotImportExcel(r, "import-excel", [](TViewImportExcel *) {}); },
         true},
        {"import-excel-filled",
         [](TShotRun &r) {
             return ShotImportExcel(r, "import-excel-filled", [](TViewImportExcel *AView) {
                 AView->SetFileName(QStringLiteral("/home/user/Документы/Расходы за декабрь 2026.xlsx"));
                 AView->SetFirstRow(2);
                 AView->SetLastRow(148);
                 for (int row = 1; row <= 6; ++row)
                     AView->FieldRows()[row].ComboBoxColumn->setCurrentIndex(row);
                 AView->FieldRows()[0].ButtonEntity->click();
             });
         },
         true},
        {"motivation-types",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewTypeMotivations")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewTypeMotivations *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"motivation-type-picker",
         [](TShotRun &r) {
             TFormTypeMotivationsFind form(&r.Form(), r.Form().Broker());
             TFilterTypeMotivations filter;
             filter.SetClientSystemId(1);
             TTypeMotivation current;
             current.SetId(1);
             r.ShootModal(QStringLiteral("motivation-type-picker"), [&] {
                 form.StartModal(TViewTypeMotivationsFind::PromptType, true, &filter, &current);
             });
             return true;
         },
         true},
        {"type-motivation-card",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewTypeMotivation")));
             auto *card = dynamic_cast<TViewTypeMotivation *>(r.Form().CurrentView());
             if (!card || !r.Until([card] { return card->GetWaitState() == 0; }))
                 return false;
             TTypeMotivation type;
             FillShotTypeMotivation(type);
             card->SetTypeMotivation(&type);
             return true;
         }},
        {"type-motivation-card-bottom",
         [](TShotRun &r) {
             auto *card = dynamic_cast<TViewTypeMotivation *>(r.Form().CurrentView());
             if (!card)
                 return false;
             card->VertScrollBoxData->verticalScrollBar()->setValue(
                 card->VertScrollBoxData->verticalScrollBar()->maximum());
             return true;
         }},
        {"system-processes",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewSystemProcesses")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewSystemProcesses *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"system-process-picker",
         [](TShotRun &r) {
             TFormSystemProcessesFind form(&r.Form(), r.Form().Broker());
             TSystemProcessesFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Выберите системный процесс:");
             options.FIsMultiSelect = true;
             options.FFilter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("system-process-picker"), [&] { form.StartModal(&options, nullptr); });
             return true;
         },
         true},
        {"system-process-kinds-picker",
         [](TShotRun &r) {
             TFormSystemProcessEnabledsFind form(&r.Form(), r.Form().Broker());
             TSystemProcessEnabledsFindOptions options;
             options.FTitle = QStringLiteral("Выбор");
             options.FSearchTitle = QStringLiteral("Виды заявок:");
             options.FIsMultiSelect = true;
             options.FFilter.SetClientSystemId(1);
             r.ShootModal(QStringLiteral("system-process-kinds-picker"),
                          [&] { form.StartModal(&options, QStringLiteral("payment")); });
             return true;
         },
         true},
        {"system-process",
         [](TShotRun &r) {
             // The demo's second process: a fixed user, a manager, a fixed user.
             if (!ShootScreenBefore(r, "TViewSystemProcess", [](TViewBase *AView) {
                     TSystemProcess process;
                     process.Config().SetId(2);
                     auto *card = dynamic_cast<TViewSystemProcess *>(AView);
                     card->SetSystemProcess(&process);
                     card->StartDataRetrieve();
                 }))
                 return false;
             auto *card = dynamic_cast<TViewSystemProcess *>(r.Form().CurrentView());
             return r.Until([card] { return card->IsLoaded() && card->GetWaitState() == 0; });
         },
         false, LeaveToHome},
        {"work-procedures",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(TViewWorkProcedures::StaticViewClass());
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewWorkProcedures *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"work-procedure-doc",
         [](TShotRun &r) {
             auto *list = dynamic_cast<TViewWorkProcedures *>(r.Form().CurrentView());
             if (!list)
                 return false;
             // The demo's second procedure has a document.
             list->GridEntitiesCellButtonClick(list->GetColumnOrder(TViewWorkProcedures::OpenColumn),
                                               TGrid::FixedRows + 1);
             return r.Until([&r] {
                 auto *document = dynamic_cast<TViewWorkProcedureDoc *>(r.Form().CurrentView());
                 return document && !document->LabelHeaderTitle2->text().isEmpty();
             });
         }},
        {"work-instructions",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(TViewWorkInstructions::StaticViewClass());
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewWorkInstructions *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"work-procedures-picker",
         [](TShotRun &r) {
             TFormWorkProceduresFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("work-procedures-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите регламент работ:"), 1, nullptr); });
             return true;
         },
         true},
        {"work-instructions-picker",
         [](TShotRun &r) {
             TFormWorkInstructionsFind form(&r.Form(), r.Form().Broker());
             r.ShootModal(QStringLiteral("work-instructions-picker"),
                          [&] { form.StartModal(QStringLiteral("Выберите должностную инструкцию:"), 1, nullptr); });
             return true;
         },
         true},
        {"changelogs",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewChangelogs")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewChangelogs *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"changelog",
         [](TShotRun &r) {
             auto *list = dynamic_cast<TViewChangelogs *>(r.Form().CurrentView());
             if (!list)
                 return false;
             list->GridEntities->ClickCellControl(list->GetColumnOrder(TViewChangelogs::DescriptionColumn),
                                                  TGrid::FixedRows);
             return r.Until([&r] {
                 auto *editor = dynamic_cast<TViewChangelog *>(r.Form().CurrentView());
                 return editor && editor->GetWaitState() == 0 && !editor->SelectedLocale().isEmpty();
             });
         }},
        {"changelogs-public",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewChangelogsPublic")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewChangelogsPublic *>(r.Form().CurrentView());
                 return view && view->GridEntities->rowCount() > 0;
             });
         },
         false, LeaveToHome},
        {"requests",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewRequests")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewRequests *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"requests-filtered",
         [](TShotRun &r) {
             // As a home widget opens it: the signed-in user's requests of one kind.
             auto *view = dynamic_cast<TViewRequests *>(r.Form().CurrentView());
             if (!view)
                 return false;
             view->SetUser(&r.Form().Broker()->Auth().User());
             view->SetFilterByUser(TFilterRequestsByUser::Today);
             view->SetFilterByRequestType(QStringLiteral("dismiss"));
             const TDateTime before = view->LastStartDataRetrieve();
             view->MarkFilterChanged();
             return r.Until([view, before] {
                 return view->GetWaitState() == 0 && view->LastStartDataRetrieve() > before
                        && view->StatusListRetrieve()->State() == TDataState::Idle;
             });
         }},
        {"requests-v2",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewRequestsV2")));
             return r.Until([&r] { return dynamic_cast<TViewRequestsV2 *>(r.Form().CurrentView()) != nullptr; });
         }},
        {"requests-v2-status",
         [](TShotRun &r) {
             auto *view = dynamic_cast<TViewRequestsV2 *>(r.Form().CurrentView());
             if (!view)
                 return false;
             r.ShootModal(QStringLiteral("requests-v2-status"), [view] {
                 view->GridColumnHeaderStatusClick(view->GetColumnHeaderEditButton(TViewRequestsV2::StatusColumn));
             });
             return true;
         },
         true},
        {"projects",
         [](TShotRun &r) {
             r.Form().SetCurrentRView(r.Form().ViewClassByName(QStringLiteral("TViewProjects")));
             return r.Until([&r] {
                 auto *view = dynamic_cast<TViewProjects *>(r.Form().CurrentView());
                 return view && view->GetWaitState() == 0 && view->List().Count() > 0;
             });
         }},
        {"projects-two-rows",
         [](TShotRun &r) {
             auto *view = dynamic_cast<TViewProjects *>(r.Form().CurrentView());
             if (!view)
                 return false;
             view->SetIsExtendedHide(false);
             return true;
         }},
        {"request-dismiss-new",
         [](TShotRun &r) {
             // As the user card opens it for a user.
             return ShootScreenBefore(r, "TViewRequestUserFire", [&r](TViewBase *AView) {
                 auto *card = dynamic_cast<TViewRequestUserFire *>(AView);
                 card->SetUser(&r.Form().Broker()->Auth().User());
                 card->StartRequestConfigRetrieve(card->Request()->ClientSystemId());
             });
         }},
        {"request-dismiss", [](TShotRun &r) { return ShotOpenRequest(r, QStringLiteral("000101"), "TViewRequestUserFire"); }},
        {"request-support-new", [](TShotRun &r) { return ShootScreenBefore(r, "TViewRequestSupport"); }},
        {"request-support",
         [](TShotRun &r) { return ShotOpenRequest(r, QStringLiteral("000102"), "TViewRequestSupport"); }, false,
         LeaveToHome},
        {"request-activities", ShootRequestActivities, true},
        {"request-kind-picker",
         [](TShotRun &r) {
             TFormRequestGroup form(nullptr, r.Form().Broker());
             TFilterRequestGroup filter;
             filter.SetClientSystemId(1);
             filter.SetGroupType(TRequestGroupType::Career);
             TRequestGroupItem current;
             current.SetRequestType(QStringLiteral("dismiss"));
             r.ShootModal(QStringLiteral("request-kind-picker"), [&] {
                 form.StartModal(QStringLiteral("Выберите тип заявки:"), &filter, &current);
             });
             return true;
         },
         true},
    };
    return shots;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless the caller picked a platform (xcb under Xvfb shows the
    // same pictures as a real window would).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: corvanta_shots <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The registries the program fills at start, as it does.
    RegisterCoreLocales();
    RegisterControllerAuth();
    RegisterRoleRights();
    RegisterCurrencies();
    RegisterFormMain();
    // Nothing of the desktop's credential store is read or written.
    TCredentialStore::SetCurrent(std::make_shared<TestMemoryCredentialStore>(false));
    int failed = 0;
    for (const QSize size : {QSize(1280, 800), QSize(1024, 700)}) {
        TShotRun run(folder, size);
        for (const TShot &shot : Shots()) {
            if (!shot.Open(run)) {
                std::fprintf(stderr, "%dx%d: could not open %s\n", size.width(), size.height(), shot.Name);
                ++failed;
                break;
            }
            run.Settle();
            if (!shot.IsDialog)
                run.Shoot(QString::fromLatin1(shot.Name));
            if (shot.Leave) {
                shot.Leave(run);
                run.Settle();
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
