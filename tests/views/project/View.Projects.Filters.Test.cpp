#include "components/Component.Controls.h"
#include "fake_service/FakeService.ClientCompanies.h"
#include "fake_service/FakeService.ClientPeople.h"
#include "forms/Form.Base.Select.h"
#include "forms/Form.Calendar.h"
#include "forms/clientcompanies/Form.ClientCompanies.Find.h"
#include "forms/clientpeople/Form.ClientPeoples.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/clientcompanies/Model.ClientCompany.h"
#include "models/clientpeople/Model.ClientPeople.h"
#include "models/contractors/Model.Contractor.h"
#include "models/reports/Model.Report.FinanceIndicator.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/GadgetFamily.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "views/base/View.Base.Select.h"
#include "views/project/View.Projects.Filters.h"
#include "views/base/View.Base.Build.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A list screen that holds the filter bar as the projects list does: a
// "status" column whose header opens the status choice, a typed client
// filter, the clear that goes through the bar, and the list query the bar
// fills (Query) instead of a request of its own.
class TViewFiltersHost : public TViewGridOf<TGadgetEntity>
{
    CORVANTA_VIEW_CLASS(TViewFiltersHost)

public:
    explicit TViewFiltersHost(TBroker *ABroker)
        : TViewGridOf(ABroker, {
                                   {u"title", u"Название", 200, TGridValueKind::Text, Value(&TGadget::Title), u"title",
                                    &TFilterGadgets::SetTitle},
                                   {u"status", u"Статус", 150, TGridValueKind::Text, Value(&TGadget::Note)},
                                   {u"client_structure", u"Название клиента", 200, TGridValueKind::Text,
                                    Value(&TGadget::Code), u"code", &TFilterGadgets::SetCode},
                               })
    {
        Filters = new TViewProjectsFilters(*this, LayoutHeader);
        ViewBuild::Place(Filters, TAlignLayout::Top, QMargins(), 0, 100);
        connect(Filters, &TViewProjectsFilters::FilterChanged, this, [this](bool AIsFirstPage) {
            ++Changes;
            if (AIsFirstPage)
                SetSelectedPage(1);
            RequestDataRetrieve();
        });
    }
    void RegisterGridColumns() override
    {
        TViewGridOf::RegisterGridColumns();
        if (TGridColumn *status = GetColumn(QStringLiteral("status")))
            status->AddEditReadOnly(Qt::AlignLeft)->AddEditButton([this](QObject *) {
                Filters->GridColumnHeaderStatusesClick();
            });
    }
    void ClearGridColumnHeader(const QString &ACode) override
    {
        if (ACode == u"status")
            Filters->SetFilterStatuses(QString());
        else
            TViewGridOf::ClearGridColumnHeader(ACode);
    }
    void ClearFilters() override
    {
        Filters->Clear();
        TViewGridOf::ClearFilters();
    }
    // The list query the bar makes, as the service would read it.
    QUrlQuery Query() const
    {
        TFilterProjects filter;
        Filters->CopyTo(filter);
        return QUrlQuery(filter.Query());
    }

    TViewProjectsFilters *Filters = nullptr;
    int Changes = 0;

protected:
    void ApplySort(TFilterGadgets &AFilter, const QString &AKey, bool AIsAsc) const override
    {
        AFilter.SetSort(AKey, AIsAsc);
    }
};

} // namespace

inline CORVANTA_VIEW_CLASS_IMPL(TViewFiltersHost, TViewBaseGridBound)

namespace {

constexpr std::int64_t FiltersTenant = 7;
constexpr std::int64_t FiltersMe = 30;

class ProjectsFiltersTest : public ScreenFixture
{
protected:
    ProjectsFiltersTest()
    {
        AddGadgets(FService, 3);
        AddFakeClientCompanies(FService);
        AddFakeClientPeople(FService);
        FCompanies = SeedFakeClientCompanies(FService, FiltersTenant);
        FPeople = SeedFakeClientPeople(FService, FiltersTenant, FCompanies);
        TUser &user = FBroker.Auth().User();
        user.SetId(FiltersMe);
        user.SetLastName(QStringLiteral("Смирнова"));
        user.SetFirstName(QStringLiteral("Ольга"));
        user.SetBaseClientSystemId(FiltersTenant);
        user.SetClientSystemId(FiltersTenant);
    }
    TViewFiltersHost *OpenList()
    {
        auto *view = Open<TViewFiltersHost>();
        view->SetClientSystemId(FiltersTenant);
        Settle();
        return view;
    }

