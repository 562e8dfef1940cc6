// The motivation type card on the stand-in: what it loads and when, the
// percent modes and the sections as a user clicks them, what a save sends
// (and that a second save replaces the settings record the first one made),
// the director's-bonus cards, the edit right and the failures.
#include "fake_service/FakeService.Companies.h"
#include "fake_service/FakeService.MotivationTypes.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Structures.h"
#include "forms/companies/Form.Companies.Find.h"
#include "forms/structure/Form.Structures.Find.h"
#include "models/auth/Model.Auth.h"
#include "models/motivation/Model.TypeMotivation.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/GridCellTyping.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "views/motivation/View.TypeMotivation.Grids.h"
#include "views/motivation/View.TypeMotivation.h"
#include "views/base/View.Registrations.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using G = TTypeMotivationComponentsGrid;

class TypeMotivationCardTest : public ScreenFixture
{
protected:
    TypeMotivationCardTest() : FTypes(AddFakeMotivationTypes(FService))
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("type_motivations"), TRoleGroup::Administration);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"type_motivations","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[{"name":"type_motivations","standart":false,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
        FTypeId = FService.AddRecord("/type_motivations", R"({"client_system_id":1,"name":"Менеджеры","visible":true})");
    }
    ~TypeMotivationCardTest() override { TRoleRightsManager::Free(); }

    // The types list as the window knows it.
    RViewBase ListClass() const { return FViews->Find(QStringLiteral("TViewTypeMotivations"))->Class; }

    // The card opened on a type (id and tenant only) from APrevView, settled.
    TViewTypeMotivation *OpenType(std::int64_t AId, RViewBase APrevView = nullptr, const TTypeMotivation *AType = nullptr)
    {
        TTypeMotivation type;
        if (AType)
            type.Assign(AType);
        type.SetId(AId);
        type.SetClientSystemId(1);
        auto *view = Open<TViewTypeMotivation>(
            APrevView, [&type](TViewTypeMotivation *AView) { AView->SetTypeMotivation(&type); });
        Settle();
        return view;
    }
    // The settings object of the last save sent as AMethod.
    QJsonObject LastSetup(const char *AMethod) const
    {
        const auto sent = FService.Requests(AMethod, AMethod == std::string("PUT") ? "/setup_motivations/*"
                                                                                    : "/setup_motivations");
        if (sent.empty())
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(sent.back().Body))
            .object()
            .value("setup_motivation")
            .toObject();
    }
    static QJsonObject Component(const QJsonObject &ASetup, const char *AName)
    {
        for (const QJsonValue &item : ASetup["data"].toObject()["type_motivations"].toArray())
            if (item.toObject()["name"].toString() == QLatin1StringView(AName))
                return item.toObject();
        return {};
    }
    static QList<double> ScaleValues(const QJsonObject &ASetup, const char *AKey)
    {
        QList<double> values;
        for (const QJsonValue &item : ASetup["data"].toObject()[QLatin1StringView(AKey)].toArray())
            values << item.toObject()["percent_settlement_bonus"].toDouble();
        return values;
    }
    static void Type(TTypeMotivationGrid *AGrid, int ACol, int ARow, const QString &AText)
    {
        ASSERT_TRUE(AGrid->EditCell(ACol, ARow)) << ACol << "," << ARow;
        TypeIntoEditor(AGrid, AText);
        // The delegate commits and closes on the next turn of the event loop.
        QApplication::processEvents();
    }
    // Acts on the picker form of TForm once it is up (closed after 5 s if left open).
    template <class TForm>
    void WhenOpen(const std::function<void(TForm &)> &AUser)
    {
        WhenModalOpen<TForm>(AUser);
    }
    // Chooses the row with AId in the open picker and confirms.
    template <class TForm>
    void PickInForm(TForm &AForm, std::int64_t AId)
    {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
        for (int i = 0; i < AForm.View()->GetItemsCount(); ++i)
            if (AForm.View()->GetItemId(i) == AId)
                AForm.View()->GridItems->ClickCellControl(0, TGrid::FixedRows + i);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    }
    static QStringList CardTitles(const TViewTypeMotivation *AView)
    {
        QStringList titles;
        for (const auto &card : AView->LeaderBonusCards())
            titles << card.LabelTitle->text();
        return titles;
    }

    std::shared_ptr<TViewRegistrations> FViews = TViewRegistrations::Production();
    FakeMotivationTypes FTypes;
    std::int64_t FTypeId = -1;
};

