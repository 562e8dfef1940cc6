// The pickers of the work dictionaries against the stand-in: what they ask
// for (the grade picker's level or title search, the sign-up list of
// industries), the rows they show, and the choice they hand back, also when
// it is not on the page shown.
#include "fake_service/FakeService.WorkDicts.h"
#include "fake_service/FakeService.Products.h"
#include "forms/workdicts/Form.Products.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class WorkDictsFindTest : public ScreenFixture
{
protected:
    WorkDictsFindTest() { AddFakeWorkDicts(FService); }

    // The row texts of a first-generation picker.
    static QStringList Rows(const TViewBase *AView) { return PickerRows(AView); }
    // The query of the last list request under APath.
    QString LastQuery(const std::string &APath) const
    {
        const auto sent = FService.Requests("GET", APath);
        return sent.empty() ? QStringLiteral("(none)") : QString::fromStdString(sent.back().QueryString);
    }
    // Types AText into the picker's filter and lets the typing delay pass.
    void Search(TViewBaseFind *AView, const QString &AText)
    {
        AView->EditGridHeaderFilter->clear();
        for (const QChar key : AText) {
            QTest::sendKeyEvent(QTest::Press, AView->EditGridHeaderFilter, Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, AView->EditGridHeaderFilter, Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
        }
        Step(1.1);
        Settle();
    }
    void AddGrades(int ACount)
    {
        for (int i = 1; i <= ACount; ++i)
            FService.AddRecord("/grades", QStringLiteral(R"({"client_system_id":1,"visible":"true","lvl":%1,)"
                                                         R"("name":"Грейд %1"})")
                                              .arg(i)
                                              .toStdString());
    }

};

TEST_F(WorkDictsFindTest, TheGradePickerSearchesALevelOrATitle)
{
    SeedFakeWorkDicts(FService);
    auto *view = OpenPicker<TViewGradesFind>([](TViewGradesFind *AView) { AView->Filter().SetClientSystemId(1); });
    Settle();
    EXPECT_EQ(LastQuery("/grades").toStdString(),
              "filter_client_system=1&page=1&count=50&filter_visible=true&order_by=lvl&sort_direction=ASC");
    EXPECT_EQ(Rows(view), QStringList({"1 - Стажёр", "2 - Специалист", "3 - Ведущий специалист",
                                       "4 - Руководитель"}));

    const struct
    {
        const char *Typed;
        const char *Sent;
    } cases[] = {
        {" -3 ", "&filter_lvl=-3&filter_visible"},
        {"12", "&filter_lvl=12&filter_visible"},
        {"+7", "&filter_lvl=%2b7&filter_visible"},
        {"12a", "&filter_name=12a&filter_visible"},
        {"Грейд 2", "&filter_name=%D0%93%D1%80%D0%B5%D0%B9%D0%B4%202&filter_visible"},
        {"99999999999", "&filter_name=99999999999&filter_visible"},
        {"1-2", "&filter_name=1-2&filter_visible"},
    };
    for (const auto &c : cases) {
        Search(view, QString::fromUtf8(c.Typed));
        EXPECT_EQ(LastQuery("/grades").toStdString(),
                  std::string("filter_client_system=1&page=1&count=50") + c.Sent + "=true&order_by=lvl&sort_direction=ASC")
            << c.Typed;
    }
}

// The other pickers search a typed number as a title, ask for visible
// entries by title, and show one title a row.
TEST_F(WorkDictsFindTest, TheTitlePickersListVisibleEntriesByTitle)
{
    SeedFakeWorkDicts(FService);
    const std::string opening = "filter_client_system=1&page=1&count=50";
    const std::string byTitle = "&order_by=name&sort_direction=ASC";
    struct TCase
    {
        const char *Name;
        std::string Path;
        std::function<TViewBaseFind *()> Open;
        QStringList Rows;
        // The search before and after "12" was typed.
        std::string First;
        std::string Searched;
    } cases[] = {
        {"industries", "/industries",
         [this] {
             return OpenPicker<TViewIndustriesFind>([](auto *AView) { AView->Filter().SetClientSystemId(1); });
         },
         {"Строительство", "Розничная торговля", "Информационные технологии", "Логистика"},
         "&filter_visible=true", "&filter_name=12&filter_visible=true"},
        // The job list has the visible switch first.
        {"jobs", "/jobs",
         [this] { return OpenPicker<TViewJobsFind>([](auto *AView) { AView->Filter().SetClientSystemId(1); }); },
         {"Бухгалтер", "Сметчик", "Менеджер проектов"}, "&filter_visible=true",
         "&filter_visible=true&filter_name=12"},
        {"lead sources", "/leadsources",
         [this] {
             return OpenPicker<TViewLeadsourcesFind>([](auto *AView) { AView->Filter().SetClientSystemId(1); });
         },
         {"Сайт", "Рекомендация", "Выставка"}, "&filter_visible=true", "&filter_name=12&filter_visible=true"},
        {"lead ways", "/leadways",
         [this] {
             return OpenPicker<TViewLeadwaysFind>([](auto *AView) { AView->Filter().SetClientSystemId(1); });
         },
         {"Телефон", "Электронная почта", "Мессенджер"}, "&filter_visible=true",
         "&filter_name=12&filter_visible=true"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TViewBaseFind *view = c.Open();
        Settle();
        EXPECT_EQ(LastQuery(c.Path).toStdString(), opening + c.First + byTitle);
        EXPECT_EQ(Rows(view), c.Rows);
        Search(view, QStringLiteral("12"));
        EXPECT_EQ(LastQuery(c.Path).toStdString(), opening + c.Searched + byTitle);
    }
}

// In the new-tenant wizard the industry picker lists the sign-up industries
// of the country being registered, before anyone has signed in.
TEST_F(WorkDictsFindTest, TheIndustryPickerOfTheWizardListsTheCountrysIndustries)
{
    SeedFakeWorkDicts(FService);
    FService.AddRecord("/industries", R"({"client_system_id":1,"visible":"true","name":"Горное дело","country_id":2})");
    FService.SetRequireSession(true);
    auto *view = OpenPicker<TViewIndustriesFind>([](TViewIndustriesFind *AView) {
        AView->Filter().SetClientSystemId(-1);
        AView->Filter().SetRegistrationCountryId(2);
    });
    Settle();
    EXPECT_EQ(Sent("GET", "**"), QStringList{"GET /sign_up/industries"});
    EXPECT_EQ(LastQuery("/sign_up/industries").toStdString(),
              "page=1&count=50&country_id=2&filter_visible=true&order_by=name&sort_direction=ASC");
    EXPECT_EQ(Rows(view), QStringList{"Горное дело"});
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

// The choice is an id the picker keeps across pages; what it hands back is
// the record chosen, also when the page shown no longer holds it, and the
// record the caller preselected, also when it is on no page the user saw.
TEST_F(WorkDictsFindTest, TheChoiceSurvivesPagingAndIsHandedBackOffThePage)
{
    AddGrades(60);
    auto *view = OpenPicker<TViewGradesFind>([](TViewGradesFind *AView) { AView->Filter().SetClientSystemId(1); });
    Settle();
    ASSERT_EQ(view->GetItemsCount(), 50);
    view->ItemClick(view->GridRows().at(2).RectangleTitle);
    view->ButtonNextPageClick();
    Settle();
    EXPECT_EQ(LastQuery("/grades").left(48).toStdString(), "filter_client_system=1&page=2&count=50&filter_vi");
    ASSERT_EQ(Rows(view).value(0), "51 - Грейд 51");
    ASSERT_NE(view->SelectedGrade(), nullptr);
    EXPECT_EQ(view->SelectedGrade()->Title(), "Грейд 3");
    view->ButtonPrevPageClick();
    Settle();
    EXPECT_EQ(view->GetSelectedItemId(), view->GetItemId(2)) << "still chosen when its page is back";

    // Preselected on page 2, confirmed on page 1.
    TGrade current;
    current.SetId(55);
    current.SetLevel(55);
    current.SetTitle("Грейд 55");
    TFormGradesFind form(nullptr, &FBroker);
    const bool isOk = RunModal<TFormGradesFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите грейд:"), 1, &current); },
        [this](TFormGradesFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() == 50; }));
            EXPECT_EQ(AOpen.View()->GetCurrentPage(), 1);
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    ASSERT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), 55);
    EXPECT_EQ(TViewGradesFind::GradeTitle(*form.SelectedItem()), "55 - Грейд 55");
}

