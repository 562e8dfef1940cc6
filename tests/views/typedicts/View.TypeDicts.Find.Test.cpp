// The pickers of the type dictionaries against the stand-in: what each asks
// for (visible entries by title, whatever order the caller's filter or
// options name) and the rows it shows.
#include "fake_service/FakeService.TypeDicts.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "platform/Platform.Grid.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace {

class TypeDictsFindTest : public ScreenFixture
{
protected:
    TypeDictsFindTest()
    {
        AddFakeTypeDicts(FService);
        AddFakeWorkDicts(FService);
        for (const char *path : {"/type_properties", "/type_contracts", "/type_taxations", "/type_documents",
                                 "/type_expenses"})
            for (const char *name : {"Первый", "Второй"})
                FService.AddRecord(path, std::string(R"({"client_system_id":3,"visible":true,"country_id":5,"name":")") +
                                             name + "\"}");
    }

    static QStringList Rows(const TViewBase *AView) { return PickerRows(AView); }
};

TEST_F(TypeDictsFindTest, EachPickerAsksForItsListByTitle)
{
    struct TCase
    {
        const char *Name;
        std::function<TViewBase *()> Open;
        std::string Sent;
    } cases[] = {
        {"type properties",
         [this] {
             return OpenPicker<TViewTypePropertiesFind>([](auto *AView) { AView->Filter().SetClientSystemId(3); });
         },
         "/type_properties?filter_client_system=3&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC"},
        {"type properties, sign-up",
         [this] {
             return OpenPicker<TViewTypePropertiesFind>([](auto *AView) {
                 AView->Filter().SetRegistrationCountryId(5);
             });
         },
         "/sign_up/type_properties?page=1&count=50&country_id=5&filter_visible=true&order_by=name&sort_direction=ASC"},
        {"contract types",
         [this] {
             return OpenPicker<TViewTypeContractsFind>([](auto *AView) { AView->Filter().SetClientSystemId(3); });
         },
         "/type_contracts?filter_client_system=3&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC"},
        {"taxation types",
         [this] {
             return OpenPicker<TViewTypeTaxationsFind>([](auto *AView) { AView->Filter().SetClientSystemId(3); });
         },
         "/type_taxations?filter_client_system=3&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC"},
        {"document types, the caller's filter sorted by title anyway",
         [this] {
             return OpenPicker<TViewTypeDocumentsFind>([](auto *AView) {
                 AView->Filter().SetClientSystemId(3);
                 AView->Filter().SetIsSortAsc(false);
             });
         },
         "/type_documents?locale=ru&filter_client_system=3&page=1&count=50&order_by=name&sort_direction=ASC"},
        {"expense types, the options' order overruled",
         [this] {
             return OpenPicker<TViewTypeExpensesFind>([](auto *AView) {
                 TTypeExpensesFindOptions options;
                 options.FFilter.SetClientSystemId(3);
                 options.FFilter.SetIsSortAsc(false);
                 AView->SetOptions(&options);
             });
         },
         "/type_expenses?locale=ru&filter_client_system=3&page=1&count=50&filter_visible=true&order_by=name"
         "&sort_direction=ASC"},
    };
    FBroker.SetLocale(QStringLiteral("ru"));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FService.ClearJournal();
        TViewBase *view = c.Open();
        Settle();
        const auto sent = FService.Journal();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Path + '?' + sent[0].QueryString, c.Sent);
        EXPECT_EQ(Rows(view), QStringList({"Первый", "Второй"}));
    }
}

TEST(TypeDictsFindRegistrationTest, PickersAreKnownToTheFactory)
{
    const auto table = TViewRegistrations::Production();
    ASSERT_NE(table, nullptr);
    for (const char *name : {"TViewTypePropertiesFind", "TViewTypeContractsFind", "TViewTypeTaxationsFind",
                             "TViewTypeDocumentsFind", "TViewTypeExpensesFind"})
        EXPECT_NE(TViewFactory::GetClass(QString::fromLatin1(name)), nullptr) << name;
}

} // namespace
