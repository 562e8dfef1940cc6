// The texts and theme the main window registers for every screen, and where
// a screen's text comes from.
#include "forms/main/Form.Main.h"
#include "models/common/Model.Theme.h"
#include "models/common/Model.Translate.h"
#include "views/base/View.Translate.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

int CountOfCode(const QString &ACode)
{
    int count = 0;
    const TTranslates *translates = TTranslatesManager::GetTranslates();
    for (int i = 0; translates && i < translates->Count(); ++i)
        count += translates->GetItem(i).Code() == ACode ? 1 : 0;
    return count;
}

} // namespace

TEST(FormMainTranslates, CommonAndMainMenuGroupsAndTheLightThemeAreRegisteredOnce)
{
    TTranslatesManager::Free();
    TThemesManager::Free();
    RegisterFormMain();
    RegisterFormMain();

    const QStringList groups = TTranslatesManager::GetGroups();
    EXPECT_EQ(groups, (QStringList{QStringLiteral("common"), QStringLiteral("main_menu")}));
    EXPECT_EQ(TThemesManager::ThemeCodesToArray(), QStringList{QStringLiteral("light")});
    const struct
    {
        const char *Key;
        const char *Default;
    } texts[] = {
        {"app_title", "Nelvarion ERP"},       {"data_error", "Отсутствует соединение с Интернет."},
        {"button_yes", "ДА"},                 {"button_select_all", "ВЫБРАТЬ ВСЁ"},
        {"select_client_system", "Выберите клиента ERP:"}, {"datetime", "dd.mm.yyyy hh:nn"},
        {"month_1", "Январь"},                {"month_12", "Декабрь"},
        {"month_short_5", "май"},             {"month_short_12", "дек"},
        {"main_menu_main", "Главная"},        {"main_menu_subordinates", "Подчиненные"},
        {"ltr", ""},
    };
    for (const auto &t : texts) {
        const QString key = QString::fromUtf8(t.Key);
        EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(key), QString::fromUtf8(t.Default)) << t.Key;
        EXPECT_EQ(CountOfCode(key), 1) << t.Key;
    }
    const TTranslates *translates = TTranslatesManager::GetTranslates();
    ASSERT_NE(translates, nullptr);
    EXPECT_EQ(translates->Count(), 35 + 24 + 2);
    EXPECT_EQ(translates->GetItem(translates->IndexOfByCode(QStringLiteral("main_menu_main"), false)).Group(),
              QStringLiteral("main_menu"));
    TTranslatesManager::Free();
    TThemesManager::Free();
}

TEST(FormMainTranslates, ScreenTextsTakeTheLocaleTextBeforeTheRegisteredDefault)
{
    const TestLocaleSandbox locale;
    TTranslatesManager::Free();
    RegisterFormMain();
    // "month_short_1" is in the English table, "month_1" is not.
    EXPECT_EQ(TranslateText(QStringLiteral("month_short_1")), QStringLiteral("янв"));
    TLocaleManager::SetLocale(QStringLiteral("en"));
    EXPECT_EQ(TranslateText(QStringLiteral("month_short_1")), QStringLiteral("jan"));
    EXPECT_EQ(TranslateText(QStringLiteral("month_1")), QStringLiteral("Январь"));
    EXPECT_EQ(TranslateText(QStringLiteral("no_such_key"), QStringLiteral("fallback")), QStringLiteral("fallback"));
    TTranslatesManager::Free();
}
