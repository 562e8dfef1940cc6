#include "core/Core.LocaleManager.h"
#include "core/Core.TestSupport.h"
#include "support/Singleton.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Every key of the built-in Russian table; the English one lacks the five
// time-plan keys below.
constexpr QStringView BuiltInKeys[] = {
    u"theme_dark", u"theme_light", u"month_short_1", u"month_short_2", u"month_short_3", u"month_short_4",
    u"month_short_5", u"month_short_6", u"month_short_7", u"month_short_8", u"month_short_9",
    u"month_short_10", u"month_short_11", u"month_short_12", u"translate_group_common",
    u"translate_group_translate_groups", u"translate_group_currencies", u"translate_group_main_menu",
    u"translate_group_base_grid", u"translate_group_base_find", u"translate_group_base_system_message",
    u"translate_group_base_widgets", u"translate_group_cbos", u"translate_group_cbot", u"translate_group_ccc",
    u"translate_group_client_companies", u"translate_group_client_request", u"translate_group_estimates",
    u"translate_group_freelancers", u"translate_group_import_excel", u"translate_group_inquirer_template",
    u"translate_group_main", u"translate_group_project_status", u"translate_group_project_statuses",
    u"translate_group_projects", u"translate_group_report_clients", u"translate_group_report_companies",
    u"translate_group_report_employee_projects", u"translate_group_report_employee_requests",
    u"translate_group_report_finance", u"translate_group_report_projects", u"translate_group_reports",
    u"translate_group_reports_group", u"translate_group_requests", u"translate_group_rfis",
    u"translate_group_rpsi", u"translate_group_sm_deadline_violation",
    u"translate_group_sm_deadline_violation_actions", u"translate_group_sm_invoice_completion",
    u"translate_group_sm_payment_cancel", u"translate_group_sm_prepayment_cancel",
    u"translate_group_sm_salary_cancel", u"translate_group_ssbs", u"translate_group_sub_rs",
    u"translate_group_system_messages", u"translate_group_timeplan", u"translate_group_translates",
    u"translate_group_type_taxations", u"translate_group_ugrs", u"translate_group_ugsm",
    u"translate_group_users", u"translate_group_users_birthdays", u"role_group_common", u"role_group_admin",
    u"role_group_directories", u"role_group_project", u"role_group_clients", u"role_group_contractors",
    u"role_group_employees", u"role_group_freelancers", u"role_group_office", u"role_group_finance",
    u"role_group_reporting", u"role_group_material_values", u"role_group_documents", u"role_group_education",
    u"currency_eur", u"currency_eur_format", u"currency_eur_symbol", u"currency_rub", u"currency_rub_format",
    u"currency_rub_symbol", u"currency_usd", u"currency_usd_format", u"currency_usd_symbol",
    u"base_grid_items_per_page", u"action_plan_schedule_templates", u"approve_estimate", u"bets",
    u"career_change_company", u"career_change_grade", u"career_change_leader",
    u"career_change_motivation_system", u"career_change_position", u"career_change_role",
    u"career_change_salary", u"career_change_structure", u"cash_boxes", u"cash_box_funds",
    u"cash_box_fund_operations", u"cash_box_operations", u"cities", u"client_companies",
    u"client_company_profile", u"client_people", u"client_people_profile", u"client_request_settings",
    u"client_requests", u"client_system_operations", u"client_system_templates", u"client_systems",
    u"clientsdeparts", u"companies", u"company_profiles", u"completion_of_the_month",
    u"completion_of_the_month_title_format", u"completion_of_the_project",
    u"completion_of_the_project_title_format", u"contractors", u"contractor_accreditation",
    u"contractor_payment_approval", u"contractor_payment_approval_title_format", u"contractor_payment_cancel",
    u"contractor_payment_cancel_title_format", u"create_a_payroll", u"departments", u"dismiss",
    u"document_flows", u"document_templates", u"email_message_templates", u"employee", u"employee_block_main",
    u"employee_block_pinned_structure", u"employee_over_processing", u"estimate_templates", u"estimates",
    u"fast_report_groups", u"fast_report_reports", u"freelancer_payment_method_settings",
    u"freelancer_payment_methods", u"freelancer_users", u"grades", u"holidays_at_your_own_expense",
    u"industries", u"internal_cash_transfer", u"invoice_order", u"invoices", u"jobs", u"leadsources",
    u"leadways", u"office_month_block_payments", u"office_month_block_document_flows",
    u"office_month_block_estimates", u"office_month_block_finances", u"office_month_block_tenders",
    u"office_month_block_time_plan", u"office_month_refund_from_contractor", u"office_months",
    u"office_statistics", u"payment_approval_without_project", u"payment_without_project_cancel",
    u"payment_from_client_confirmation", u"payment_without_project", u"payment", u"payment_title_format",
    u"payments", u"payrolls", u"place_works", u"prepaid_expense_approval", u"prepay_payment", u"process",
    u"production_calendar", u"products", u"project_estimate", u"project_tender",
    u"project_tender_title_format", u"project_transfer", u"project_transfer_title_format",
    u"project_block_bonuses", u"project_block_сharges", u"project_block_client_request",
    u"project_document_flows", u"project_block_estimates", u"project_block_finance", u"project_block_finish",
    u"project_block_freelancers", u"project_block_inquirer", u"project_block_teams", u"project_block_tenders",
    u"project_block_staff", u"project_refund_from_contractor", u"project_statuses", u"project_quality_control",
    u"projects", u"regular_receipt_bonus_for_client", u"regular_receipt_bonus_for_structure", u"requests",
    u"reports_finance_indicators", u"roles", u"salary_adjustment", u"salary_allowance", u"salary_benefit",
    u"salary_compensation", u"salary_fine", u"salary_payment", u"salary_prize", u"salary_rebuke",
    u"salary_retention", u"salary_thanks", u"scheduled_vacation", u"sick_leave", u"specializations",
    u"structures", u"system_messages", u"subordinates", u"tariff_plans", u"technical_support", u"time_plan",
    u"time_plans", u"time_plan_templates", u"time_plan_request", u"time_plan_request_title_format",
    u"time_plan_office_month_request", u"time_plan_office_month_request_title_format", u"transfer_from_fund",
    u"type_contracts", u"type_documents", u"type_expenses", u"type_freelancers", u"type_invoices",
    u"type_motivations", u"type_projects", u"type_properties", u"type_taxations", u"users", u"work_procedures",
    u"sm_contractor_payment_cancel", u"sm_invoice_completion", u"sm_task_deadline_violation",
    u"sm_task_deadline_violation_actions", u"0", u"1", u"2", u"3", u"10", u"11", u"12", u"13", u"14", u"15",
    u"16", u"17", u"30", u"31", u"40", u"41", u"42", u"50", u"51", u"52", u"53", u"54", u"55", u"56", u"57",
    u"1000", u"1001", u"1002", u"1003", u"1004", u"1010", u"1011", u"1012", u"1013",
};
constexpr QStringView RussianOnlyKeys[] = {u"time_plan_request", u"time_plan_request_title_format",
                                           u"time_plan_office_month_request",
                                           u"time_plan_office_month_request_title_format", u"time_plan_templates"};