    // Acts in the modal dialog of TForm once AOpen has brought it up; false
    // when none came.
    template <class TForm>
    static bool InModal(const std::function<void()> &AOpen, const std::function<void(TForm &)> &AUser)
    {
        bool isOpened = false;
        QTimer::singleShot(0, [&] {
            auto *form = dynamic_cast<TForm *>(QApplication::activeModalWidget());
            if (!form)
                return;
            isOpened = true;
            QTimer::singleShot(5000, form, [form] { form->reject(); });
            AUser(*form);
        });
        AOpen();
        QCoreApplication::processEvents();
        return isOpened;
    }
    static void Click(QWidget *AButton) { QTest::mouseClick(AButton, Qt::LeftButton); }
    // Picks the day in the calendar that AButton opens.
    static bool PickDay(QWidget *AButton, TDate ADay)
    {
        return InModal<TFormCalendar>([AButton] { Click(AButton); }, [ADay](TFormCalendar &AForm) {
            AForm.SetSelectedDate(ADay);
            Click(AForm.ButtonOk);
        });
    }
    // Chooses the row of AId in the picker AButton opens (below 0: confirms no choice).
    template <class TForm>
    bool PickItem(QWidget *AButton, std::int64_t AId, QStringList *ARows = nullptr)
    {
        return InModal<TForm>([AButton] { Click(AButton); }, [this, AId, ARows](TForm &AForm) {
            ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
            if (ARows)
                *ARows = PickerRows(AForm.View());
            for (int i = 0; AId >= 0 && i < AForm.View()->GetItemsCount(); ++i)
                if (AForm.View()->GetItemId(i) == AId)
                    AForm.View()->GridItems->ClickCellControl(0, TGrid::FixedRows + i);
            Click(AForm.View()->ButtonOk);
        });
    }
    static QString DateText(TDate ADay) { return FormatDateOrEmpty(QStringLiteral("dd.mm.yyyy"), ADay); }
    static QString QueryDate(TDate ADay) { return FormatDateOrEmpty(QStringLiteral("yyyy-mm-dd"), ADay); }
    // The chips on screen, by their captions.
    static QStringList Chips(const TViewProjectsFilters *AFilters)
    {
        QStringList chips;
        for (auto [panel, label] : {std::pair{AFilters->PanelFilterContractor, AFilters->LabelFilterContractor},
                                    std::pair{AFilters->PanelFilterFinanceIndicator, AFilters->LabelFilterFinanceIndicator},
                                    std::pair{AFilters->PanelFilterUser, AFilters->LabelFilterUser},
                                    std::pair{AFilters->PanelFilterReportHash, AFilters->LabelFilterReportHash}})
            if (!panel->isHidden())
                chips << label->text();
        return chips;
    }

    std::vector<std::int64_t> FCompanies;
    std::vector<std::int64_t> FPeople;
};

TEST_F(ProjectsFiltersTest, TheStatusDialogSendsTheTickedCodesAndShowsFilterOrAll)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    QLineEdit *header = view->GetColumnHeaderEdit(QStringLiteral("status"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), QStringLiteral("Все"));
    const auto openStatuses = [view] { Click(view->GetColumnHeaderEditButton(QStringLiteral("status"))); };