TEST_F(TypeMotivationCardTest, OpenedByIdItLoadsTheTypeAfterTheRoleFromTheListItShowsWhatTheListFetched)
{
    FTypes.AddSetup(FTypeId, R"({"structures":[{"id":4,"name":"Отдел продаж"}],"companies":[],
        "data":{"type_motivations":[{"name":"percent_project_profit_of_implemented_project","fixed_precent":true,
        "precent":7.5,"customizable_leader_project":false,"float_project_type_size_profit":true,
        "customer_satisfaction":true,"project_completion_deadlines":false}],
        "percent_customer_satisfaction":[{"percent":"30","percent_settlement_bonus":80}],"monthly_kpi":true,
        "headhunt_and_implementation_project":true}})");
    auto *view = OpenType(FTypeId);
    EXPECT_EQ(Sent("GET", "/roles/*").size(), 1);
    EXPECT_EQ(Sent("GET", "/type_motivations/*"), QStringList{QStringLiteral("GET /type_motivations/%1").arg(FTypeId)});
    EXPECT_EQ(view->LabelHeaderValue->text(), QStringLiteral(" \"Менеджеры\""));
    // As loaded: both modes of row 1 stay ticked.
    EXPECT_TRUE(view->GridData1->IsBoxChecked(G::ColumnFixed, 1));
    EXPECT_TRUE(view->GridData1->IsBoxChecked(G::ColumnFloat, 1));
    EXPECT_EQ(view->GridData1->Cells(G::ColumnPercent, 1), QStringLiteral("7.5"));
    EXPECT_EQ(view->GridData1->Cells(G::ColumnPercent, 2), QStringLiteral("0"));
    EXPECT_TRUE(view->GridData1->IsBoxChecked(G::ColumnFixed, 12));
    EXPECT_EQ(view->GridData2->Cells(3, 1), QStringLiteral("80"));
    EXPECT_TRUE(view->CheckBoxDisableComplexBonus->isChecked());
    EXPECT_EQ(CardTitles(view), QStringList{QStringLiteral("Отдел продаж")});
    EXPECT_TRUE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid2));
    EXPECT_FALSE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid3));

    // The list hands its fetched type over: no second fetch.
    TTypeMotivation fetched;
    fetched.SetTitle(QStringLiteral("Из списка"));
    auto *again = OpenType(FTypeId, ListClass(), &fetched);
    EXPECT_EQ(Sent("GET", "/type_motivations/*").size(), 1);
    EXPECT_EQ(again->LabelHeaderValue->text(), QStringLiteral(" \"Из списка\""));
    EXPECT_TRUE(again->ButtonSave->isEnabled());
}

TEST_F(TypeMotivationCardTest, ACardWithoutATypeFetchesAndSavesNothing)
{
    auto *view = OpenType(-1);
    EXPECT_EQ(Sent("GET", "/roles/*").size(), 1);
    EXPECT_TRUE(Sent("GET", "/type_motivations*").isEmpty());
    EXPECT_FALSE(view->ButtonSave->isEnabled());
    view->ButtonSaveClick();
    Settle();
    EXPECT_TRUE(Sent("POST", "/setup_motivations").isEmpty());
    EXPECT_TRUE(Sent("PUT", "/setup_motivations/*").isEmpty());
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(TypeMotivationCardTest, PercentModesAndSectionsFollowTheClicks)
{
    TTypeMotivation loaded;
    for (TTypeMotivationPart part : {TTypeMotivationPart::TM1, TTypeMotivationPart::TM2}) {
        TTypeMotivationComponent both;
        both.IsLeaderPercent = true;
        both.IsFloatPercent = true;
        loaded.SetComponent(part, both);
    }
    auto *view = OpenType(FTypeId, ListClass(), &loaded);
    G *grid = view->GridData1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, G::ColumnFixed)).center());
    EXPECT_TRUE(grid->IsBoxChecked(G::ColumnFixed, 1));
    EXPECT_FALSE(grid->IsBoxChecked(G::ColumnLeader, 1));
    EXPECT_FALSE(grid->IsBoxChecked(G::ColumnFloat, 1));
    EXPECT_TRUE(grid->IsBoxChecked(G::ColumnLeader, 2) && grid->IsBoxChecked(G::ColumnFloat, 2)) << "row 2 untouched";

    for (int row : {9, 10, 11})
        grid->ClickCellControl(G::ColumnSatisfaction, row);
    EXPECT_FALSE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid2)) << "the director's actual shares alone";
    EXPECT_TRUE(TViewTypeMotivation::IsSectionShown(view->LayoutLeaderBonus));
    grid->ClickCellControl(G::ColumnSatisfaction, 8);
    EXPECT_TRUE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid2));

    // The tenure scale opens from rows 3-6, keeps its values collapsed, and saves them.
    EXPECT_FALSE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid4));
    grid->ClickCellControl(G::ColumnDeadline, 5);
    ASSERT_TRUE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid4));
    QApplication::processEvents();
    Type(view->GridData4, 10, 1, QStringLiteral("45"));
    grid->ClickCellControl(G::ColumnDeadline, 5);
    EXPECT_FALSE(TViewTypeMotivation::IsSectionShown(view->LayoutGrid4));
    QApplication::processEvents();
    EXPECT_EQ(view->LayoutGrid4->height(), 2);
    view->ButtonSaveClick();
    Settle();
    const QJsonObject setup = LastSetup("POST");
    EXPECT_EQ(ScaleValues(setup, "customer_acquisition").value(9), 45);
    EXPECT_EQ(Component(setup, "percent_project_profit_of_implemented_project")["fixed_precent"].toBool(), true);
    EXPECT_EQ(Component(setup, "percent_project_profit_of_implemented_project")["float_project_type_size_profit"]
                  .toBool(),
              false);
}

