#include "core/Core.TestSupport.h"
#include "models/users/Model.RoleRight.h"
#include "support/Singleton.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class RoleRights : public ::testing::Test
{
protected:
    void SetUp() override { TRoleRightsManager::Free(); }
    void TearDown() override { TRoleRightsManager::Free(); }
};

using TFlagGetter = bool (TRoleRight::*)() const;

// Five flags as "DVFEA" letters, "-" where a flag reads false.
// A std::array, not a reference to a built-in array: gcc's bounds sanitizer
// computes a wrong index into a built-in array of member pointers.
QString Flags(const TRoleRight &ARight, const std::array<TFlagGetter, 5> &AGetters)
{
    QString result;
    for (int i = 0; i < 5; ++i)
        result += (ARight.*AGetters[i])() ? QChar(u"DVFEA"[i]) : QChar(u'-');
    return result;
}

QString Levels(const TRoleRight &ARight)
{
    return Flags(ARight, {&TRoleRight::IsDataAccess, &TRoleRight::IsView, &TRoleRight::IsFullView,
                          &TRoleRight::IsExtended, &TRoleRight::IsAdmin});
}

QString Offers(const TRoleRight &ARight)
{
    return Flags(ARight, {&TRoleRight::IsDataAccessVisible, &TRoleRight::IsViewVisible,
                          &TRoleRight::IsFullViewVisible, &TRoleRight::IsExtendedVisible,
                          &TRoleRight::IsAdminVisible});
}

TRoleRight Right(const QString &AId, const QString &AOffers, const QString &ALevels, bool AIsSpecial = false)
{
    TRoleRight right;
    right.SetId(AId);
    right.SetIsSpecial(AIsSpecial);
    right.SetIsDataAccessVisible(AOffers.contains(u'D'));
    right.SetIsViewVisible(AOffers.contains(u'V'));
    right.SetIsFullViewVisible(AOffers.contains(u'F'));
    right.SetIsExtendedVisible(AOffers.contains(u'E'));
    right.SetIsAdminVisible(AOffers.contains(u'A'));
    right.SetIsDataAccess(ALevels.contains(u'D'));
    right.SetIsView(ALevels.contains(u'V'));
    right.SetIsFullView(ALevels.contains(u'F'));
    right.SetIsExtended(ALevels.contains(u'E'));
    right.SetIsAdmin(ALevels.contains(u'A'));
    return right;
}

} // namespace

TEST(RoleGroup, TextFormsRoundTripAndUnknownTextsGiveUnknow)
{
    for (int i = 0; i <= 14; ++i) {
        const auto group = static_cast<TRoleGroup>(i);
        EXPECT_EQ(TRoleGroupHelper::Parse(TRoleGroupHelper::ToString(group)), group) << i;
    }
    EXPECT_EQ(TRoleGroupHelper::ToString(TRoleGroup::Administration), QStringLiteral("admin"));
    EXPECT_EQ(TRoleGroupHelper::ToString(TRoleGroup::Reports), QStringLiteral("reporting"));
    EXPECT_EQ(TRoleGroupHelper::ToString(TRoleGroup::Unknow), QString());
    EXPECT_EQ(TRoleGroupHelper::Parse(QStringLiteral("ADMIN")), TRoleGroup::Administration);
    EXPECT_EQ(TRoleGroupHelper::Parse(QStringLiteral("administration")), TRoleGroup::Unknow);
    EXPECT_EQ(TRoleGroupHelper::Parse(QString()), TRoleGroup::Unknow);
}

TEST(RoleRight, GettersAndDerivedFlagsFollowTheSpecialFlagAndTheStoredLevels)
{
    struct Case
    {
        QString Offers, Stored;
        bool IsSpecial;
        QString Levels, OffersRead;
        bool IsGranted, IsEditable;
    };
    const Case cases[] = {
        {"DVFEA", "", true, "DVFEA", "-----", true, false}, // special: open, offers hidden, not editable
        {"", "D", true, "DVFEA", "-----", true, true},       // special with data access stored: editable
        {"DV", "D", false, "D----", "DV---", false, false},  // data access alone grants nothing
        {"DVE", "DE", false, "D--E-", "DV-E-", true, true},
        {"DVA", "A", false, "----A", "DV--A", true, false},  // admin without data access: not editable
        {"DVF", "F", false, "--F--", "DVF--", true, false},
    };
    for (const Case &c : cases) {
        const TRoleRight right = Right(QStringLiteral("x"), c.Offers, c.Stored, c.IsSpecial);
        SCOPED_TRACE(QString(c.Offers + u'/' + c.Stored + (c.IsSpecial ? u"/special" : u"")).toStdString());
        EXPECT_EQ(Levels(right), c.Levels);
        EXPECT_EQ(Offers(right), c.OffersRead);
        EXPECT_EQ(right.IsGranted(), c.IsGranted);
        EXPECT_EQ(right.IsEditable(), c.IsEditable);
    }
}

