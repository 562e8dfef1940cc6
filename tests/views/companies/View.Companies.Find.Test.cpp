// The company picker on the stand-in: the caller's tenant, the search by
// name, the choice handed back by the form.
#include "fake_service/FakeService.Companies.h"
#include "fake_service/FakeService.TypeDicts.h"
#include "forms/companies/Form.Companies.Find.h"
#include "platform/Platform.Grid.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "views/companies/View.Companies.Find.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class CompaniesPickerTest : public ScreenFixture
{
protected:
    CompaniesPickerTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        AddFakeTypeDicts(FService);
        AddFakeCompanies(FService);
        SeedFakeCompanies(FService, 12);
        SeedFakeCompanies(FService, 13);
    }
};

TEST_F(CompaniesPickerTest, SearchesTheTenantsVisibleCompaniesByName)
{
    TCompaniesFindOptions options;
    options.FFilter.SetClientSystemId(12);
    options.FFilter.SetIsSortAsc(false); // the picker's own order wins
    auto *picker = OpenPicker<TViewCompaniesFind>([&](TViewCompaniesFind *AView) { AView->SetOptions(&options); });
    Settle();
    auto sent = FService.Requests("GET", "/companies");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].QueryString,
              "filter_client_system_id=12&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC");
    // The hidden one is not offered.
    EXPECT_EQ(picker->GetItemsCount(), 3);

    for (const QChar key : QStringLiteral(" Корванта ")) {
        QTest::sendKeyEvent(QTest::Press, picker->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, picker->EditFilter, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
    Step(1.1);
    Settle();
    sent = FService.Requests("GET", "/companies");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Param("filter_name"), "Корванта");
    ASSERT_EQ(picker->GetItemsCount(), 2);
    EXPECT_EQ(picker->GetItemTitle(0), QStringLiteral("ООО Корванта"));
    EXPECT_EQ(picker->GetItemTitle(1), QStringLiteral("ООО Корванта Финанс"));
    const std::int64_t id = picker->GetItemId(1);
    EXPECT_EQ(picker->AddItemToSelected(std::int64_t(999)), -5);
    EXPECT_EQ(picker->AddItemToSelected(id), 0);
    EXPECT_EQ(picker->AddItemToSelected(id), -3);
}

TEST_F(CompaniesPickerTest, TheShortFormHandsTheChoiceBack)
{
    TFormCompaniesFind form(nullptr, &FBroker);
    TCompany none; // no id: nothing preselected
    std::int64_t second = -1;
    const bool isOk = RunModal<TFormCompaniesFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите юр.лицо:"), 13, &none); },
        [&](TFormCompaniesFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
            EXPECT_EQ(AOpen.windowTitle(), QStringLiteral("Выбор"));
            EXPECT_EQ(AOpen.View()->GetSelectedCount(), 0);
            AOpen.View()->GridItems->ClickCellControl(0, 2);
            second = AOpen.View()->GetItemId(1);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), second);
    EXPECT_EQ(form.SelectedItem()->ClientSystemId(), 13);
    EXPECT_EQ(form.SelectedItem()->TypeTaxation().Title(), QStringLiteral("УСН 6%"));

    // With the empty choice allowed, OK without a company is a confirmed "none".
    TFormCompaniesFind empty(nullptr, &FBroker);
    EXPECT_TRUE(RunModal<TFormCompaniesFind>(
        empty, [&] { return empty.StartModal(QStringLiteral("Выберите юр.лицо:"), true, 12, &none); },
        [&](TFormCompaniesFind &AOpen) {
            ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 0; });
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        }));
    EXPECT_EQ(empty.SelectedItem(), nullptr);
}

} // namespace
