// Countries, cities and currencies as declarations of the entity engine,
// against the stand-in's dictionaries: what each list request sends, how each
// member reads its JSON and its replies, and the currency codes registered at
// start.
#include "controllers/city/Controller.City.h"
#include "controllers/country/Controller.Country.h"
#include "controllers/currency/Controller.Currency.h"
#include "fake_service/FakeService.Geography.h"
#include "models/common/Model.Translate.h"
#include "support/BrokerServiceFixture.h"
#include "support/JsonHelpers.h"

#include <gtest/gtest.h>

namespace {

class ControllerGeography : public BrokerServiceFixture
{
protected:
    ControllerGeography()
    {
        AddFakeGeography(Service);
        SeedFakeGeography(Service);
    }

    // Runs the tasks queued on the HTTP worker here, in order.
    void RunQueued()
    {
        for (;;) {
            std::unique_ptr<TBrokerTask> task;
            {
                TLockScope lock(*Broker.HttpThread());
                TBrokerTasks &tasks = Broker.HttpThread()->Tasks();
                // A new sign-in stays queued for the test to count.
                if (tasks.Count() == 0 || dynamic_cast<TBrokerTaskAuth *>(&tasks.FirstTask()))
                    return;
                task = tasks.TakeFirstClone();
            }
            task->TaskExecute();
        }
    }

    QString LastSent() const
    {
        const auto journal = Service.Journal();
        if (journal.empty())
            return {};
        return Text(journal.back().Path + '?' + journal.back().QueryString);
    }

    const auto &Countries() { return CountryStatus->Entity(); }