TEST(RoleRight, NormalizationMakesUnofferedUpperLevelsFollowView)
{
    struct Case
    {
        QString Offers, Before, After;
        bool IsSpecial = false;
    };
    const Case cases[] = {
        {"DV", "-V---", "-VFEA"},
        {"DV", "D-FEA", "D----"},   // data access keeps its value
        {"DVFA", "-V---", "-V-E-"}, // offered levels keep theirs
        {"DVFEA", "---EA", "---EA"},
        {"DVA", "", "--FEA", true}, // special: the upper three become true
    };
    for (const Case &c : cases) {
        TRoleRight right = Right(QStringLiteral("x"), c.Offers, c.Before, c.IsSpecial);
        right.NormalizeLevels();
        right.SetIsSpecial(false); // read what is stored
        EXPECT_EQ(Levels(right), c.After) << c.Offers.toStdString() << " " << c.Before.toStdString();
    }
}

TEST(RoleRight, AssignCopiesRawFieldsAndEquivalenceReadsThroughTheGetters)
{
    TRoleRight source = Right(QStringLiteral("projects"), QStringLiteral("DVFEA"), QStringLiteral("VA"));
    source.SetGroup(TRoleGroup::Projects);
    source.SetTitle(QStringLiteral("Проекты"));
    TRoleRight copy = Right(QStringLiteral("other"), QStringLiteral("D"), QStringLiteral("DVFEA"));
    ASSERT_EQ(copy.Assign(&source), 0);
    EXPECT_TRUE(copy.IsEquivalent(&source));
    EXPECT_EQ(copy.Title(), QStringLiteral("Проекты"));
    EXPECT_EQ(Levels(copy), QStringLiteral("-V--A"));
    EXPECT_FALSE(copy.IsEquivalent(nullptr));

    // Two special sections read alike whatever they store.
    TRoleRight a = Right(QStringLiteral("Cities"), QStringLiteral("DVA"), QStringLiteral("V"), true);
    TRoleRight b = Right(QStringLiteral("cities"), QString(), QString(), true);
    EXPECT_TRUE(a.IsEquivalent(&b));
    b.SetGroup(TRoleGroup::Common);
    EXPECT_FALSE(a.IsEquivalent(&b));

    ASSERT_EQ(copy.Assign(nullptr), 0);
    EXPECT_EQ(copy.Id(), QString());
    EXPECT_EQ(copy.Group(), TRoleGroup::Unknow);
}

TEST(RoleRightList, LookUpFoldsAsciiOnlyAndAbsentKeysReadClosed)
{
    TRoleRights rights;
    EXPECT_EQ(rights.IndexOfById(QStringLiteral("projects"), false), -5);
    EXPECT_EQ(rights.IndexOfById(QStringLiteral("projects"), true), -5);

    const TRoleRight open = Right(QStringLiteral("projects"), QStringLiteral("DVFEA"), QStringLiteral("DVEA"));
    ASSERT_EQ(rights.Add(&open), 0);
    ASSERT_EQ(rights.Add(QStringLiteral("project_block_сharges")), 0);

    EXPECT_EQ(rights.IndexOfById(QStringLiteral("PROJECTS"), false), 0);
    EXPECT_EQ(rights.IndexOfById(QStringLiteral("project_block_charges"), false), -5);
    EXPECT_EQ(rights.IndexOfById(QStringLiteral("PROJECT_BLOCK_сHARGES"), false), 1);
    EXPECT_TRUE(rights.GetIsAdmin(QStringLiteral("Projects")));
    EXPECT_TRUE(rights.GetIsExtended(QStringLiteral("projects")));
    EXPECT_TRUE(rights.GetIsView(QStringLiteral("projects")));

    EXPECT_EQ(rights.GetItemById(QStringLiteral("nowhere")), nullptr);
    EXPECT_FALSE(rights.GetIsAdmin(QStringLiteral("nowhere")));
    EXPECT_FALSE(rights.GetIsView(QStringLiteral("nowhere")));
    try {
        rights.SetItemById(QStringLiteral("nowhere"), open);
        ADD_FAILURE() << "an absent key was written";
    } catch (const ERoleRightsError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Right not found."));
    }
    EXPECT_THROW(rights.GetItem(2), ERoleRightsError);

    rights.SetItemById(QStringLiteral("Project_Block_сharges"), open);
    EXPECT_EQ(rights.GetItem(1).Id(), QStringLiteral("projects")); // the whole right is copied in
    EXPECT_EQ(rights.Delete(rights.Count()), -4);
    EXPECT_EQ(rights.Count(), 2);
}

