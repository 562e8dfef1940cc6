#include "models/users/Model.Role.h"

#include <gtest/gtest.h>

namespace {

void FillRole(TRole &role, std::int64_t AId, const QString &ATitle)
{
    role.SetId(AId);
    role.SetClientSystemId(7);
    role.SetNumber(3);
    role.SetTitle(ATitle);
    role.SetIsDefault(true);
    role.SetVisible(true);
    role.SetIsAdmin(true);
    role.SetAuthorId(12);
    role.SetAuthor(QStringLiteral("Иванов Иван"));
    role.Rights().Add(QStringLiteral("projects"));
    role.Rights().GetItem(0).SetIsView(true);
}

} // namespace

TEST(Role, AssignCopiesFieldsAndRightsAndClearRestoresTheDefaults)
{
    TRole source;
    FillRole(source, 15, QStringLiteral("Менеджер"));
    TRole copy;
    copy.Rights().Add(QStringLiteral("stale"));
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.Id(), 15);
    EXPECT_EQ(copy.ClientSystemId(), 7);
    EXPECT_EQ(copy.Number(), 3);
    EXPECT_EQ(copy.Title(), QStringLiteral("Менеджер"));
    EXPECT_TRUE(copy.IsDefault() && copy.Visible() && copy.IsAdmin());
    EXPECT_EQ(copy.AuthorId(), 12);
    EXPECT_EQ(copy.Author(), QStringLiteral("Иванов Иван"));
    ASSERT_EQ(copy.Rights().Count(), 1); // replaced, not merged
    EXPECT_TRUE(copy.Rights().GetIsView(QStringLiteral("projects")));
    EXPECT_NE(&copy.Rights().GetItem(0), &source.Rights().GetItem(0));

    copy.Clear();
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_EQ(copy.ClientSystemId(), -1);
    EXPECT_EQ(copy.Number(), -1);
    EXPECT_EQ(copy.AuthorId(), -1);
    EXPECT_EQ(copy.Title(), QString());
    EXPECT_FALSE(copy.IsDefault() || copy.Visible() || copy.IsAdmin());
    EXPECT_EQ(copy.Rights().Count(), 0);

    copy.SetRights(&source.Rights());
    EXPECT_EQ(copy.Rights().Count(), 1);
    copy.SetRights(nullptr);
    EXPECT_EQ(copy.Rights().Count(), 0);
}

TEST(Role, ListFindsAndSortsByIdAndTitle)
{
    TRoles roles;
    const std::int64_t ids[] = {5000000000LL, 3, 42, 7, 1, 99, 12};
    const char16_t *titles[] = {u"b", u"Д", u"a", u"C", u"e", u"д", u"F"};
    for (int i = 0; i < 7; ++i) {
        TRole role;
        FillRole(role, ids[i], QString::fromUtf16(titles[i]));
        ASSERT_EQ(roles.Add(&role), 0);
    }
    EXPECT_EQ(roles.IndexOfById(42, false), 2);
    EXPECT_EQ(roles.IndexOfById(8, false), -5);
    EXPECT_EQ(roles.IndexOfByTitle(QStringLiteral("c"), false), 3);
    EXPECT_EQ(roles.IndexOfByTitle(QStringLiteral("д"), false), 5); // Cyrillic is not folded

    roles.SortById(true);
    for (int i = 0; i < roles.Count(); ++i)
        EXPECT_EQ(roles.IndexOfById(roles.GetItem(i).Id(), true), i);
    EXPECT_EQ(roles.GetItem(6).Id(), 5000000000LL);
    roles.SortById(false);
    EXPECT_EQ(roles.GetItem(0).Id(), 5000000000LL);

    ASSERT_EQ(roles.Add(std::int64_t{77}), 0);
    EXPECT_EQ(roles.GetItem(roles.Count() - 1).Id(), 77);
    EXPECT_EQ(roles.GetItem(roles.Count() - 1).Title(), QString());
    EXPECT_THROW(roles.GetItem(roles.Count()), ERolesError);
}