    struct TCase
    {
        const char *Name;
        std::vector<int> Untick;
        bool IsOk;
        const char *After;
        const char *Header;
    };
    const std::vector<TCase> cases = {
        {"request and completed", {1, 2, 3, 4, 6, 7, 8}, true, "request,completed", "Фильтр"},
        {"cancel keeps the choice", {0}, false, "request,completed", "Фильтр"},
        // Both ticked again: the rest were unticked, so ticking them all means every status.
        {"all nine", {}, true, "", "Все"},
        {"none is every status too", {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, "", "Все"},
    };
    std::vector<bool> firstShown;
    for (const TCase &c : cases) {
        view->SetSelectedPage(3);
        const int before = view->Changes;
        ASSERT_TRUE(InModal<TFormBaseSelect>(openStatuses, [&](TFormBaseSelect &AForm) {
            const TSelectItems &items = AForm.View()->OrderedItems();
            ASSERT_EQ(items.size(), 9);
            EXPECT_EQ(items.value(0).Title, QStringLiteral("Заявка"));
            EXPECT_EQ(items.value(5).Title, QStringLiteral("Завершён"));
            if (firstShown.empty())
                for (const TSelectItem &item : items)
                    firstShown.push_back(item.IsSelected);
            // "all nine" starts from the two ticked: tick the seven others.
            if (QString::fromLatin1(c.Name) == u"all nine")
                for (int row : {1, 2, 3, 4, 6, 7, 8})
                    Click(AForm.View()->MarkAt(row));
            for (int row : c.Untick)
                if (items.value(row).IsSelected)
                    Click(AForm.View()->MarkAt(row));
            Click(c.IsOk ? AForm.View()->ButtonOk : AForm.View()->ButtonCancel);
            AForm.TimerTasksTimer();
        })) << c.Name;
        EXPECT_EQ(filters->FilterStatuses(), QString::fromLatin1(c.After)) << c.Name;
        EXPECT_EQ(header->text(), QString::fromUtf8(c.Header)) << c.Name;
        Settle();
        if (!c.IsOk) {
            EXPECT_EQ(view->Changes, before) << c.Name << ": cancel asks for nothing";
            continue;
        }
        ASSERT_EQ(view->Changes, before + 1) << c.Name;
        const QUrlQuery query = view->Query();
        EXPECT_EQ(view->SelectedPage(), 1) << c.Name;
        EXPECT_EQ(query.allQueryItemValues(QStringLiteral("filter_status[]")).join(u','), QString::fromLatin1(c.After))
            << c.Name;
    }
    EXPECT_EQ(firstShown, std::vector<bool>(9, true)) << "an empty filter ticks all nine";
}

TEST_F(ProjectsFiltersTest, APeriodThatWouldTurnRoundMovesItsOtherEnd)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    const TDate march1 = SafeEncodeDate(2024, 3, 1);
    const TDate march20 = SafeEncodeDate(2024, 3, 20);
    const TDate april5 = SafeEncodeDate(2024, 4, 5);
    struct TCase
    {
        const char *Name;
        TDate Started, Finished;
        bool IsStartPicked;
        TDate Picked;
        TDate StartedAfter, FinishedAfter;
    };
    const std::vector<TCase> cases = {
        {"a start after the end moves the end", march1, march20, true, april5, april5, april5},
        {"an end before the start moves the start", march20, april5, false, march1, march1, march1},
        {"a start before the end moves nothing", march1, april5, true, march20, march20, april5},
        {"without a start nothing follows", 0, march1, false, march20, 0, march20},
    };
    for (const TCase &c : cases) {
        filters->SetFilterStarted(c.Started);
        filters->SetFilterFinished(c.Finished);
        view->SetSelectedPage(2);
        const int before = view->Changes;
        ASSERT_TRUE(PickDay(c.IsStartPicked ? filters->ButtonFilterStarted : filters->ButtonFilterFinished, c.Picked))
            << c.Name;
        EXPECT_EQ(filters->FilterStarted(), c.StartedAfter) << c.Name;
        EXPECT_EQ(filters->FilterFinished(), c.FinishedAfter) << c.Name;
        EXPECT_EQ(filters->EditFilterStarted->text(), DateText(c.StartedAfter)) << c.Name;
        EXPECT_EQ(filters->EditFilterFinished->text(), DateText(c.FinishedAfter)) << c.Name;
        Settle();
        ASSERT_EQ(view->Changes, before + 1) << c.Name;
        const QUrlQuery query = view->Query();
        EXPECT_EQ(view->SelectedPage(), 2) << c.Name << ": the page stays";
        // No start goes as the first day of 2020.
        EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_start_date")),
                  c.StartedAfter < 1 ? QStringLiteral("2020-01-01") : QueryDate(c.StartedAfter))
            << c.Name;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_end_date")), QueryDate(c.FinishedAfter)) << c.Name;
    }
}

