// The country, city and currency pickers against the stand-in's demo
// dictionaries: search, preselection, row texts, the city picker's country
// and the choice their forms hand back.
#include "components/Component.Controls.h"
#include "fake_service/FakeService.Geography.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/geography/Form.Countries.Find.h"
#include "forms/geography/Form.Currencies.Find.h"
#include "platform/Platform.Grid.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "models/common/Model.Translate.h"
#include "views/base/Core.ViewFactory.h"
#include "views/base/View.Registrations.h"
#include "views/base/View.Translate.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QString GeoOmsk = QStringLiteral("Омск, Омская область, Россия");
const QString GeoAlmaty = QStringLiteral("Алматы, Алматы, Казахстан");

class GeographyFindTest : public ScreenFixture
{
protected:
    GeographyFindTest()
    {
        AddFakeGeography(FService);
        SeedFakeGeography(FService);
        RegisterCurrencies();
        // The Russian names of the known currencies; "kzt" has none.
        SetViewLocaleLookup([](const QString &AKey, QString &AValue) {
            static const QHash<QString, QString> texts{
                {QStringLiteral("currency_eur"), QStringLiteral("Евро")},
                {QStringLiteral("currency_rub"), QStringLiteral("Российский рубль")},
                {QStringLiteral("currency_usd"), QStringLiteral("Доллар США")}};
            const auto it = texts.constFind(AKey);
            if (it == texts.constEnd())
                return false;
            AValue = *it;
            return true;
        });
    }
    ~GeographyFindTest() override { SetViewLocaleLookup(nullptr); }

    // What the stand-in received under APath once the queued tasks ran.
    std::vector<FakeJournalEntry> Received(const char *APath)
    {
        RunQueued();
        return FService.Requests("GET", APath);
    }

    static QStringList Rows(const TViewBase *AView) { return PickerRows(AView); }
    // The texts of the rows shown as chosen.
    static QStringList MarkedRows(const TViewBase *AView)
    {
        QStringList marked;
        const QStringList texts = Rows(AView);
        if (auto *v2 = dynamic_cast<const TViewBaseFindV2 *>(AView)) {
            for (int row = TGrid::FixedRows; row < v2->GridItems->RowCount(); ++row)
                if (v2->GridItems->IsCellChecked(0, row))
                    marked << texts[row - TGrid::FixedRows];
        } else if (auto *v1 = dynamic_cast<const TViewBaseFind *>(AView)) {
            for (int i = 0; i < int(v1->GridRows().size()); ++i)
                if (v1->GetItemId(i) == v1->GetSelectedItemId())
                    marked << texts[i];
        }
        return marked;
    }
    static QStringList Sorted(QStringList AList)
    {
        AList.sort();
        return AList;
    }
    static QStringList CardTitles(const TViewBaseFindV2 *AView)
    {
        QStringList titles;
        for (const auto &card : AView->SelectedItemCards())
            titles << card.LabelTitle->text();
        return titles;
    }

    template <class TList>
    static void FillList(TList &AList, std::initializer_list<std::pair<std::int64_t, const char *>> AItems)
    {
        for (const auto &[id, title] : AItems) {
            AList.Add(id);
            AList.GetItem(AList.Count() - 1).SetTitle(QString::fromUtf8(title));
        }
    }
    static void SetCountry(TCountry &ACountry, std::int64_t AId, const char *ATitle)
    {
        ACountry.SetId(AId);
        ACountry.SetTitle(QString::fromUtf8(ATitle));
    }

public:
    // For the helpers that drive a form's own loop.
    using ScreenFixture::ServeUntil;
};