QSet<QString> ExpectedKeys(bool AWithRussianOnly)
{
    QSet<QString> keys;
    for (QStringView key : BuiltInKeys)
        keys.insert(key.toString());
    if (!AWithRussianOnly)
        for (QStringView key : RussianOnlyKeys)
            keys.remove(key.toString());
    return keys;
}

QByteArray BuiltInResource(const QString &AName)
{
    InitCoreLocaleResources();
    QFile file(QStringLiteral(":/") + AName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts from the state the program starts with: en and ru registered, no locale.
class LocaleManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TLocaleManager::Free();
        RegisterCoreLocales();
    }
    void TearDown() override { TLocaleManager::Free(); }

    static QString Text(const QString &AKey)
    {
        QString value;
        return TLocaleManager::RetrieveLocaleValue(AKey, value) ? value : QStringLiteral("<absent>");
    }
};

} // namespace

TEST(LocaleRecords, FullTitleJoinsTrimmedTitles)
{
    const struct
    {
        const char *title, *international, *expected;
    } cases[] = {
        {"Русский", "Russian", "Русский - Russian"},
        {"  ", "Russian", "Russian"},
        {" English\t", "  ", "English"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        TLocale locale;
        locale.Title = S(c.title);
        locale.InternationalTitle = S(c.international);
        EXPECT_EQ(locale.FullTitle(), S(c.expected)) << c.title << "|" << c.international;
    }
    TLocale locale{QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("X"), false};
    locale.Clear();
    EXPECT_EQ(locale, TLocale{});
    EXPECT_TRUE(locale.IsLeftToRight);
}

TEST(LocaleRecords, LocaleValueKeepsTextsPerExactCode)
{
    TLocaleValue value;
    value.SetValue(QStringLiteral("ru"), QStringLiteral("Да"));
    value.SetValue(QStringLiteral("en"), QString());
    value.SetValue(QStringLiteral("ru"), QStringLiteral("Нет"));
    EXPECT_EQ(value.GetValue(QStringLiteral("ru")), S("Нет"));
    EXPECT_EQ(value.GetValue(QStringLiteral("RU")), QString());
    QStringList codes = value.LocaleCodesToArray();
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("en"), QStringLiteral("ru")}));

    TLocaleValue copy;
    copy.SetValue(QStringLiteral("de"), QStringLiteral("Ja"));
    EXPECT_EQ(copy.Assign(&value), 0);
    EXPECT_EQ(copy, value);
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_TRUE(copy.LocaleCodesToArray().isEmpty());
}