TEST_F(ProjectsFiltersTest, ACalendarClearedEmptiesItsDateAndOpensWhereTheListStarts)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    TDate shown = -1;
    ASSERT_TRUE(InModal<TFormCalendar>([filters] { Click(filters->ButtonFilterStarted); },
                                       [&shown](TFormCalendar &AForm) {
                                           shown = AForm.SelectedDate();
                                           Click(AForm.ButtonCancel);
                                       }));
    EXPECT_EQ(shown, SafeEncodeDate(2020, 1, 1));
    EXPECT_EQ(filters->FilterStarted(), 0) << "cancel changes nothing";

    filters->SetFilterFinished(SafeEncodeDate(2024, 3, 1));
    ASSERT_TRUE(InModal<TFormCalendar>([filters] { Click(filters->ButtonFilterFinished); },
                                       [](TFormCalendar &AForm) { Click(AForm.ButtonUnselect); Click(AForm.ButtonOk); }));
    EXPECT_EQ(filters->FilterFinished(), 0);
    EXPECT_EQ(filters->EditFilterFinished->text(), QString());
}

TEST_F(ProjectsFiltersTest, HandedInChipsExcludeEachOtherAndOnlyTheLastGoesToTheList)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    EXPECT_TRUE(Chips(filters).isEmpty());

    // The contractor card switches here, then the home screen's counter.
    TContractor contractor;
    contractor.SetId(55);
    contractor.SetTitle(QStringLiteral("ООО Подрядчик"));
    filters->SetContractor(&contractor);
    filters->SetFilterByContractor(true);
    EXPECT_EQ(Chips(filters), QStringList{QStringLiteral("ООО Подрядчик")});
    filters->SetUser(&FBroker.Auth().User());
    filters->SetFilterByUser(TFilterProjectsByUser::MyProjects);
    EXPECT_EQ(Chips(filters), QStringList{QStringLiteral("Мои проекты")});
    EXPECT_EQ(filters->Contractor().Id(), -1);
    EXPECT_FALSE(filters->FilterByContractor());

    view->RequestDataRetrieve();
    Settle();
    QUrlQuery query = view->Query();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_me_projects")), QStringLiteral("true"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_contractor_id")));

    const int before = view->Changes;
    Click(filters->ButtonFilterUserClose);
    EXPECT_TRUE(Chips(filters).isEmpty());
    Settle();
    ASSERT_EQ(view->Changes, before + 1) << "a closed chip asks again";
    query = view->Query();
    for (const char *chip : {"filter_me_projects", "filter_contractor_id", "filter_finance_indicator_id",
                             "filter_project_report_hash", "filter_colloborated", "filter_subordinates"})
        EXPECT_FALSE(query.hasQueryItem(QLatin1String(chip))) << chip;
}

TEST_F(ProjectsFiltersTest, TheUserChipNamesWhoseProjectsTheyAre)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    TUser other;
    other.SetId(FiltersMe + 1);
    other.SetLastName(QStringLiteral("Орлов"));
    other.SetFirstName(QStringLiteral("Пётр"));
    struct TCase
    {
        const TUser *User;
        TFilterProjectsByUser By;
        const char *Chip;
    };
    const TUser &me = FBroker.Auth().User();
    const std::vector<TCase> cases = {
        {&me, TFilterProjectsByUser::MyProjects, "Мои проекты"},
        {&me, TFilterProjectsByUser::CollobrateProjects, "Проекты с моим участием"},
        {&me, TFilterProjectsByUser::SubordinateProjects, "Проекты у моих подчиненных"},
        {&other, TFilterProjectsByUser::MyProjects, "Орлов Пётр, проекты"},
        {&other, TFilterProjectsByUser::CollobrateProjects, "Орлов Пётр, проекты с участием"},
        {&other, TFilterProjectsByUser::SubordinateProjects, "Орлов Пётр, проекты у подчиненных"},
    };
    for (const TCase &c : cases) {
        filters->SetUser(c.User);
        filters->SetFilterByUser(c.By);
        EXPECT_EQ(Chips(filters), QStringList{QString::fromUtf8(c.Chip)}) << c.Chip;
    }
    filters->SetFilterByUser(TFilterProjectsByUser::None);
    EXPECT_TRUE(Chips(filters).isEmpty());
}

