#include "models/users/Model.User.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// A value unlike the cleared one, for every stored field type.
template <class T>
T Changed(const char *AName)
{
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("x-") + QLatin1StringView(AName);
    else if constexpr (std::is_same_v<T, double>)
        return 45000.25;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return 4000000001LL; // beyond 32 bits
    else
        return T(5);
}

void FillEveryField(TUser &AUser)
{
#define SET_FIELD(Type, Name, Default) AUser.Set##Name(Changed<Type>(#Name));
    CORVANTA_USER_FIELDS(SET_FIELD)
#undef SET_FIELD
}

TUser *NewUser(TUsers &AUsers, std::int64_t AId, const QString &ALastName = {})
{
    EXPECT_EQ(AUsers.Add(AId), 0);
    TUser &user = AUsers.GetItem(AUsers.Last());
    user.SetLastName(ALastName);
    return &user;
}

QStringList LastNames(const TUsers &AUsers)
{
    QStringList names;
    for (const TUser *user : AUsers.ToArray())
        names << user->LastName();
    return names;
}

} // namespace

TEST(User, ClearAssignAndCopyCoverEveryField)
{
    TUser user;
    EXPECT_EQ(user.Id(), -1);
    EXPECT_EQ(user.GradeId(), -1);
    EXPECT_EQ(user.LocaleId(), "en");
    EXPECT_EQ(user.Locale(), "English");
    EXPECT_EQ(user.Vacation(), 0);
    EXPECT_EQ(user.Signed(), 0);

    FillEveryField(user);
    user.SetRemoteError("422");
    TUser copy;
    ASSERT_EQ(copy.Assign(&user), 0);
    EXPECT_EQ(copy.RemoteError(), "422");
#define EXPECT_COPIED(Type, Name, Default) EXPECT_EQ(copy.Name(), Changed<Type>(#Name)) << #Name;
    CORVANTA_USER_FIELDS(EXPECT_COPIED)
#undef EXPECT_COPIED

    user.SetLastName("changed later");
    EXPECT_EQ(copy.LastName(), "x-LastName");

    const TUser fresh;
    copy.Clear();
#define EXPECT_CLEARED(Type, Name, Default) EXPECT_EQ(copy.Name(), fresh.Name()) << #Name;
    CORVANTA_USER_FIELDS(EXPECT_CLEARED)
#undef EXPECT_CLEARED

    // Another class or nothing leaves the user cleared.
    TUsers list;
    for (const TData *source : {static_cast<const TData *>(&list), static_cast<const TData *>(nullptr)}) {
        FillEveryField(user);
        EXPECT_EQ(user.Assign(source), 0);
        EXPECT_EQ(user.Id(), -1);
        EXPECT_EQ(user.LastName(), "");
    }
}

TEST(User, TitleAndLogin)
{
    struct TCase
    {
        QString Last, First, Middle, Title;
    } cases[] = {
        {" Иванов ", "", "Петрович", "Иванов  Петрович"},
        {"", "\tАнна ", "", "Анна"},
        {"", "", "", ""},
        {"Smith", "John", "  ", "Smith John"},
    };
    for (const TCase &c : cases) {
        TUser user;
        user.SetLastName(c.Last);
        user.SetFirstName(c.First);
        user.SetMiddleName(c.Middle);
        user.SetEmail("a@b.test");
        EXPECT_EQ(user.Title(), c.Title) << c.Last.toStdString() << "|" << c.First.toStdString();
    }
    TUser user;
    user.SetEmail("a@b.test");
    EXPECT_EQ(user.Login(), "");
    user.SetPhone("+79001234567");
    EXPECT_EQ(user.Login(), "+79001234567");
}