TEST_F(TypeMotivationCardTest, SavesWhatWasTypedAndASecondSaveReplacesTheNewRecord)
{
    auto *view = OpenType(FTypeId);
    ASSERT_EQ(view->TypeMotivation().ExtendedId(), -1) << "the type has no settings yet";
    Type(view->GridData1, G::ColumnPercent, 1, QStringLiteral("12,5"));
    Type(view->GridData1, G::ColumnPercent, 2, QStringLiteral("12,5,0"));
    Type(view->GridData1, G::ColumnPercent, 3, QString());
    // Still open while Save is pressed: the typing counts.
    ASSERT_TRUE(view->GridData1->EditCell(G::ColumnPercent, 4));
    auto *editor = qobject_cast<QLineEdit *>(view->GridData1->CellEditor());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("-5"));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Тип мотивации успешно сохранен.")});
    ASSERT_EQ(Sent("POST", "/setup_motivations").size(), 1);
    QJsonObject setup = LastSetup("POST");
    EXPECT_EQ(setup["type_motivation_id"].toInteger(), FTypeId);
    EXPECT_EQ(Component(setup, "percent_project_profit_of_implemented_project")["precent"].toDouble(), 12.5);
    EXPECT_EQ(Component(setup, "percent_clear_profit_of_implemented_project")["precent"].toDouble(), -1);
    EXPECT_EQ(Component(setup, "percent_planned_project_profit_of_attracted_client")["precent"].toDouble(), -1);
    EXPECT_EQ(Component(setup, "percent_fact_project_profit_of_attracted_client")["precent"].toDouble(), -5);
    EXPECT_EQ(view->GridData1->Cells(G::ColumnPercent, 1), QStringLiteral("12,5")) << "the controls stay as typed";

    const std::optional<std::string> stored = FTypes.Setup(FTypeId);
    ASSERT_TRUE(stored.has_value());
    const std::int64_t setupId = QJsonDocument::fromJson(QByteArray::fromStdString(*stored)).object()["id"].toInteger();
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Sent("POST", "/setup_motivations").size(), 1);
    EXPECT_EQ(Sent("PUT", "/setup_motivations/*"), QStringList{QStringLiteral("PUT /setup_motivations/%1").arg(setupId)});
    EXPECT_EQ(FHost.Popups.size(), 2);

    // The next load shows the empties and the negatives as empty cells.
    auto *reloaded = OpenType(FTypeId);
    EXPECT_EQ(reloaded->GridData1->Cells(G::ColumnPercent, 1), QStringLiteral("12.5"));
    EXPECT_EQ(reloaded->GridData1->Cells(G::ColumnPercent, 2), QString());
    EXPECT_EQ(reloaded->GridData1->Cells(G::ColumnPercent, 4), QString());
}

TEST_F(TypeMotivationCardTest, DirectorsBonusCardsAreAddedOnceRemovedLaterAndSavedInOrder)
{
    AddFakeStructures(FService);
    AddFakeCompanies(FService);
    const std::int64_t sales = FService.AddRecord("/structures", R"({"client_system_id":1,"name":"Отдел продаж","visible":true})");
    const std::int64_t firm =
        FService.AddRecord("/companies", R"({"client_system_id":1,"name":"ООО Корванта","visible":true})");
    auto *view = OpenType(FTypeId);
    view->GridData1->ClickCellControl(G::ColumnFixed, 8);
    ASSERT_TRUE(TViewTypeMotivation::IsSectionShown(view->LayoutLeaderBonus));

    for (int round = 0; round < 2; ++round) {
        WhenOpen<TFormStructuresFind>([this, sales](TFormStructuresFind &AForm) { PickInForm(AForm, sales); });
        QTest::mouseClick(view->ButtonStructureAdd, Qt::LeftButton);
    }
    EXPECT_EQ(CardTitles(view), QStringList{QStringLiteral("Отдел продаж")}) << "the same structure once";
    WhenOpen<TFormCompaniesFind>([this, firm](TFormCompaniesFind &AForm) { PickInForm(AForm, firm); });
    QTest::mouseClick(view->ButtonCompanyAdd, Qt::LeftButton);
    WhenOpen<TFormCompaniesFind>([](TFormCompaniesFind &AForm) { AForm.reject(); });
    QTest::mouseClick(view->ButtonCompanyAdd, Qt::LeftButton);
    ASSERT_EQ(CardTitles(view), (QStringList{QStringLiteral("Отдел продаж"), QStringLiteral("ООО Корванта")}));

    // The close button still runs its click: the card goes a moment later.
    QTest::mouseClick(view->LeaderBonusCards().front().ButtonClose, Qt::LeftButton);
    EXPECT_EQ(view->LeaderBonusCards().size(), 2u);
    QTRY_COMPARE_WITH_TIMEOUT(view->LeaderBonusCards().size(), std::size_t(1), 2000);
    view->ButtonSaveClick();
    Settle();
    const QJsonObject setup = LastSetup("POST");
    EXPECT_TRUE(setup["structures"].toArray().isEmpty());
    ASSERT_EQ(setup["companies"].toArray().size(), 1);
    EXPECT_EQ(setup["companies"].toArray()[0].toObject()["id"].toInteger(), firm);
    EXPECT_EQ(setup["companies"].toArray()[0].toObject()["name"].toString(), QStringLiteral("ООО Корванта"));
}