TEST_F(ProjectsFiltersTest, PickingAClientCompanyEmptiesTheContactPersonAndThePersonPickerKeepsToTheCompany)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    // A contact person card hands its person in.
    TClientPeople person;
    person.SetId(FPeople.back());
    person.SetLastName(QStringLiteral("Титов"));
    person.SetFirstName(QStringLiteral("Анна"));
    filters->SetClientPeople(&person);
    EXPECT_EQ(filters->EditFilterClientPeoples->text(), QStringLiteral("Титов Анна"));
    QLineEdit *typed = view->GetColumnHeaderEdit(QStringLiteral("client_structure"));
    ASSERT_NE(typed, nullptr);
    typed->setText(QStringLiteral("Аль"));

    QStringList rows;
    ASSERT_TRUE(PickItem<TFormClientCompaniesFind>(filters->ButtonFilterClientCompanies, FCompanies[0], &rows));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Альфа Девелопмент, ООО Альфа"),
                                 QStringLiteral("Бета Логистик, АО Бета Логистик"), QStringLiteral("Гамма")}));
    EXPECT_EQ(filters->FilterClientCompanies(), QString::number(FCompanies[0]));
    EXPECT_EQ(filters->EditFilterClientCompanies->text(), QStringLiteral("Альфа Девелопмент, ООО Альфа"));
    EXPECT_EQ(filters->FilterClientPeoples(), QString());
    EXPECT_EQ(filters->EditFilterClientPeoples->text(), QStringLiteral("Все"));
    EXPECT_EQ(typed->text(), QString()) << "the typed client filter went with the person";
    Settle();
    QUrlQuery query = view->Query();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_company")), QString::number(FCompanies[0]));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_client_person")));

    // The person picker offers only that company's people; picking one keeps the company.
    ASSERT_TRUE(PickItem<TFormClientPeoplesFind>(filters->ButtonFilterClientPeoples, FPeople[1], &rows));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Орлов Анна"), QStringLiteral("Зайцева Анна")}));
    const auto pickerLists = FService.Requests("GET", "/client_people");
    ASSERT_FALSE(pickerLists.empty());
    EXPECT_EQ(pickerLists.back().Param("filter_client_company"), std::to_string(FCompanies[0]));
    EXPECT_EQ(pickerLists.back().Param("filter_client_system"), std::to_string(FiltersTenant));
    EXPECT_EQ(filters->EditFilterClientPeoples->text(), QStringLiteral("Зайцева Анна"));
    Settle();
    query = view->Query();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_company")), QString::number(FCompanies[0]));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_person")), QString::number(FPeople[1]));

    // An empty choice clears the company, and the person with it.
    ASSERT_TRUE(PickItem<TFormClientCompaniesFind>(filters->ButtonFilterClientCompanies, -1));
    EXPECT_EQ(filters->EditFilterClientCompanies->text(), QStringLiteral("Все"));
    EXPECT_EQ(filters->FilterClientPeoples(), QString());
}

TEST_F(ProjectsFiltersTest, HandedInClientsAndAFinanceIndicatorSeedTheirFilters)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    // A client request card hands in its company, then its person: the person wins.
    TClientCompany company;
    company.SetId(FCompanies[1]);
    company.SetClientStructure(QStringLiteral("Бета Логистик"));
    filters->SetClientCompany(&company);
    EXPECT_EQ(filters->FilterClientCompanies(), QString::number(FCompanies[1]));
    EXPECT_EQ(filters->EditFilterClientCompanies->text(), QStringLiteral("Бета Логистик"));
    TClientPeople person;
    person.SetId(FPeople[2]);
    person.SetLastName(QStringLiteral("Ким"));
    filters->SetClientPeople(&person);
    EXPECT_EQ(filters->FilterClientCompanies(), QString());
    EXPECT_EQ(filters->FilterClientPeoples(), QString::number(FPeople[2]));
    company.SetId(-1);
    filters->SetClientCompany(&company);
    EXPECT_EQ(filters->EditFilterClientCompanies->text(), QStringLiteral("Все"));

    TReportFinanceIndicator indicator;
    indicator.SetId(9);
    indicator.SetMonth(SafeEncodeDate(2024, 3, 1));
    indicator.SetStructureId(4);
    indicator.SetStructure(QStringLiteral("Корванта"));
    indicator.SetCompanyId(-1);
    filters->SetFilterCompanies(QStringLiteral("12"));
    filters->SetFinanceIndicator(&indicator);
    filters->SetFilterByFinanceIndicator(true);
    EXPECT_EQ(Chips(filters), QStringList{MonthYearToText(indicator.Month())});
    EXPECT_EQ(filters->FilterStructures(), QStringLiteral("4"));
    EXPECT_EQ(filters->EditFilterStructures->text(), QStringLiteral("Корванта"));
    EXPECT_EQ(filters->FilterCompanies(), QString()) << "no legal entity in the indicator empties that filter";
    view->RequestDataRetrieve();
    Settle();
    EXPECT_EQ(view->Query().queryItemValue(QStringLiteral("filter_finance_indicator_id")), QStringLiteral("9"));

    Click(filters->ButtonFilterFinanceIndicatorClose);
    EXPECT_TRUE(Chips(filters).isEmpty());
    EXPECT_EQ(filters->FilterStructures(), QStringLiteral("4")) << "closing the chip keeps what it set";
}