TEST(User, ExperienceWorkCountsWholeMonths)
{
    const TDateTime now = EncodeDate(2024, 6, 10);
    struct TCase
    {
        TDateTime Signed, Dissmised;
        int Months;
    } cases[] = {
        {EncodeDate(2020, 1, 15), EncodeDate(2020, 3, 15), 2},
        {EncodeDate(2020, 1, 15), EncodeDate(2020, 3, 14), 1},
        {EncodeDate(2020, 1, 31), EncodeDate(2020, 2, 29), 0},
        {0, EncodeDate(2020, 3, 15), 0},
        {EncodeDate(2020, 3, 15), EncodeDate(2020, 1, 15), 0},
        {EncodeDate(2024, 1, 10), 0, 5},
        {EncodeDate(2024, 1, 11), 0, 4},
    };
    for (const TCase &c : cases) {
        TUser user;
        user.SetSigned(c.Signed);
        user.SetDissmised(c.Dissmised);
        EXPECT_EQ(user.ExperienceWorkAt(now), c.Months) << c.Signed << " " << c.Dissmised;
    }
    TUser employed;
    employed.SetSigned(Now() - 400);
    EXPECT_GE(employed.ExperienceWork(), 12);
}

TEST(Users, AddFindAndIds)
{
    TUsers users;
    EXPECT_EQ(users.IndexOfById(3, false), -5);
    EXPECT_EQ(users.IDs(), "");
    EXPECT_THROW(users.GetItem(0), EUsersError);

    for (std::int64_t id : {5, -1, 0, 12})
        NewUser(users, id);
    EXPECT_EQ(users.IDs(), "5,0,12");
    EXPECT_EQ(users.Add(nullptr), 0);
    EXPECT_EQ(users.GetItem(4).Id(), -1);

    TUsers sorted;
    for (std::int64_t id : std::initializer_list<std::int64_t>{3, 7, 7, 9, 11, 15, 20, 4000000000LL})
        NewUser(sorted, id);
    EXPECT_EQ(sorted.IndexOfById(7, false), 1);
    EXPECT_EQ(sorted.IndexOfById(4000000000LL, true), 7);
    EXPECT_EQ(sorted.IndexOfById(3, true), 0);
    EXPECT_EQ(sorted.IndexOfById(8, true), -5);
}

TEST(Users, SortsByTheirKeys)
{
    TUsers users;
    NewUser(users, 1, "бета");
    NewUser(users, 2, "Бета");
    NewUser(users, 3, "alpha");
    NewUser(users, 4, "ALPHA");
    NewUser(users, 5, "zeta");
    users.SortByTitle(true);
    const QStringList names = LastNames(users);
    ASSERT_EQ(names.size(), 5);
    // Latin case folds (the pair in either order), Cyrillic compares by code.
    EXPECT_TRUE(QStringList(names.mid(0, 2)).contains("alpha") && QStringList(names.mid(0, 2)).contains("ALPHA"));
    EXPECT_EQ(names.mid(2), (QStringList{"zeta", "Бета", "бета"}));

    users.GetItem(0).SetIsOnline(true);
    users.GetItem(3).SetIsOnline(true);
    users.SortByIsOnline(false);
    EXPECT_TRUE(users.GetItem(0).IsOnline() && users.GetItem(1).IsOnline());
    EXPECT_FALSE(users.GetItem(2).IsOnline());

    users.SortById(false);
    EXPECT_EQ(users.IDs(), "5,4,3,2,1");
    users.GetItem(0).SetSigned(EncodeDate(2021, 1, 1));
    users.SortBySigned(true);
    EXPECT_EQ(users.GetItem(4).Id(), 5);
}

TEST(Users, AssignCopiesUsersAndPagingClearResetsThem)
{
    TUsers source;
    NewUser(source, 7, "Петров");
    NewUser(source, 8, "Сидоров");
    source.SetCurrentPage(2);
    source.SetItemsPerPage(25);
    source.SetTotalPages(4);

    TUsers copy;
    NewUser(copy, 99);
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(copy.IDs(), "7,8");
    EXPECT_EQ(copy.CurrentPage(), 2);
    EXPECT_EQ(copy.ItemsPerPage(), 25);
    EXPECT_EQ(copy.TotalPages(), 4);
    copy.GetItem(0).SetLastName("changed");
    EXPECT_EQ(source.GetItem(0).LastName(), "Петров");

    copy.SetCapacity(0);
    EXPECT_EQ(copy.Count(), 2);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(copy.ItemsPerPage(), 0);
    EXPECT_EQ(copy.CurrentPage(), 0);
}