TEST(RoleRightList, SortedSearchAndSortsByKeyAndTitle)
{
    TRoleRights rights;
    const QStringList keys = {"m", "B", "x", "a", "k", "c", "Q", "e", "z", "d"};
    for (const QString &key : keys) {
        ASSERT_EQ(rights.Add(key), 0);
        rights.GetItem(rights.Count() - 1).SetTitle(u't' + key);
    }
    rights.SortById(true);
    QStringList sorted;
    for (const TRoleRight *right : rights.ToArray())
        sorted << right->Id();
    EXPECT_EQ(sorted.join(u','), QStringLiteral("a,B,c,d,e,k,m,Q,x,z"));
    for (int i = 0; i < sorted.size(); ++i)
        EXPECT_EQ(rights.IndexOfById(sorted[i].toLower(), true), i) << sorted[i].toStdString();
    EXPECT_EQ(rights.IndexOfById(QStringLiteral("n"), true), -5);

    rights.SortByTitle(false);
    EXPECT_EQ(rights.GetItem(0).Id(), QStringLiteral("z"));
    EXPECT_EQ(rights.IndexOfByTitle(QStringLiteral("TQ"), false), 2);
}

TEST_F(RoleRights, RegistryKeepsTheFirstRegistrationOfAKey)
{
    ExpectSingletonConstructorRefused<TRoleRightsManager>();
    ASSERT_NE(TRoleRightsManager::GetRights(), nullptr);
    EXPECT_EQ(TRoleRightsManager::GetRights()->Count(), 0);

    TRoleRightsManager::Register(QStringLiteral("projects"), TRoleGroup::Projects);
    TRoleRight *again = TRoleRightsManager::Register(QStringLiteral("Projects"), TRoleGroup::Common);
    TRoleRightsManager::Register(QStringLiteral("roles"), TRoleGroup::Administration);

    TRoleRights &rights = *TRoleRightsManager::GetRights();
    ASSERT_EQ(rights.Count(), 2);
    EXPECT_EQ(again, &rights.GetItem(0));
    EXPECT_EQ(rights.GetItem(0).Id(), QStringLiteral("projects"));
    EXPECT_EQ(rights.GetItem(0).Group(), TRoleGroup::Projects);
    EXPECT_EQ(Levels(rights.GetItem(1)) + Offers(rights.GetItem(1)), QStringLiteral("----------"));
}

TEST_F(RoleRights, StartUpRegistrationHoldsEverySectionWithItsGroupAndOffers)
{
    RegisterRoleRights();
    RegisterRoleRights(); // again: nothing changes
    const TRoleRights &rights = *TRoleRightsManager::GetRights();
    ASSERT_EQ(rights.Count(), 93);
    EXPECT_EQ(rights.GetItem(0).Id(), QStringLiteral("client_requests"));

    struct Case
    {
        const char16_t *Key;
        TRoleGroup Group;
        QString Offers;
        bool IsSpecial = false;
    };
    const Case cases[] = {
        {u"roles", TRoleGroup::Administration, "DV---"},
        {u"projects", TRoleGroup::Projects, "DVFEA"},
        {u"project_block_сharges", TRoleGroup::Projects, "DVF-A"},
        {u"employee", TRoleGroup::Employees, "DV--A"},
        {u"subordinates", TRoleGroup::Employees, "DVF--"},
        {u"freelancer_users", TRoleGroup::Clients, "DV-EA"},
        {u"client_people_profile", TRoleGroup::Clients, "-VF-A"},
        {u"payments", TRoleGroup::Finances, "-----"},
        {u"document_flows", TRoleGroup::Documents, "DV--A"},
        {u"fast_report_groups", TRoleGroup::Common, "DV---"},
        {u"client_systems", TRoleGroup::Administration, "-----", true},
        {u"changelogs", TRoleGroup::Administration, "-----", true},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromUtf16(c.Key);
        const TRoleRight *right = rights.GetItemById(key);
        ASSERT_NE(right, nullptr) << key.toStdString();
        EXPECT_EQ(right->Group(), c.Group) << key.toStdString();
        EXPECT_EQ(Offers(*right), c.Offers) << key.toStdString();
        EXPECT_EQ(right->IsSpecial(), c.IsSpecial) << key.toStdString();
        EXPECT_EQ(Levels(*right), c.IsSpecial ? QStringLiteral("DVFEA") : QStringLiteral("-----"));
    }
    // The screen of a special section still set its offers; the getters hide them.
    TRoleRight changelogs;
    changelogs.Assign(rights.GetItemById(QStringLiteral("changelogs")));
    changelogs.SetIsSpecial(false);
    EXPECT_EQ(Offers(changelogs), QStringLiteral("DV--A"));

    // Every role starts from a copy of the registry.
    TRoleRights copy;
    ASSERT_EQ(copy.Assign(&rights), 0);
    ASSERT_EQ(copy.Count(), 93);
    for (int i = 0; i < copy.Count(); ++i)
        EXPECT_TRUE(copy.GetItem(i).IsEquivalent(&rights.GetItem(i))) << i;
}
