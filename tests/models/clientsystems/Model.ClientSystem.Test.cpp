#include "models/clientsystems/Model.ClientSystem.h"
#include "models/users/Model.Role.h"

#include <gtest/gtest.h>

namespace {

void Fill(TClientSystem &ACs, std::int64_t AId, const QString &ATitle)
{
    ACs.SetId(AId);
    ACs.SetCreated(45000.5);
    ACs.SetUpdated(45001.25);
    ACs.SetVisible(true);
    ACs.SetIsTemplate(true);
    ACs.SetTemplateId(3);
    ACs.SetTemplate("Торговля");
    ACs.SetTitle(ATitle);
    ACs.SetUserId(4);
    ACs.SetUserLastName("Петров");
    ACs.SetUserFirstName("Пётр");
    ACs.SetUserPhone("+79000000001");
    ACs.SetTariffId(5);
    ACs.SetTariffTitle("Базовый");
    ACs.SetUsers(17);
    ACs.SetBalance(1234.5);
    ACs.SetCountryId(6);
    ACs.SetCountry("Россия");
    ACs.SetStructureId(7);
    ACs.SetCompanyId(8);
    ACs.SetAccreditationDefault(12);
    ACs.SetFirstDateSalaryCalc(45292);
    ACs.SetLastDateSalaryCalc(45657);
}

// Every field as one comparable line.
QString Fields(const TClientSystem &ACs)
{
    return QStringList{QString::number(ACs.Id()), QString::number(ACs.Created(), 'g', 15), QString::number(ACs.Updated(), 'g', 15),
                       QString::number(ACs.Visible()), QString::number(ACs.IsTemplate()),
                       QString::number(ACs.TemplateId()), ACs.Template(), ACs.Title(), QString::number(ACs.UserId()),
                       ACs.UserLastName(), ACs.UserFirstName(), ACs.UserPhone(), QString::number(ACs.TariffId()),
                       ACs.TariffTitle(), QString::number(ACs.Users()), QString::number(ACs.Balance(), 'g', 15),
                       QString::number(ACs.CountryId()), ACs.Country(), QString::number(ACs.StructureId()),
                       QString::number(ACs.CompanyId()), QString::number(ACs.AccreditationDefault()),
                       QString::number(ACs.FirstDateSalaryCalc(), 'g', 15), QString::number(ACs.LastDateSalaryCalc(), 'g', 15)}
        .join(u'|');
}

const QString Cleared = "-1|0|0|0|0|-1|||-1||||-1||0|0|-1||-1|-1|24|0|0";

} // namespace

TEST(ClientSystem, ClearAndAssignCoverEveryField)
{
    TClientSystem fresh;
    EXPECT_EQ(Fields(fresh), Cleared);

    TClientSystem source;
    Fill(source, 15, "Фирма");
    source.SetRemoteState(TRemoteDataState::Success);
    TClientSystem copy;
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_EQ(Fields(copy), "15|45000.5|45001.25|1|1|3|Торговля|Фирма|4|Петров|Пётр|+79000000001|5|Базовый|17|"
                            "1234.5|6|Россия|7|8|12|45292|45657");
    EXPECT_EQ(copy.RemoteState(), TRemoteDataState::Success);

    copy.Clear();
    EXPECT_EQ(Fields(copy), Cleared);
    EXPECT_EQ(copy.RemoteState(), TRemoteDataState::Idle);

    // Nothing, or another class: the states only, the fields cleared.
    Fill(copy, 15, "Фирма");
    EXPECT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(Fields(copy), Cleared);
    TRole role;
    role.SetId(99);
    role.SetRemoteError("403");
    Fill(copy, 15, "Фирма");
    EXPECT_EQ(copy.Assign(&role), 0);
    EXPECT_EQ(Fields(copy), Cleared);
    EXPECT_EQ(copy.RemoteError(), "403");
}

TEST(ClientSystem, ListCopiesDeeplyAndSearchesTitlesFoldingAsciiOnly)
{
    auto source = std::make_unique<TClientSystems>();
    const std::int64_t ids[] = {42, 7, 5000000000LL, 1, 12, 99};
    const char16_t *titles[] = {u"abc", u"Дом", u"ABC", u"дом", u"Банк", u"zeta"};
    for (int i = 0; i < 6; ++i) {
        TClientSystem cs;
        Fill(cs, ids[i], QString::fromUtf16(titles[i]));
        ASSERT_EQ(source->Add(&cs), 0);
    }
    source->SetTotalPages(3);

    TClientSystems list;
    ASSERT_EQ(list.Assign(source.get()), 0);
    source.reset(); // the copy stands on its own
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list.TotalPages(), 3);
    EXPECT_EQ(list.GetItem(1).Title(), "Дом");
    EXPECT_EQ(list.GetItem(1).Balance(), 1234.5);

    EXPECT_EQ(list.IndexOfByTitle("ABC", false), 0); // Latin case folds
    EXPECT_EQ(list.IndexOfByTitle("дом", false), 3); // Cyrillic does not
    EXPECT_EQ(list.IndexOfById(5000000000LL, false), 2);
    EXPECT_EQ(list.IndexOfById(8, false), -5);

    list.SortByTitle(true);
    QStringList sorted;
    for (const TClientSystem *cs : list.ToArray())
        sorted << cs->Title();
    // "abc" and "ABC" are equals (either order); upper-case Cyrillic sorts first.
    EXPECT_EQ(sorted.mid(2).join(u'|'), "zeta|Банк|Дом|дом");
    EXPECT_EQ(sorted.mid(0, 2).join(u'|').toUpper(), "ABC|ABC");
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_GE(list.IndexOfByTitle(list.GetItem(i).Title(), true), 0);

    list.SortById(false);
    EXPECT_EQ(list.GetItem(0).Id(), 5000000000LL);
    list.SortById(true);
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.IndexOfById(list.GetItem(i).Id(), true), i);

    EXPECT_THROW(list.GetItem(-1), EClientSystemsError);
    EXPECT_THROW(list.GetItem(list.Count()), EClientSystemsError);
    EXPECT_EQ(list.Delete(list.Count()), -4);
    list.SetCapacity(1);
    EXPECT_GE(list.Capacity(), list.Count());
    ASSERT_EQ(list.Add(std::int64_t{77}), 0);
    EXPECT_EQ(Fields(list.GetItem(list.Count() - 1)), "77" + Cleared.mid(2));

    TClientSystems empty;
    EXPECT_EQ(empty.IndexOfById(1, true), -5);
}
