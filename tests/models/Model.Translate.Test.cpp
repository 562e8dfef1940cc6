#include "core/Core.TestSupport.h"
#include "models/common/Model.Theme.h"
#include "models/common/Model.Translate.h"
#include "support/Singleton.h"

#include <gtest/gtest.h>

namespace {

class Translates : public ::testing::Test
{
protected:
    void SetUp() override { TTranslatesManager::Free(); }
    void TearDown() override { TTranslatesManager::Free(); }
};

class Themes : public ::testing::Test
{
protected:
    void SetUp() override { TThemesManager::Free(); }
    void TearDown() override { TThemesManager::Free(); }
};

TLocaleValue Texts(const QString &ARussian, const QString &AEnglish)
{
    TLocaleValue value;
    value.SetValue(QStringLiteral("ru"), ARussian);
    value.SetValue(QStringLiteral("en"), AEnglish);
    return value;
}

} // namespace

TEST_F(Translates, ManagersRefuseASecondInstance)
{
    ExpectSingletonConstructorRefused<TTranslatesManager>();
    ExpectSingletonConstructorRefused<TThemesManager>();
}

TEST_F(Translates, DefaultIsFoundIgnoringAsciiCaseAndTheFirstRegistrationWins)
{
    TTranslatesManager::Register(QStringLiteral("base_grid"));
    TTranslatesManager::Register(QStringLiteral("base_grid"), QStringLiteral("base_grid_title"), S("Список"));
    TTranslatesManager::Register(QStringLiteral("other"), QStringLiteral("BASE_GRID_TITLE"), S("Другой"));
    TTranslatesManager::Register(QStringLiteral("base_grid"), S("ключ"), S("строчный"));

    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("Base_Grid_Title")), S("Список"));
    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(S("КЛЮЧ")), QString()); // Cyrillic case is not folded
    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("nobody")), QString());

    // Both registrations stay for the administration list.
    TTranslates *translates = TTranslatesManager::GetTranslates();
    ASSERT_NE(translates, nullptr);
    ASSERT_EQ(translates->Count(), 3);
    EXPECT_EQ(translates->GetItem(1).Group(), QStringLiteral("other"));
    EXPECT_EQ(translates->GetItem(1).Id(), -1);
}

TEST_F(Translates, GroupsAreKeptOnceInOrderAndOnlyByTheGroupForm)
{
    TTranslatesManager::Register(QStringLiteral("common"));
    TTranslatesManager::Register(QStringLiteral("base_grid"));
    TTranslatesManager::Register(QStringLiteral("common"));
    TTranslatesManager::Register(QStringLiteral("Common"));
    TTranslatesManager::Register(QStringLiteral("orphan"), QStringLiteral("key"), QStringLiteral("text"));
    EXPECT_EQ(TTranslatesManager::GetGroups(),
              (QStringList{QStringLiteral("common"), QStringLiteral("base_grid"), QStringLiteral("Common")}));
    EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("key")), QStringLiteral("text"));
}

TEST(TranslateRecords, AssignCopiesTextsAndClearResetsEverything)
{
    TTranslate source;
    source.SetId(12);
    source.SetCode(QStringLiteral("filter"));
    source.SetGroup(QStringLiteral("common"));
    source.SetDefaultValue(S("Фильтр"));
    source.SetValue(Texts(S("Фильтр"), QStringLiteral("Filter")));

    TTranslate copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Id(), 12);
    EXPECT_EQ(copy.Code(), QStringLiteral("filter"));
    EXPECT_EQ(copy.Group(), QStringLiteral("common"));
    EXPECT_EQ(copy.DefaultValue(), S("Фильтр"));
    EXPECT_EQ(copy.Value(), Texts(S("Фильтр"), QStringLiteral("Filter")));

    copy.Clear();
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_EQ(copy.Code() + copy.Group() + copy.DefaultValue(), QString());
    EXPECT_TRUE(copy.Value().LocaleCodesToArray().isEmpty());
}

TEST(TranslateRecords, SearchesByIdAndCode)
{
    TTranslates list;
    EXPECT_EQ(list.IndexOfByCode(QStringLiteral("a"), true), -5);
    EXPECT_EQ(list.IndexOfById(1, false), -5);

    // Sorted by code ignoring ASCII case, enough records for the halving search.
    const QStringList codes = {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c"), QStringLiteral("D"),
                               QStringLiteral("e"), QStringLiteral("F"), QStringLiteral("g"), QStringLiteral("H")};
    for (const QString &code : codes)
        ASSERT_EQ(list.Add(code), 0);
    for (int i = 0; i < list.Count(); ++i)
        list.GetItem(i).SetId(100 + i);
    for (int i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(list.IndexOfByCode(codes[i].toLower(), true), i);
        EXPECT_EQ(list.IndexOfByCode(codes[i].toUpper(), false), i);
        EXPECT_EQ(list.IndexOfById(100 + i, true), i);
    }
    EXPECT_EQ(list.IndexOfByCode(QStringLiteral("zz"), true), -5);
    EXPECT_THROW(list.GetItem(8), ETranslatesError);

    TTranslates copy;
    ASSERT_EQ(copy.Assign(&list), 0);
    ASSERT_EQ(copy.Count(), 8);
    EXPECT_EQ(copy.GetItem(7).Id(), 107);
}

TEST_F(Themes, RegisteringKeepsEachCodeOnceIgnoringAsciiCase)
{
    EXPECT_TRUE(TThemesManager::ThemeCodesToArray().isEmpty());
    TThemesManager::Register(QStringLiteral("light"));
    TThemesManager::Register(QStringLiteral("LIGHT"));
    EXPECT_EQ(TThemesManager::ThemeCodesToArray(), QStringList{QStringLiteral("light")});
    TThemesManager::Register(QStringLiteral("dark"));
    EXPECT_EQ(TThemesManager::ThemeCodesToArray(), (QStringList{QStringLiteral("light"), QStringLiteral("dark")}));
}

TEST(ThemeRecords, ItemsByCodeAndByPosition)
{
    TThemes themes;
    ASSERT_EQ(themes.Add(QStringLiteral("light"), QStringLiteral("b")), 0);
    ASSERT_EQ(themes.Add(QStringLiteral("dark"), QStringLiteral("A")), 0);
    EXPECT_EQ(themes.GetItem(QStringLiteral("DARK")).Title(), QStringLiteral("A"));
    try {
        themes.GetItem(QStringLiteral("blue"));
        ADD_FAILURE() << "no error";
    } catch (const EThemesError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not found."));
    }
    EXPECT_THROW(themes.GetItem(2), EThemesError);

    TTheme replacement;
    replacement.SetCode(QStringLiteral("dark"));
    replacement.SetTitle(QStringLiteral("c"));
    themes.SetItem(QStringLiteral("dark"), replacement);
    EXPECT_EQ(themes.GetItem(1).Title(), QStringLiteral("c"));

    themes.SortByTitle(true);
    EXPECT_EQ(themes.GetItem(0).Code(), QStringLiteral("light"));
    themes.SortByTitle(false);
    EXPECT_EQ(themes.GetItem(0).Code(), QStringLiteral("dark"));
}
