// The tenant picker against the stand-in's demo tenants: what it asks for in
// either mode, the tenant/template switch, row texts and the choice its form
// hands back.
#include "fake_service/FakeService.ClientSystems.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ClientSystemsFindTest : public ScreenFixture
{
protected:
    ClientSystemsFindTest()
    {
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
    }
    static QStringList Rows(const TViewBaseFind *AView)
    {
        QStringList rows;
        for (const TViewBaseFind::TGridRow &row : AView->GridRows())
            rows << row.LabelTitle->text();
        return rows;
    }
    std::vector<FakeJournalEntry> Received(const char *APath)
    {
        RunQueued();
        return FService.Requests("GET", APath);
    }
};

} // namespace

TEST_F(ClientSystemsFindTest, ListsVisibleTenantsByNameAndSwitchesToTemplates)
{
    auto *view = OpenPicker<TViewClientSystemsFind>([](TViewClientSystemsFind *AView) {
        // The caller's sort and visibility give way; its other values stay.
        TFilterClientSystems filter;
        filter.SetVisible(false);
        filter.SetIsSortByTitle(false);
        filter.SetIsSortByNumber(true);
        filter.SetIsSortAsc(false);
        AView->SetFilter(&filter);
    });
    Settle();
    auto sent = Received("/client_systems");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("filter_visible"), "true");
    EXPECT_EQ(sent[0].Param("filter_template"), "false");
    EXPECT_EQ(sent[0].Param("sort_direction"), "ASC");
    EXPECT_NE(sent[0].QueryString.find("order_by=name"), std::string::npos) << sent[0].QueryString;
    EXPECT_EQ(Rows(view), (QStringList{QStringLiteral("Демо"), QStringLiteral("Демо, филиал")}));
    EXPECT_TRUE(view->LayoutGridHeaderRight->isVisibleTo(view));
    EXPECT_GE(view->LayoutGridHeaderRight->width(),
              view->CheckBoxIsTemplate->sizeHint().width() + view->LabelIsTemplate->sizeHint().width())
        << "the switch and its caption fit";

    // Blanks around the search are not sent.
    QTest::keyClicks(view->EditGridHeaderFilter, QStringLiteral("  x "));
    Step(1.1);
    sent = Received("/client_systems");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Param("filter_name"), "x");
    view->EditGridHeaderFilter->clear();
    Step(1.1);
    Settle();

    QTest::mouseClick(view->CheckBoxIsTemplate, Qt::LeftButton);
    EXPECT_EQ(view->LabelTitle->text(), QStringLiteral("Выберите шаблон ERP:"));
    const std::size_t before = Received("/client_systems").size();
    Step(0.5);
    EXPECT_EQ(Received("/client_systems").size(), before) << "the switch waits like typing";
    Step(0.6);
    Settle();
    sent = Received("/client_systems");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().Param("filter_template"), "true");
    EXPECT_EQ(sent.back().Param("page"), "1");
    EXPECT_EQ(Rows(view), QStringList{QStringLiteral("Шаблон: торговля, Россия")}) << "a template names its country";

    QTest::mouseClick(view->CheckBoxIsTemplate, Qt::LeftButton);
    EXPECT_EQ(view->LabelTitle->text(), QStringLiteral("Выберите клиента ERP:"));
}

TEST_F(ClientSystemsFindTest, SignUpModeHidesTheSwitchAndListsTheTemplatesOfTheCountry)
{
    auto *view = OpenPicker<TViewClientSystemsFind>([](TViewClientSystemsFind *AView) {
        TFilterClientSystems filter;
        filter.SetIsTemplate(true);
        filter.SetIsRegistration(true);
        filter.SetCountryId(1);
        AView->SetFilter(&filter);
        AView->SetIsRegistration(true);
    });
    Settle();
    EXPECT_FALSE(view->LayoutGridHeaderRight->isVisibleTo(view));
    EXPECT_TRUE(view->CheckBoxIsTemplate->isChecked()) << "the box follows the caller's filter";
    const auto sent = Received("/sign_up/client_system_templates");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("filter_country_id"), "1");
    EXPECT_EQ(sent[0].Param("filter_template"), "true");
    EXPECT_EQ(Rows(view), QStringList{QStringLiteral("Шаблон: торговля, Россия")});
}

TEST_F(ClientSystemsFindTest, FormHandsBackTheChosenTenantAndEscapeChoosesNothing)
{
    TFormClientSystemsFind form(nullptr, &FBroker);
    TFilterClientSystems filter;
    TClientSystem current;
    current.SetId(1);
    current.SetTitle(QStringLiteral("Демо"));
    const auto start = [&] { return form.StartModal(QStringLiteral("Выберите клиента ERP:"), &filter, &current, false); };
    const auto served = [this](TFormClientSystemsFind &AOpen) {
        return QTest::qWaitFor(
            [&] {
                RunQueued();
                return AOpen.View()->GetItemsCount() > 1;
            },
            4000);
    };

    const bool isOk = RunModal<TFormClientSystemsFind>(form, start, [&](TFormClientSystemsFind &AOpen) {
        ASSERT_TRUE(served(AOpen));
        QTest::qWait(100);
        EXPECT_EQ(AOpen.View()->GetSelectedItemId(), 1) << "the current tenant comes chosen";
        QTest::mouseClick(AOpen.View()->GridRows().at(1).RectangleTitle, Qt::LeftButton);
        QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(isOk);
    ASSERT_NE(form.SelectedClientSystem(), nullptr);
    EXPECT_EQ(form.SelectedClientSystem()->Id(), 2);
    EXPECT_EQ(form.SelectedClientSystem()->Title(), QStringLiteral("Демо, филиал"));

    const bool isEscapeOk = RunModal<TFormClientSystemsFind>(form, start, [&](TFormClientSystemsFind &AOpen) {
        ASSERT_TRUE(served(AOpen));
        QTest::keyClick(&AOpen, Qt::Key_Escape);
    });
    EXPECT_FALSE(isEscapeOk);
}

TEST(ClientSystemsFindRegistrationTest, ThePickerIsKnownToTheFactoryButIsNoScreen)
{
    const auto table = TViewRegistrations::Production();
    EXPECT_NE(TViewFactory::GetClass(QStringLiteral("TViewClientSystemsFind")), nullptr);
    EXPECT_EQ(table->Find(QStringLiteral("TViewClientSystemsFind")), nullptr);
}