// A double click confirms its row; Escape chooses nothing; unselect and OK
// hand back nothing, but only where the caller allows an empty choice.
TEST_F(WorkDictsFindTest, TheFormHandsBackTheRowOrNothing)
{
    SeedFakeWorkDicts(FService);
    TFormLeadwaysFind form(nullptr, &FBroker);
    TLeadway current;
    current.SetId(2);
    const auto open = [&](bool AIsUnselect, const std::function<void(TFormLeadwaysFind &)> &AUser) {
        return RunModal<TFormLeadwaysFind>(
            form, [&] { return form.StartModal(QStringLiteral("Способ"), AIsUnselect, 1, &current); },
            [&](TFormLeadwaysFind &AOpen) {
                ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() == 3; }));
                AUser(AOpen);
            });
    };
    EXPECT_TRUE(open(false, [](TFormLeadwaysFind &AOpen) {
        QTest::mouseDClick(AOpen.View()->GridRows().at(2).RectangleTitle, Qt::LeftButton);
    }));
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Title(), "Мессенджер");

    EXPECT_FALSE(open(false, [](TFormLeadwaysFind &AOpen) { QTest::keyClick(&AOpen, Qt::Key_Escape); }));

    EXPECT_FALSE(open(false, [](TFormLeadwaysFind &AOpen) {
        QTest::mouseClick(AOpen.View()->ButtonUnselect, Qt::LeftButton);
        QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        EXPECT_TRUE(AOpen.isVisible()) << "no empty choice without the caller's leave";
        QTest::keyClick(&AOpen, Qt::Key_Escape);
    }));
    EXPECT_TRUE(open(true, [](TFormLeadwaysFind &AOpen) {
        QTest::mouseClick(AOpen.View()->ButtonUnselect, Qt::LeftButton);
        QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
    }));
    EXPECT_EQ(form.SelectedItem(), nullptr);
}