TEST_F(ProjectsFiltersTest, ClearingGoesBackToANewScreensFiltersButKeepsTheBoxes)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    const auto isFresh = [filters, this] {
        EXPECT_EQ(filters->EditFilterMode->text(), QStringLiteral("По дате старта"));
        EXPECT_EQ(filters->EditFilterStarted->text(), QString());
        EXPECT_EQ(std::trunc(filters->FilterFinished()), std::trunc(FNow));
        for (QLineEdit *edit : {filters->EditFilterStructures, filters->EditFilterCompanies,
                                filters->EditFilterClientCompanies, filters->EditFilterClientPeoples})
            EXPECT_EQ(edit->text(), QStringLiteral("Все")) << edit->objectName().toStdString();
        EXPECT_TRUE(Chips(filters).isEmpty());
    };
    isFresh();
    EXPECT_TRUE(filters->IsExtendedHide()) << "one row per project at first";

    filters->SetFilterMode(QStringLiteral("finished"));
    filters->SetFilterStarted(SafeEncodeDate(2024, 3, 1));
    filters->SetFilterStructures(QStringLiteral("4,5"));
    EXPECT_EQ(filters->EditFilterStructures->text(), QStringLiteral("Фильтр"));
    filters->SetFilterStatuses(QStringLiteral("paid"));
    filters->SetReportHash(QStringLiteral("abc"));
    filters->SetReportTitle(QStringLiteral("Отчёт по клиентам"));
    filters->SetFilterByReportHash(true);
    EXPECT_EQ(Chips(filters), QStringList{QStringLiteral("Отчёт по клиентам")});
    const int before = view->Changes;
    Click(filters->LabelIsSortByPlan); // a box's caption works the box
    EXPECT_EQ(view->Changes, before + 1) << "a sort box asks again";
    filters->CheckBoxIsExtendedHide->click();
    EXPECT_EQ(view->Changes, before + 1) << "the hide box only changes the display";
    view->SetSelectedPage(4);

    view->ClearFilters();
    isFresh();
    EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("status"))->text(), QStringLiteral("Все"));
    EXPECT_TRUE(filters->IsSortByPlan());
    EXPECT_FALSE(filters->IsExtendedHide());
    Settle();
    const QUrlQuery query = view->Query();
    EXPECT_EQ(view->SelectedPage(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_data_range")), QStringLiteral("start_date"));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_project_report_hash")));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_me_structure")));
}

TEST_F(ProjectsFiltersTest, TheModeDialogChoosesWhichDateThePeriodIsOf)
{
    auto *view = OpenList();
    TViewProjectsFilters *filters = view->Filters;
    view->SetSelectedPage(3);
    ASSERT_TRUE(InModal<TFormBaseSelect>([filters] { Click(filters->ButtonFilterMode); }, [](TFormBaseSelect &AForm) {
        const TSelectItems &items = AForm.View()->OrderedItems();
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items.value(0).IsSelected);
        Click(AForm.View()->MarkAt(1));
        Click(AForm.View()->ButtonOk);
        AForm.TimerTasksTimer();
    }));
    EXPECT_EQ(filters->FilterMode(), QStringLiteral("finished"));
    EXPECT_EQ(filters->EditFilterMode->text(), QStringLiteral("По дате завершения"));
    Settle();
    const QUrlQuery query = view->Query();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_data_range")), QStringLiteral("end_date"));
    EXPECT_EQ(view->SelectedPage(), 1);
}

} // namespace