TEST(LocaleRecords, SortedLocalesFindByCodeIgnoringAsciiCase)
{
    TSortedLocales list;
    list.Add(TLocale{QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English"), true});
    list.Add(TLocale{QStringLiteral("1049"), QStringLiteral("ru"), S("Русский"), QStringLiteral("Russian"), true});
    EXPECT_EQ(list.IndexOf(QStringLiteral("RU")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("xx")), -5);
    EXPECT_THROW(list.GetItem(2), EListError);

    TSortedLocales copy;
    EXPECT_EQ(copy.Assign(&list), 0);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetItem(1).Code, QStringLiteral("ru"));
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Count(), 0);
}

TEST_F(LocaleManager, RefusesASecondInstance)
{
    ExpectSingletonConstructorRefused<TLocaleManager>();
}

TEST_F(LocaleManager, StartUpRegistersEnglishAndRussianSortedByInternationalTitle)
{
    const TLocales &locales = TLocaleManager::GetLocales();
    ASSERT_EQ(locales.size(), 2);
    EXPECT_EQ(locales.value(QStringLiteral("ru")),
              (TLocale{QStringLiteral("1049"), QStringLiteral("ru"), S("Русский"), QStringLiteral("Russian"), true}));
    const TSortedLocales &sorted = TLocaleManager::GetSortedLocales();
    ASSERT_EQ(sorted.Count(), 2);
    EXPECT_EQ(sorted.GetItem(0).Code, QStringLiteral("en"));
    EXPECT_EQ(sorted.GetItem(1).FullTitle(), S("Русский - Russian"));
    EXPECT_EQ(TLocaleManager::GetLocale(), QString());

    // A later registration under the same code replaces the record and re-sorts.
    TLocaleManager::RegisterLocale(QStringLiteral("1"), QStringLiteral("en"), QStringLiteral("E"), QStringLiteral("zulu"), true);
    EXPECT_EQ(TLocaleManager::GetLocales().size(), 2);
    EXPECT_EQ(TLocaleManager::GetSortedLocales().GetItem(1).Code, QStringLiteral("en"));
}

TEST_F(LocaleManager, IdToCodeNeedsANonNegativeNumberMatchedAsPassed)
{
    const struct
    {
        const char *id, *code;
    } cases[] = {
        {"1049", "ru"}, {"1033", "en"}, {"1050", ""}, {"abc", ""}, {"-1049", ""}, {" 1049", ""}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TLocaleManager::IdToCode(S(c.id)), S(c.code)) << c.id;
}

TEST_F(LocaleManager, WithoutALocaleEveryLookUpFallsBackToTheDefault)
{
    QString value = QStringLiteral("stale");
    EXPECT_FALSE(TLocaleManager::RetrieveLocaleValue(QStringLiteral("theme_dark"), value));
    EXPECT_EQ(value, QString());
    EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("theme_dark"), QStringLiteral("def")), QStringLiteral("def"));
}

