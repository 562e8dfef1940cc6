// The request kind picker on the stand-in: the query of a group, the kinds
// listed (one without a code left out), the preselection and the choice by
// kind code.
#include "controllers/request/Controller.Request.Group.h"
#include "fake_service/FakeService.RequestGroups.h"
#include "forms/request/Form.Request.Group.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RequestGroupPickerTest : public ScreenFixture
{
protected:
    RequestGroupPickerTest()
    {
        AddFakeRequestGroups(FService);
        FBroker.SetLocale(QStringLiteral("ru"));
    }
};

TEST_F(RequestGroupPickerTest, ListsTheGroupsKindsAndHandsBackThePickedCode)
{
    TFilterRequestGroup filter;
    filter.SetClientSystemId(7);
    filter.SetGroupType(TRequestGroupType::Motivation);
    TRequestGroupItem current;
    current.SetRequestType(QStringLiteral("MOTIVATION_FINE"));
    TFormRequestGroup form(nullptr, &FBroker);
    const auto start = [&] { return form.StartModal(QStringLiteral("Выберите тип заявки:"), &filter, &current); };
    const bool isOk = RunModal<TFormRequestGroup>(form, start, [&](TFormRequestGroup &AOpen) {
        ASSERT_TRUE(ServeUntil([&] { return AOpen.View()->GetItemsCount() > 0; }));
        QTest::qWait(50);
        TViewRequestGroup *view = AOpen.View();
        EXPECT_EQ(view->LabelTitle->text(), "Выберите тип заявки:");
        const QStringList rows = PickerRows(view);
        EXPECT_EQ(rows, QStringList({"Денежная премия", "Благодарность", "Штраф"}));
        EXPECT_EQ(view->GridRows().at(0).LabelTitle->textFormat(), Qt::PlainText) << "names are never markup";
        // Preselected by its code, whatever the letter case.
        ASSERT_NE(view->SelectedItem(), nullptr);
        EXPECT_EQ(view->SelectedItem()->Title(), "Штраф");
        QTest::mouseClick(view->GridRows().at(int(rows.indexOf("Благодарность"))).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(view->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->RequestType(), "motivation_thanks");
    const auto sent = FService.Requests("GET", "/requests/kind_groups");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].QueryString, "locale=ru&client_system_id=7&filter_group=salary_motivation");
}

TEST_F(RequestGroupPickerTest, AKindNotInTheGroupSelectsNothing)
{
    TFilterRequestGroup filter;
    filter.SetGroupType(TRequestGroupType::Career);
    TRequestGroupItem current;
    current.SetRequestType(QStringLiteral("technical_support"));
    TFormRequestGroup form(nullptr, &FBroker);
    const auto start = [&] { return form.StartModal(QStringLiteral("Выберите тип заявки:"), &filter, &current); };
    RunModal<TFormRequestGroup>(form, start, [&](TFormRequestGroup &AOpen) {
        ASSERT_TRUE(ServeUntil([&] { return AOpen.View()->GetItemsCount() > 0; }));
        EXPECT_EQ(PickerRows(AOpen.View()), QStringList({"Изменение грейда", "Изменение оклада", "Увольнение"}));
        EXPECT_EQ(AOpen.View()->SelectedItem(), nullptr);
        AOpen.reject();
    });
    EXPECT_EQ(FService.Requests("GET", "/requests/kind_groups").at(0).QueryString,
              "locale=ru&client_system_id=&filter_group=career");
}

TEST(RequestGroupQuery, SendsTheTenantTheGroupAndATrimmedName)
{
    const struct
    {
        std::int64_t ClientSystemId;
        TRequestGroupType Group;
        const char *Title;
        const char *Query;
    } cases[] = {
        {-1, TRequestGroupType::Motivation, "   ", "&client_system_id=&filter_group=salary_motivation"},
        {7, TRequestGroupType::Unknow, "", "&client_system_id=7&filter_group="},
        {7, TRequestGroupType::Miss, " a b&c ", "&client_system_id=7&filter_group=vacation&filter_name=a%20b%26c"},
    };
    for (const auto &test : cases) {
        TFilterRequestGroup filter;
        filter.SetClientSystemId(test.ClientSystemId);
        filter.SetGroupType(test.Group);
        filter.SetTitle(QString::fromUtf8(test.Title));
        EXPECT_EQ(TRequestGroupEntity::Query(filter), QString::fromUtf8(test.Query));
    }
}

TEST(RequestGroupModel, ReadsKindsWithACodeAndFindsThemByCode)
{
    const TJsonValue data = TJsonValue::Parse(
        R"([{"kind":" dismiss ","name":" Увольнение "},{"kind":"","name":"Пустой"},{"name":"Без кода"},7])");
    TRequestGroup group;
    ASSERT_TRUE(TRequestGroupEntity::ReadListData(data, group));
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.GetItem(0).RequestType(), "dismiss");
    EXPECT_EQ(group.GetItem(0).Title(), "Увольнение");
    EXPECT_EQ(group.IndexOfByRequestType(QStringLiteral("DISMISS"), false), 0);
    EXPECT_EQ(TRequestGroup().IndexOfByRequestType(QStringLiteral("dismiss"), false), -5);

    EXPECT_EQ(TRequestGroupTypeHelper::Parse(QStringLiteral("CAREER")), TRequestGroupType::Career);
    EXPECT_EQ(TRequestGroupTypeHelper::Parse(QStringLiteral("sick_leave")), TRequestGroupType::Unknow);
    EXPECT_EQ(TRequestGroupTypeHelper::ToString(TRequestGroupType::Motivation), "salary_motivation");
}

} // namespace