    std::shared_ptr<TBrokerTaskStatus<TCountries>> CountryStatus = std::make_shared<TBrokerTaskStatus<TCountries>>();
    std::shared_ptr<TBrokerTaskStatus<TCities>> CityStatus = std::make_shared<TBrokerTaskStatus<TCities>>();
    std::shared_ptr<TBrokerTaskStatus<TCurrencies>> CurrencyStatus =
        std::make_shared<TBrokerTaskStatus<TCurrencies>>();
};

template <class TList>
QStringList GeoItems(const TList &AList)
{
    QStringList result;
    for (const auto *item : AList.ToArray())
        result << QString::number(item->Id()) + u':' + item->Code();
    return result;
}

QStringList GeoCityItems(const TCities &AList)
{
    QStringList result;
    for (const TCity *city : AList.ToArray())
        result << city->Title() + u'/' + city->Region() + u'/' + city->Country();
    return result;
}

TEST_F(ControllerGeography, EveryListSendsItsFilterAndReadsItsPage)
{
    struct TCase
    {
        const char *Name;
        std::function<void()> Start;
        QString Sent;
        bool IsSignedIn;
        std::function<QStringList()> Items;
        QStringList Expected;
    } cases[] = {
        {"countries, whole list, a blank name",
         [&] {
             TFilterCountries filter;
             filter.SetIsPages(false);
             filter.SetTitle("  ");
             StartCountriesRetrieve(&Broker, CountryStatus, &filter);
         },
         "/countries?locale=ru&skip_pagination=true", true, [&] { return GeoItems(Countries()); },
         {"1:RU", "2:KZ", "3:CL"}},
        {"countries, a page by name",
         [&] {
             TFilterCountries filter;
             filter.SetPage(2);
             filter.SetCount(25);
             filter.SetTitle(" new zealand ");
             filter.SetIsSortByTitle(true);
             filter.SetIsSortAsc(false);
             StartCountriesRetrieve(&Broker, CountryStatus, &filter);
         },
         "/countries?locale=ru&page=2&count=25&filter_name=new%20zealand&order_by=name&sort_direction=DESC", true,
         [&] { return GeoItems(Countries()); }, {}},
        {"cities of the sign-up wizard",
         [&] {
             TFilterCities filter;
             filter.SetIsRegistration(true);
             filter.SetIsPages(false);
             filter.SetCountryId(5);
             filter.SetIsSortByTitle(true);
             StartCitiesRetrieve(&Broker, CityStatus, &filter);
         },
         "/sign_up/cities?locale=ru&skip_pagination=true&filter_country_id=5&filter_visible=true&order_by=name"
         "&sort_direction=ASC",
         true, [&] { return GeoCityItems(CityStatus->Entity()); }, {}},
        {"cities of a country, by name",
         [&] {
             TFilterCities filter;
             filter.SetCountryId(1);
             filter.SetTitle(" Omsk ");
             StartCitiesRetrieve(&Broker, CityStatus, &filter);
         },
         "/cities?locale=ru&page=1&count=50&filter_name=Omsk&filter_country_id=1&filter_visible=true", true,
         [&] { return GeoCityItems(CityStatus->Entity()); }, {"Омск/Омская область/Россия"}},
        {"cities, hidden ones too (no visibility parameter)",
         [&] {
             TFilterCities filter;
             filter.SetVisible(false);
             filter.SetTitle("Petropavl");
             StartCitiesRetrieve(&Broker, CityStatus, &filter);
         },
         "/cities?locale=ru&page=1&count=50&filter_name=Petropavl", true,
         [&] { return GeoCityItems(CityStatus->Entity()); }, {"Петропавловск/Северо-Казахстанская область/Казахстан"}},
        {"currencies, a new filter",
         [&] {
             TFilterCurrencies filter;
             filter.SetIsPages(false); // not consulted: always paged
             StartCurrenciesRetrieve(&Broker, CurrencyStatus, &filter);
         },
         "/sign_up/currencies?page=1&count=50&order_by=code&sort_direction=ASC", false,
         [&] { return GeoItems(CurrencyStatus->Entity()); }, {"2:eur", "4:kzt", "1:rub", "3:usd"}},
        {"currencies by two ids",
         [&] {
             TFilterCurrencies filter;
             filter.SetIDs("3,1");
             StartCurrenciesRetrieve(&Broker, CurrencyStatus, &filter);
         },
         "/sign_up/currencies?page=1&count=50&filter_ids%5b%5d=3&filter_ids%5b%5d=1&order_by=code&sort_direction=ASC",
         false, [&] { return GeoItems(CurrencyStatus->Entity()); }, {"1:rub", "3:usd"}},
        {"currencies by one code",
         [&] {
             TFilterCurrencies filter;
             filter.SetCodes("usd");
             StartCurrenciesRetrieve(&Broker, CurrencyStatus, &filter);
         },
         "/sign_up/currencies?page=1&count=50&filter_code=usd&order_by=code&sort_direction=ASC", false,
         [&] { return GeoItems(CurrencyStatus->Entity()); }, {"3:usd"}},
        {"currencies by two codes",
         [&] {
             TFilterCurrencies filter;
             filter.SetCodes("usd,eur");
             StartCurrenciesRetrieve(&Broker, CurrencyStatus, &filter);
         },
         "/sign_up/currencies?page=1&count=50&filter_codes%5b%5d=usd&filter_codes%5b%5d=eur&order_by=code"
         "&sort_direction=ASC",
         false, [&] { return GeoItems(CurrencyStatus->Entity()); }, {"2:eur", "3:usd"}},
        // A single id is encoded like every other value: it cannot add a parameter.
        {"currencies by one id that carries a parameter",
         [&] {
             TFilterCurrencies filter;
             filter.SetIDs("1&filter_code=usd");
             StartCurrenciesRetrieve(&Broker, CurrencyStatus, &filter);
         },
         "/sign_up/currencies?page=1&count=50&filter_id=1%26filter_code%3dusd&order_by=code&sort_direction=ASC",
         false, [&] { return GeoItems(CurrencyStatus->Entity()); }, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        Service.ClearJournal();
        // The stand-in hands out no tokens here, so every answer takes them away again.
        Broker.ChangeSessionAuth("token", "client", "boss@firm.test");
        c.Start();
        RunQueued();
        EXPECT_EQ(LastSent(), c.Sent);
        ASSERT_EQ(Service.Journal().size(), 1u);
        EXPECT_EQ(Service.Journal()[0].Header("access-token"), c.IsSignedIn ? "token" : "");
        EXPECT_EQ(c.Items(), c.Expected);
    }
}

TEST_F(ControllerGeography, EachMemberReadsItsJson)
{
    const auto country = [](const char *AJson) -> QString {
        TCountry value;
        EXPECT_TRUE(ParseCountry(Json(AJson), &value));
        return QString::number(value.Id()) + u'|' + value.Code() + u'|' + value.Title();
    };
    const auto city = [](const char *AJson) -> QString {
        TCity value;
        EXPECT_TRUE(ParseCity(Json(AJson), &value));
        return QString::number(value.Id()) + u'|' + value.Title() + u'|' + value.Region() + u'|' +
               QString::number(value.CountryId()) + u'|' + value.Country();
    };
    const auto currency = [](const char *AJson) -> QString {
        TCurrencyRecord value;
        EXPECT_TRUE(ParseCurrency(Json(AJson), &value));
        return QString::number(value.Id()) + u'|' + value.Code();
    };
    struct TCase
    {
        std::function<QString(const char *)> Read;
        const char *Json;
        QString Expected;
    } cases[] = {
        {country, R"({"id":7,"code":" cl ","name_ru":"   ","name_en":"  Chile "})", "7|cl|Chile"},
        {country, R"({"id":"8","name_ru":" Россия ","name_en":"Russia"})", "8||Россия"},
        {country, R"({"id":null,"name_ru":null})", "-1||"},
        {country, R"({"id":"abc"})", "-1||"},
        {country, R"([1])", "-1||"},
        {city,
         R"({"id":1,"name_ru":"Омск","state":{"name_ru":" ","name_en":"Omsk Oblast",)"
         R"("country":{"id":"1","name_ru":"Россия","name_en":"Russia"}}})",
         "1|Омск|Omsk Oblast|1|Россия"},
        // The country's English name only when the Russian one is missing, null or "".
        {city, R"({"id":2,"state":{"country":{"id":1,"name_ru":"","name_en":" Russia "}}})", "2|||1|Russia"},
        {city, R"({"id":2,"state":{"country":{"id":1,"name_ru":"  ","name_en":"Russia"}}})", "2|||1|"},
        {city, R"({"id":3,"name_en":"Tomsk"})", "3|Tomsk||-1|"},
        {city, R"({"id":3,"name_en":"Tomsk","state":"Tomsk Oblast"})", "3|Tomsk||-1|"},
        {city, R"({"id":3,"state":{"name_ru":"Томская"},"country":{"id":1,"name_ru":"Россия"}})", "3||Томская|-1|"},
        {currency, R"({"id":3,"code":"usd","title":"Dollar"})", "3|usd"},
        {currency, R"({"code":"usd"})", "-1|usd"},
        {currency, R"({"id":4294967296,"code":"xx"})", "-1|xx"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(c.Read(c.Json), c.Expected) << c.Json;

    EXPECT_FALSE(ParseCountry(Json("{}"), nullptr));
    TCities cities;
    ASSERT_TRUE(ParseCities(Json(R"([{"id":1,"name_en":"Omsk"},7,{"name_en":"Tomsk"}])"), &cities));
    EXPECT_EQ(cities.Titles(), "Omsk, Tomsk");
    EXPECT_EQ(cities.IDs(), "1") << "a city without an id is kept but has none to give";
    ASSERT_TRUE(ParseCities(Json(R"({"id":1})"), &cities));
    EXPECT_EQ(cities.Count(), 0);
}

TEST_F(ControllerGeography, ListRepliesAndWhoAsksForANewSignIn)
{
    const FakeHeaders paging = {{"Total-Pages", "4"}, {"Current-Page", "2"}};
    struct TCase
    {
        const char *Name;
        const char *Path;
        std::string Reply;
        int Status;
        std::function<void()> Start;
        TRemoteData &Outcome;
        TDataState State;
        QString Error;
        int SignIns;
        std::function<QStringList()> Items;
        QStringList Expected;
        // The list's page count afterwards (the headers say 4).
        int TotalPages;
    } cases[] = {
        {"countries without data", "/countries", R"({"success":true})", 200,
         [&] { StartCountriesRetrieve(&Broker, CountryStatus, std::make_unique<TFilterCountries>().get()); },
         *CountryStatus, TDataState::Success, "", 0, [&] { return GeoItems(Countries()); }, {}, 0},
        {"countries: a text true is no success", "/countries", R"({"success":"true","data":[{"id":1}]})", 200,
         [&] { StartCountriesRetrieve(&Broker, CountryStatus, std::make_unique<TFilterCountries>().get()); },
         *CountryStatus, TDataState::Failed, "200", 1, [&] { return GeoItems(Countries()); }, {}, 0},
        {"countries, elements that are no objects skipped", "/countries",
         R"({"success":true,"data":[{"id":5,"code":"FR"},"x",null]})", 200,
         [&] { StartCountriesRetrieve(&Broker, CountryStatus, std::make_unique<TFilterCountries>().get()); },
         *CountryStatus, TDataState::Success, "", 0, [&] { return GeoItems(Countries()); }, {"5:FR"}, 4},
        {"cities refused", "/cities", R"({"success":false})", 422,
         [&] { StartCitiesRetrieve(&Broker, CityStatus, std::make_unique<TFilterCities>().get()); }, *CityStatus,
         TDataState::Failed, "422", 1, [&] { return GeoCityItems(CityStatus->Entity()); }, {}, 0},
        {"sign-up cities refused: nobody to sign in again", "/sign_up/cities", R"({"success":false})", 422,
         [&] {
             TFilterCities filter;
             filter.SetIsRegistration(true);
             StartCitiesRetrieve(&Broker, CityStatus, &filter);
         },
         *CityStatus, TDataState::Failed, "422", 0, [&] { return GeoCityItems(CityStatus->Entity()); }, {}, 0},
        {"currencies: without ids skipped, a repeated id merged", "/sign_up/currencies",
         R"({"success":"TRUE","data":[{"code":"xx"},{"id":2,"code":"eur"},null,{"id":2,"code":"EUR"}]})", 200,
         [&] { StartCurrenciesRetrieve(&Broker, CurrencyStatus, std::make_unique<TFilterCurrencies>().get()); },
         *CurrencyStatus, TDataState::Success, "", 0, [&] { return GeoItems(CurrencyStatus->Entity()); }, {"2:EUR"},
         4},
        {"currencies, an empty page", "/sign_up/currencies", R"({"success":true,"data":[]})", 200,
         [&] { StartCurrenciesRetrieve(&Broker, CurrencyStatus, std::make_unique<TFilterCurrencies>().get()); },
         *CurrencyStatus, TDataState::Success, "", 0, [&] { return GeoItems(CurrencyStatus->Entity()); }, {}, 0},
        {"currencies refused: never a new sign-in", "/sign_up/currencies", R"({"success":false})", 401,
         [&] { StartCurrenciesRetrieve(&Broker, CurrencyStatus, std::make_unique<TFilterCurrencies>().get()); },
         *CurrencyStatus, TDataState::Failed, "401", 0, [&] { return GeoItems(CurrencyStatus->Entity()); }, {}, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        ClearHttpQueue();
        Service.ClearFaults();
        Service.AddFault("GET", c.Path, Answer(c.Status, c.Reply, paging));
        c.Start();
        RunQueued();
        EXPECT_EQ(c.Outcome.State(), c.State);
        EXPECT_EQ(c.Outcome.RemoteState(), TRemoteDataState::Success);
        EXPECT_EQ(c.Outcome.RemoteError(), c.Error);
        EXPECT_EQ(QueuedSignIns(), c.SignIns);
        EXPECT_EQ(c.Items(), c.Expected);
        const int pages = &c.Outcome == CountryStatus.get() ? Countries().TotalPages()
                          : &c.Outcome == CityStatus.get()  ? CityStatus->Entity().TotalPages()
                                                            : CurrencyStatus->Entity().TotalPages();
        EXPECT_EQ(pages, c.TotalPages);
    }
}

TEST(ModelGeography, ListsFindByCodeAndJoinTheirIds)
{
    TCountries countries;
    for (const auto &[id, code] : {std::pair{3, "RU"}, std::pair{-1, "KZ"}, std::pair{12, "CL"}}) {
        TCountry country;
        country.SetId(id);
        country.SetCode(code);
        countries.Add(&country);
    }
    EXPECT_EQ(countries.IDs(), "3,12");
    EXPECT_EQ(countries.IndexOfByCode("ru", false), 0);
    EXPECT_EQ(countries.IndexOfByCode("US", false), -5);
    EXPECT_EQ(countries.Delete(countries.Count()), -4);
    EXPECT_EQ(TCountries().IndexOfById(1, false), -5);
}

TEST(ModelGeography, TheKnownCurrenciesAndTheirKeysAreRegisteredAtStart)
{
    TCurrenciesManager::Free();
    TTranslatesManager::Free();
    TCurrenciesManager::Register("USD");
    RegisterCurrencies();
    TCurrenciesManager::Register("Eur");
    EXPECT_EQ(GeoItems(*TCurrenciesManager::GetCurrencies()), QStringList({"-1:eur", "-1:rub", "-1:USD"}));
    EXPECT_TRUE(TTranslatesManager::GetGroups().contains("currencies"));
    QStringList keys;
    for (const TTranslate *key : TTranslatesManager::GetTranslates()->ToArray())
        if (key->Group() == "currencies")
            keys << key->Code() + (key->DefaultValue().isEmpty() ? QString() : u'=' + key->DefaultValue());
    EXPECT_EQ(keys, QStringList({"currency_eur", "currency_eur_format", "currency_eur_symbol", "currency_rub",
                                 "currency_rub_format", "currency_rub_symbol", "currency_USD", "currency_USD_format",
                                 "currency_USD_symbol"}));
    try {
        TCurrenciesManager manager;
        ADD_FAILURE() << "a second instance";
    } catch (const EInvalidOpException &e) {
        EXPECT_EQ(e.Message(), "Invalid singleton constructor call");
    }
    TCurrenciesManager::Free();
    TTranslatesManager::Free();
}

} // namespace