TEST_F(LocaleManager, SettingEnglishLoadsItsTableAndHeaderOnce)
{
    TLocaleManager::SetLocale(QStringLiteral("en"));
    EXPECT_EQ(TLocaleManager::GetLocale(), QStringLiteral("en"));
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), QStringLiteral("Dark"));
    EXPECT_EQ(Text(QStringLiteral("42")), QStringLiteral("#count per page"));
    EXPECT_EQ(Text(QStringLiteral("time_plan_request")), QStringLiteral("<absent>"));
    // Header lines fill the registry entry and never enter the table; "ltr=yes" reads false.
    EXPECT_EQ(Text(QStringLiteral("code")), QStringLiteral("<absent>"));
    const TLocale en = TLocaleManager::GetLocales().value(QStringLiteral("en"));
    EXPECT_EQ(en.Id, QStringLiteral("1033"));
    EXPECT_EQ(en.Title, QStringLiteral("English"));
    EXPECT_FALSE(en.IsLeftToRight);

    // The same code in capitals is no change: nothing is reloaded or re-registered.
    TLocaleManager::RegisterLocale(QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("Marker"), QStringLiteral("English"), true);
    TLocaleManager::SetLocale(QStringLiteral("EN"));
    EXPECT_EQ(TLocaleManager::GetLocale(), QStringLiteral("en"));
    EXPECT_EQ(TLocaleManager::GetLocales().value(QStringLiteral("en")).Title, QStringLiteral("Marker"));
}

TEST_F(LocaleManager, AnUnknownLocaleRaisesEmptiesTheCodeAndKeepsThePreviousTexts)
{
    const TTestLogCapture log;
    TLocaleManager::SetLocale(QStringLiteral("en"));
    try {
        TLocaleManager::SetLocale(QStringLiteral("xx"));
        ADD_FAILURE() << "no error";
    } catch (const ELocaleManagerError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Locale \"xx\" not found."));
    }
    EXPECT_EQ(TLocaleManager::GetLocale(), QString());
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), QStringLiteral("Dark"));
    ASSERT_FALSE(log.Lines().isEmpty());
    EXPECT_TRUE(log.Lines().last().startsWith(QStringLiteral("[TLocaleManager.LoadLocaleValues] code: \"xx\", exception: ")))
        << log.Lines().last().toStdString();

    // A code that could name another resource path is simply not found.
    EXPECT_THROW(TLocaleManager::SetLocale(QStringLiteral("/../res_langs")), ELocaleManagerError);
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), QStringLiteral("Dark"));
}

TEST_F(LocaleManager, TheEmptyLocaleEmptiesTheTableOnlyWhenItIsAChange)
{
    TLocaleManager::SetLocale(QStringLiteral("ru"));
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), S("Тёмная"));
    TLocaleManager::SetLocale(QString());
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), QStringLiteral("<absent>"));

    // After a failed switch the code is empty but the texts stay; the empty
    // code is then no change and keeps them.
    TLocaleManager::SetLocale(QStringLiteral("ru"));
    EXPECT_THROW(TLocaleManager::SetLocale(QStringLiteral("xx")), ELocaleManagerError);
    TLocaleManager::SetLocale(QString());
    EXPECT_EQ(Text(QStringLiteral("theme_dark")), S("Тёмная"));
}