// Types AText key by key (QTest::keyClicks knows ASCII only).
void GeoType(QLineEdit *AEdit, const QString &AText)
{
    for (const QChar key : AText) {
        QTest::sendKeyEvent(QTest::Press, AEdit, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, AEdit, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

QLineEdit *GeoSearchV2(TViewBase *AView) { return static_cast<TViewBaseFindV2 *>(AView)->EditFilter; }
QLineEdit *GeoSearchV1(TViewBase *AView) { return static_cast<TViewBaseFind *>(AView)->EditGridHeaderFilter; }

} // namespace

// ---- search ----

TEST_F(GeographyFindTest, TypingAsksOnceASecondAfterTheLastKeyAndShowsWhatMatches)
{
    struct TCase
    {
        const char *Name;
        const char *Path;
        std::function<TViewBase *()> Open;
        QLineEdit *(*Search)(TViewBase *);
        QString Typed;
        const char *Param;
        const char *Sent;
        QStringList Shown;
    };
    const TCase cases[] = {
        {"countries", "/countries", [this] { return OpenPicker<TViewCountriesFind>(); }, GeoSearchV2,
         QStringLiteral("Каз"), "filter_name", "Каз", {QStringLiteral("Казахстан")}},
        {"cities", "/cities", [this] { return OpenPicker<TViewCitiesFind>(); }, GeoSearchV2, QStringLiteral("Омс"),
         "filter_name", "Омс", {GeoOmsk}},
        // The service knows no currency names: the typed name becomes the code it belongs to.
        {"currencies", "/sign_up/currencies", [this] { return OpenPicker<TViewCurrenciesFind>(); }, GeoSearchV1,
         QStringLiteral("рубль"), "filter_code", "rub", {QStringLiteral("Российский рубль")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FService.ClearJournal();
        TViewBase *view = c.Open();
        Settle();
        ASSERT_EQ(Received(c.Path).size(), 1u) << "the first page at the show";
        for (const QChar key : c.Typed) {
            GeoType(c.Search(view), QString(key));
            Step(0.4);
        }
        Step(0.5);
        EXPECT_EQ(Received(c.Path).size(), 1u) << "nothing while the user types";
        Step(0.6);
        const auto sent = Received(c.Path);
        ASSERT_EQ(sent.size(), 2u) << "one request for all the keys";
        EXPECT_EQ(sent[1].Param(c.Param), c.Sent);
        EXPECT_EQ(sent[1].Param("page"), "1");
        Settle();
        EXPECT_EQ(Rows(view), c.Shown);
    }
}

TEST_F(GeographyFindTest, ListsAreAskedByNameWhateverTheCallersFilterSays)
{
    auto *countries = OpenPicker<TViewCountriesFind>([](TViewCountriesFind *AView) {
        TCountriesFindOptions options;
        options.FFilter.SetTitle(QStringLiteral("Чили"));
        options.FFilter.SetIsSortAsc(false);
        AView->SetOptions(&options);
    });
    Settle();
    EXPECT_EQ(Rows(countries).size(), 3);
    auto sent = Received("/countries");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("filter_name"), "");
    EXPECT_EQ(sent[0].Param("order_by"), "name");
    EXPECT_EQ(sent[0].Param("sort_direction"), "ASC");

    // Blanks are no search.
    QTest::keyClicks(countries->EditFilter, QStringLiteral("   "));
    Step(1.1);
    sent = Received("/countries");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Param("filter_name"), "");
    EXPECT_FALSE(sent[1].HasParam("filter_name"));

    // A currency name nobody has asks for a code no currency has.
    auto *currencies = OpenPicker<TViewCurrenciesFind>();
    Settle();
    GeoType(currencies->EditGridHeaderFilter, QStringLiteral("фунт"));
    Step(1.1);
    Settle();
    ASSERT_FALSE(Received("/sign_up/currencies").empty());
    EXPECT_EQ(Received("/sign_up/currencies").back().Param("filter_code"), "-1");
    EXPECT_TRUE(Rows(currencies).isEmpty());
}

// ---- preselection and row texts ----

TEST_F(GeographyFindTest, CurrentValuesShowChosenOnTheFirstPage)
{
    struct TCase
    {
        const char *Name;
        std::function<TViewBase *()> Open;
        QStringList Marked;
        QStringList Cards;
    };
    const TCase cases[] = {
        {"country",
         [this] {
             return OpenPicker<TViewCountriesFind>([](TViewCountriesFind *AView) {
                 TCountries current;
                 FillList(current, {{2, "Казахстан"}});
                 AView->SetSelectedList(&current);
             });
         },
         {QStringLiteral("Казахстан")},
         {}},
        // Cards name a chosen city by itself.
        {"cities",
         [this] {
             return OpenPicker<TViewCitiesFind>([](TViewCitiesFind *AView) {
                 TCitiesFindOptions options;
                 options.FIsMultiSelect = true;
                 AView->SetOptions(&options);
                 TCities current;
                 FillList(current, {{1, "Омск"}, {4, "Алматы"}});
                 AView->SetSelectedList(&current);
             });
         },
         {GeoOmsk, GeoAlmaty},
         {QStringLiteral("Омск"), QStringLiteral("Алматы")}},
        {"currency",
         [this] {
             return OpenPicker<TViewCurrenciesFind>([](TViewCurrenciesFind *AView) {
                 TCurrencyRecord current;
                 current.SetId(3);
                 AView->SetSelectedCurrency(&current);
             });
         },
         {QStringLiteral("Доллар США")},
         {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TViewBase *view = c.Open();
        Settle();
        EXPECT_EQ(Sorted(MarkedRows(view)), Sorted(c.Marked));
        if (auto *v2 = dynamic_cast<TViewBaseFindV2 *>(view)) {
            EXPECT_EQ(CardTitles(v2), c.Cards);
            EXPECT_TRUE(v2->ButtonUnselect->isEnabled());
        }
    }
    auto *currencies = static_cast<TViewCurrenciesFind *>(FView);
    ASSERT_NE(currencies->SelectedCurrency(), nullptr);
    EXPECT_EQ(currencies->SelectedCurrency()->Code(), QStringLiteral("usd"));
}

TEST_F(GeographyFindTest, RowsReadAsTheDictionaryNamesThem)
{
    struct TCase
    {
        const char *Name;
        std::function<TViewBase *()> Open;
        QStringList Shown;
    };
    const TCase cases[] = {
        // The English name stands in for a missing Russian one.
        {"countries", [this] { return OpenPicker<TViewCountriesFind>(); },
         {QStringLiteral("Казахстан"), QStringLiteral("Россия"), QStringLiteral("Chile")}},
        {"cities of all countries", [this] { return OpenPicker<TViewCitiesFind>(); },
         {GeoOmsk, QStringLiteral("Томск, Томская область, Россия"),
          QStringLiteral("Новосибирск, Новосибирская область, Россия"), GeoAlmaty,
          QStringLiteral("Santiago, Santiago Metropolitan, Chile")}},
        {"cities of one country",
         [this] {
             return OpenPicker<TViewCitiesFind>([](TViewCitiesFind *AView) {
                 TCitiesFindOptions options;
                 SetCountry(options.FCountry, 1, "Россия");
                 AView->SetOptions(&options);
             });
         },
         {QStringLiteral("Омск, Омская область"), QStringLiteral("Томск, Томская область"),
          QStringLiteral("Новосибирск, Новосибирская область")}},
        // A code without a name of ours shows as it is.
        {"currencies", [this] { return OpenPicker<TViewCurrenciesFind>(); },
         {QStringLiteral("Евро"), QStringLiteral("kzt"), QStringLiteral("Российский рубль"),
          QStringLiteral("Доллар США")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TViewBase *view = c.Open();
        Settle();
        EXPECT_EQ(Sorted(Rows(view)), Sorted(c.Shown));
    }
    EXPECT_EQ(Rows(FView), cases[3].Shown) << "currencies come by code";
}

// ---- the city picker's country ----

TEST_F(GeographyFindTest, CitiesAreAskedForTheCountryOfTheOptions)
{
    OpenPicker<TViewCitiesFind>([](TViewCitiesFind *AView) {
        TCitiesFindOptions options;
        options.FIsRegistration = true;
        options.FIsUnselect = false;
        SetCountry(options.FCountry, 2, "Казахстан");
        AView->SetOptions(&options);
    });
    auto *view = static_cast<TViewCitiesFind *>(FView);
    Settle();
    EXPECT_TRUE(Received("/cities").empty()) << "before sign-in the sign-up list";
    const auto sent = Received("/sign_up/cities");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("filter_country_id"), "2");
    EXPECT_EQ(sent[0].Param("filter_visible"), "true");
    EXPECT_EQ(Rows(view), QStringList({QStringLiteral("Алматы, Алматы")})) << "the hidden city stays out";
    EXPECT_EQ(view->EditFilterCountry->text(), QStringLiteral("Казахстан"));
    EXPECT_FALSE(view->ButtonOk->isEnabled()) << "a city must be chosen";
}

TEST_F(GeographyFindTest, CountryChosenInTheRowNarrowsTheNextListAndKeepsTheChoice)
{
    auto *view = OpenPicker<TViewCitiesFind>([](TViewCitiesFind *AView) {
        TCitiesFindOptions options;
        options.FIsMultiSelect = true;
        AView->SetOptions(&options);
    });
    Settle();
    EXPECT_EQ(view->EditFilterCountry->text(), QStringLiteral("Все"));
    view->GridItems->ClickCellControl(0, 1);
    ASSERT_EQ(view->GetSelectedCount(), 1);

    // The user picks a country in the country picker (row 1), or clears it.
    const auto chooseCountry = [this, view](bool AIsUnselect) {
        QTimer::singleShot(0, view, [this, AIsUnselect] {
            auto *form = dynamic_cast<TFormCountriesFind *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            const bool isUp = ServeUntil([form] { return form->View()->GetItemsCount() > 0; });
            EXPECT_TRUE(isUp);
            if (isUp && !AIsUnselect)
                form->View()->GridItems->ClickCellControl(0, 1);
            if (AIsUnselect)
                QTest::mouseClick(form->View()->ButtonUnselect, Qt::LeftButton);
            QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
        });
        QTest::mouseClick(view->ButtonFilterCountry, Qt::LeftButton);
    };
    chooseCountry(false);
    const QString country = view->EditFilterCountry->text();
    EXPECT_NE(country, QStringLiteral("Все"));
    ASSERT_EQ(Received("/countries").size(), 1u);
    EXPECT_EQ(Received("/cities").size(), 1u) << "the list follows after a second";
    Step(1.1);
    auto sent = Received("/cities");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].Param("filter_country_id").empty());
    EXPECT_EQ(sent[1].Param("page"), "1");
    Settle();
    for (const QString &row : Rows(view))
        EXPECT_FALSE(row.endsWith(QStringLiteral(", ") + country)) << qPrintable(row);
    EXPECT_EQ(view->GetSelectedCount(), 1) << "the choice outlives the country";

    chooseCountry(true);
    EXPECT_EQ(view->EditFilterCountry->text(), QStringLiteral("Все"));
    Step(1.1);
    sent = Received("/cities");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[2].HasParam("filter_country_id"));
}

// ---- the forms: the choice goes back, Escape leaves it ----

namespace {

// Runs AForm twice: the user picks the second row of the first page and
// confirms, then picks it again and presses Escape.
template <class TForm>
void GeoExpectChoiceThenEscape(GeographyFindTest &ATest, TForm &AForm, const std::function<bool()> &AStart,
                               const std::function<void()> &AChooseSecond,
                               const std::function<std::int64_t()> &AChosenId, bool &AWasOpenAfterLoad)
{
    std::int64_t second = -1;
    const bool isOk = RunModal<TForm>(AForm, AStart, [&](TForm &AOpen) {
        ASSERT_TRUE(ATest.ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
        // A few ticks of the form's own timer once the list is in.
        QTest::qWait(250);
        AWasOpenAfterLoad = AOpen.isVisible();
        EXPECT_GT(AOpen.View()->ButtonOk->x(), AOpen.View()->ButtonCancel->x()) << "OK at the right edge";
        AChooseSecond();
        second = AOpen.View()->GetItemId(1);
        QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
    });
    EXPECT_TRUE(isOk);
    EXPECT_GE(second, 0);
    EXPECT_EQ(AChosenId(), second);

    const bool isEscapeOk = RunModal<TForm>(AForm, AStart, [&](TForm &AOpen) {
        ASSERT_TRUE(ATest.ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
        AChooseSecond();
        QTest::keyClick(&AOpen, Qt::Key_Escape);
        EXPECT_FALSE(AOpen.isVisible());
    });
    EXPECT_FALSE(isEscapeOk);
}

} // namespace

TEST_F(GeographyFindTest, FormsHandBackTheChosenRowAndEscapeChoosesNothing)
{
    bool wasOpen = false;
    {
        SCOPED_TRACE("countries");
        TFormCountriesFind form(nullptr, &FBroker);
        GeoExpectChoiceThenEscape<TFormCountriesFind>(
            *this, form, [&] { return form.StartModal(nullptr, nullptr); },
            [&] { form.View()->GridItems->ClickCellControl(0, 2); },
            [&] { return form.SelectedItem() ? form.SelectedItem()->Id() : -1; }, wasOpen);
        EXPECT_TRUE(wasOpen);
    }
    {
        SCOPED_TRACE("cities");
        TFormCitiesFind form(nullptr, &FBroker);
        GeoExpectChoiceThenEscape<TFormCitiesFind>(
            *this, form, [&] { return form.StartModal(nullptr, nullptr); },
            [&] { form.View()->GridItems->ClickCellControl(0, 2); },
            [&] { return form.SelectedItem() ? form.SelectedItem()->Id() : -1; }, wasOpen);
        ASSERT_NE(form.SelectedItem(), nullptr);
        EXPECT_FALSE(form.SelectedItem()->Region().isEmpty()) << "the city comes with its region";
        EXPECT_TRUE(wasOpen);
    }
    {
        SCOPED_TRACE("currencies");
        TFormCurrenciesFind form(nullptr, &FBroker);
        GeoExpectChoiceThenEscape<TFormCurrenciesFind>(
            *this, form, [&] { return form.StartModal(QStringLiteral("Валюта"), nullptr, nullptr); },
            [&] { QTest::mouseClick(form.View()->GridRows().at(1).RectangleTitle, Qt::LeftButton); },
            [&] { return form.SelectedCurrency() ? form.SelectedCurrency()->Id() : -1; }, wasOpen);
        EXPECT_TRUE(wasOpen) << "the dialog waits for the user after its list came";
    }
}

TEST(GeographyFindRegistrationTest, PickersAreKnownToTheFactoryWithTheCityPickersTexts)
{
    const auto table = TViewRegistrations::Production();
    for (const char *name : {"TViewCountriesFind", "TViewCitiesFind", "TViewCurrenciesFind"})
        EXPECT_NE(TViewFactory::GetClass(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(table->Find(QStringLiteral("TViewCitiesFind")), nullptr) << "no screen of the main window";
    TViewFactory::LazyRegisterViews();
    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("cities_find_filter_country")),
              QStringLiteral("Страна"));
}