TEST_F(TypeMotivationCardTest, WithoutTheRightEverythingShowsAndNothingChanges)
{
    FBroker.Auth().User().SetRoleId(16);
    TTypeMotivation loaded;
    loaded.Structures().Add(4, QStringLiteral("Отдел продаж"));
    auto *view = OpenType(FTypeId, ListClass(), &loaded);
    view->GridData1->ClickCellControl(G::ColumnFixed, 1);
    EXPECT_FALSE(view->GridData1->IsBoxChecked(G::ColumnFixed, 1));
    EXPECT_FALSE(view->GridData1->EditCell(G::ColumnPercent, 1));
    EXPECT_FALSE(view->GridData2->EditCell(1, 1));
    for (QWidget *control : std::initializer_list<QWidget *>{
             view->ButtonSave, view->ButtonStructureAdd, view->ButtonCompanyAdd, view->CheckBoxDisableComplexBonus,
             view->LeaderBonusCards().front().ButtonClose})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    view->ButtonSaveClick();
    Settle();
    EXPECT_TRUE(Sent("POST", "/setup_motivations").isEmpty());
}

TEST_F(TypeMotivationCardTest, RefusalsAreNamedAndTheTypingStays)
{
    // Without its role the card is read-only, and still loads the type.
    FService.AddFault("GET", "/roles/*", FakeFault::Refuse(500), 1);
    FService.AddFault("GET", "/type_motivations/*", FakeFault::Refuse(403), 1);
    auto *view = OpenType(FTypeId);
    EXPECT_EQ(FHost.Popups, (QStringList{QStringLiteral("Не удалось получить роль пользователя (номер ошибки 500)."),
                                         QStringLiteral("Не удается загрузить тип мотивации (нет прав доступа).")}));
    EXPECT_FALSE(view->ButtonSave->isEnabled());

    view = OpenType(FTypeId);
    ASSERT_TRUE(view->ButtonSave->isEnabled());
    FService.AddFault("POST", "/setup_motivations", FakeFault::Refuse(500), 1);
    Type(view->GridData1, G::ColumnPercent, 1, QStringLiteral("9"));
    view->ButtonSaveClick();
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается сохранить тип мотивации (номер ошибки 500)."));
    EXPECT_EQ(view->GridData1->Cells(G::ColumnPercent, 1), QStringLiteral("9"));
    EXPECT_TRUE(view->ButtonSave->isEnabled()) << "the save can be repeated";
}

TEST_F(TypeMotivationCardTest, ColumnWidthsAreKeptAsTextUnderTheirKeys)
{
    auto *view = OpenType(FTypeId);
    const TJsonValue config = view->JsonConfig();
    const TJsonValue *values = config.Find(u"Config");
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->Count(), 40);
    EXPECT_EQ(values->Find(u"G1_TypeWidth")->Text(), QStringLiteral("200"));
    EXPECT_EQ(values->Find(u"G2_100PercentsWidth")->Text(), QStringLiteral("50"));
    EXPECT_EQ(values->Find(u"G3_1Month")->Text(), QStringLiteral("50"));
    EXPECT_EQ(values->Find(u"G4_60Months")->Text(), QStringLiteral("50"));
    view->SetConfig(QStringLiteral(R"({"Config":{"G3_2Months":"64","G4_PeriodWidth":230}})"));
    EXPECT_EQ(view->GridData3->ChosenWidth(2), 64);
    EXPECT_EQ(view->GridData4->ChosenWidth(0), 230);
    EXPECT_EQ(view->GridData3->ChosenWidth(3), 50);
}

} // namespace