TEST_F(LocaleManager, TableLinesFollowTheFormatRules)
{
    TLocaleManager::SetLocale(QStringLiteral("tt"));
    const struct
    {
        const char *key, *text;
    } cases[] = {
        {"theme_dark", "Dark"},
        {"Theme_dark", "Capital"},         // keys are case-sensitive
        {"spaced", " leading blank"},      // blanks after "=" stay, trailing ones go with the line
        {"with_eq", "a=b=c"},              // only the first "=" separates
        {"ends_with", ""},
        {"twice", "second"},               // the later line wins
        {"indented key", " v"},            // the key is trimmed
        {"last", "no line end"},
        {"", "<absent>"},
        {"no separator here", "<absent>"},
        {"ID", "<absent>"},                // header keys match in any case and never enter the table
        {"Title", "<absent>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(S(c.key)), S(c.text)) << c.key;
    const TLocale tt = TLocaleManager::GetLocales().value(QStringLiteral("tt"));
    EXPECT_EQ(tt, (TLocale{QStringLiteral("7"), QStringLiteral("tt"), QStringLiteral(" Test"), QStringLiteral("Testish"), true}));
}

TEST_F(LocaleManager, ATableWithoutEntriesOrWithoutCodeCannotBeLoaded)
{
    for (const QString &code : {QStringLiteral("hd"), QStringLiteral("nc")}) {
        TLocaleManager::SetLocale(QStringLiteral("en"));
        EXPECT_THROW(TLocaleManager::SetLocale(code), ELocaleManagerError) << code.toStdString();
        EXPECT_EQ(TLocaleManager::GetLocale(), QString());
        EXPECT_FALSE(TLocaleManager::GetLocales().contains(code));
    }
}

TEST_F(LocaleManager, LtrReadsTheCommonBooleanRule)
{
    // "ltr=On" in the fixture reads true, "ltr=yes" in the built-in tables false.
    TLocaleManager::SetLocale(QStringLiteral("tt"));
    EXPECT_TRUE(TLocaleManager::GetLocales().value(QStringLiteral("tt")).IsLeftToRight);
    TLocaleManager::SetLocale(QStringLiteral("ru"));
    EXPECT_FALSE(TLocaleManager::GetLocales().value(QStringLiteral("ru")).IsLeftToRight);
}

TEST_F(LocaleManager, FindLocalesReadsTheBuiltInLanguageListWithoutTouchingTheRegistry)
{
    TLocaleManager::SetLocales(nullptr);
    EXPECT_TRUE(TLocaleManager::GetLocales().isEmpty());
    EXPECT_EQ(TLocaleManager::GetSortedLocales().Count(), 0);

    const std::unique_ptr<TLocales> found = TLocaleManager::FindLocales();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(TLocaleManager::GetLocales().isEmpty());
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ(found->value(QStringLiteral("en")),
              (TLocale{QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English"), true}));
    EXPECT_EQ(found->value(QStringLiteral("ru")),
              (TLocale{QStringLiteral("1049"), QStringLiteral("ru"), S("Русский"), QStringLiteral("Russian"), true}));

    TLocaleManager::SetLocales(found.get());
    EXPECT_EQ(TLocaleManager::GetLocales(), *found);
    EXPECT_EQ(TLocaleManager::GetSortedLocales().GetItem(0).Code, QStringLiteral("en"));
}

TEST(LocaleResources, BuiltInTablesHoldEveryKeyInTheirFormat)
{
    for (const bool russian : {true, false}) {
        const QString name = russian ? QStringLiteral("lang_ru") : QStringLiteral("lang_en");
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = BuiltInResource(name);
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        const QStringList header = russian
            ? QStringList{QStringLiteral("id=1049"), QStringLiteral("code=ru"), S("title=Русский"),
                          QStringLiteral("international=Russian"), QStringLiteral("ltr=yes"), QString()}
            : QStringList{QStringLiteral("id=1033"), QStringLiteral("code=en"), QStringLiteral("title=English"),
                          QStringLiteral("international=English"), QStringLiteral("ltr=yes"), QString()};
        EXPECT_EQ(lines.mid(0, 6), header);
        QSet<QString> keys;
        int entries = 0;
        for (const QString &line : lines.mid(6)) {
            if (line.isEmpty())
                continue;
            ++entries;
            keys.insert(line.section(u'=', 0, 0));
            EXPECT_FALSE(line.section(u'=', 1).isEmpty()) << line.toStdString();
        }
        EXPECT_EQ(entries, russian ? 274 : 269);
        EXPECT_EQ(keys, ExpectedKeys(russian));
    }
}

TEST_F(LocaleManager, BuiltInTablesLoadWithEveryKey)
{
    for (const QString &code : {QStringLiteral("ru"), QStringLiteral("en")}) {
        TLocaleManager::SetLocale(code);
        for (const QString &key : ExpectedKeys(code == QStringLiteral("ru")))
            EXPECT_NE(Text(key), QStringLiteral("<absent>")) << code.toStdString() << ": " << key.toStdString();
    }
    // The one key spelled with a Cyrillic "с".
    EXPECT_EQ(Text(S("project_block_\xd1\x81harges")), QStringLiteral("Project: charges"));
    EXPECT_EQ(Text(QStringLiteral("project_block_charges")), QStringLiteral("<absent>"));
}