// A failed list drops the choice and says so; typing asks again.
TEST_F(WorkDictsFindTest, AFailedListDropsTheChoice)
{
    SeedFakeWorkDicts(FService);
    FService.AddFault("GET", "/jobs", FakeFault::Refuse(500), 1);
    auto *view = OpenPicker<TViewJobsFind>([](TViewJobsFind *AView) {
        TJob current;
        current.SetId(1);
        AView->SetSelectedItem(&current);
    });
    Settle();
    EXPECT_EQ(view->SelectedJob(), nullptr);
    EXPECT_EQ(FHost.Popups.size(), 1);
    Search(view, QStringLiteral("Бух"));
    EXPECT_EQ(Rows(view), QStringList{"Бухгалтер"});
}

// The product picker lists by title ascending whatever the caller's filter
// asks, and keeps the products chosen on one page while the user pages and
// searches; the single-choice overloads caption it "Выбор".
TEST_F(WorkDictsFindTest, TheProductPickerSortsByTitleAndKeepsTheChoiceAcrossPages)
{
    AddFakeProducts(FService);
    for (int i = 1; i <= 30; ++i)
        FService.AddRecord("/products", QStringLiteral(R"({"client_system_id":1,"visible":true,"name":"Продукт %1"})")
                                            .arg(i, 2, 10, QChar(u'0'))
                                            .toStdString());
    auto *view = OpenPicker<TViewProductsFind>([](TViewProductsFind *AView) {
        TProductsFindOptions options;
        options.FIsMultiSelect = true;
        options.FFilter.SetClientSystemId(1);
        options.FFilter.SetIsSortByTitle(false);
        options.FFilter.SetIsSortAsc(false);
        AView->SetOptions(&options);
    });
    view->SetItemsPerPage(10);
    view->StartListRetrieve(1, 10);
    Settle();
    const QString query = LastQuery("/products");
    EXPECT_TRUE(query.contains(QStringLiteral("order_by=name&sort_direction=ASC"))) << query.toStdString();
    ASSERT_EQ(view->GetItemsCount(), 10);

    const std::int64_t first = view->GetItemId(1);
    ASSERT_EQ(view->AddItemToSelected(first), 0);
    EXPECT_EQ(view->AddItemToSelected(first), -3);
    view->StartListRetrieve(2, 10);
    Settle();
    ASSERT_EQ(view->GetCurrentPage(), 2);
    EXPECT_EQ(view->AddItemToSelected(first), -5) << "not on the page shown";
    ASSERT_EQ(view->AddItemToSelected(view->GetItemId(0)), 0);
    EXPECT_TRUE(view->IsSelected(first));
    ASSERT_EQ(view->SelectedList().Count(), 2);
    EXPECT_EQ(view->SelectedList().GetItem(0).Title(), "Продукт 02");
    EXPECT_EQ(view->SelectedList().GetItem(1).Title(), "Продукт 11");
    EXPECT_EQ(view->DeleteItemFromSelected(99), -5);

    TProduct current;
    current.SetId(first);
    current.SetTitle("Продукт 02");
    TFormProductsFind form(nullptr, &FBroker);
    const bool isOk = RunModal<TFormProductsFind>(
        form, [&] { return form.StartModal(QStringLiteral("Выберите продукт:"), 1, &current); },
        [this](TFormProductsFind &AOpen) {
            ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 0; }));
            EXPECT_EQ(AOpen.windowTitle(), QStringLiteral("Выбор"));
            QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
        });
    ASSERT_TRUE(isOk);
    ASSERT_NE(form.SelectedItem(), nullptr);
    EXPECT_EQ(form.SelectedItem()->Id(), first);
    EXPECT_TRUE(LastQuery("/products").contains(QStringLiteral("order_by=name&sort_direction=ASC")));
}

TEST(WorkDictsFindRegistrationTest, PickersAreKnownToTheFactory)
{
    const auto table = TViewRegistrations::Production();
    ASSERT_NE(table, nullptr);
    for (const char *name :
         {"TViewGradesFind", "TViewIndustriesFind", "TViewJobsFind", "TViewLeadsourcesFind", "TViewLeadwaysFind",
          "TViewProductsFind"})
        EXPECT_NE(TViewFactory::GetClass(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
