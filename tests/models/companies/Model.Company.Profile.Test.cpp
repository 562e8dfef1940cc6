// Company profiles and their specializations as records: defaults, trimmed
// texts, the owned parts copied rather than shared, the status names and the
// ids of a list.
#include "models/companies/Model.Company.Profile.h"

#include <gtest/gtest.h>

namespace {

TEST(CompanyProfileModel, NewProfileAndItsParts)
{
    TCompanyProfile profile;
    EXPECT_EQ(profile.Id(), -1);
    EXPECT_EQ(profile.CompanyId(), -1);
    EXPECT_EQ(profile.SignatoryId(), -1);
    EXPECT_FALSE(profile.IsShared());
    EXPECT_FALSE(profile.IsAddressMatchesLegal());
    EXPECT_EQ(profile.Rating(), 0);
    EXPECT_EQ(profile.City().Id(), -1);
    EXPECT_EQ(profile.TypeTaxation().Id(), -1);
    EXPECT_EQ(profile.TypeProperty().Id(), -1);
    EXPECT_EQ(profile.Specializations().Count(), 0);

    profile.SetINN(QStringLiteral(" 7701\t "));
    EXPECT_EQ(profile.INN(), QStringLiteral("7701"));

    TCity city;
    city.SetId(4);
    city.SetTitle(QStringLiteral("Тверь"));
    profile.SetCity(&city);
    city.SetTitle(QStringLiteral("Клин"));
    EXPECT_EQ(profile.City().Title(), QStringLiteral("Тверь"));
    profile.SetCity(nullptr);
    EXPECT_EQ(profile.City().Id(), -1);
}

TEST(CompanyProfileModel, AssignCopiesThePartsIntoItsOwnItems)
{
    TCompanyProfile source;
    source.SetId(3);
    source.SetPhone(QStringLiteral("+7999"));
    source.TypeTaxation().SetId(6);
    source.Specializations().Add(std::int64_t(5));
    TFileAttachment file;
    file.SetId(14);
    source.FileAttachments().Add(&file);

    TCompanyProfile target;
    ASSERT_EQ(target.Assign(&source), 0);
    EXPECT_EQ(target.Phone(), QStringLiteral("+7999"));
    EXPECT_EQ(target.TypeTaxation().Id(), 6);
    ASSERT_EQ(target.Specializations().Count(), 1);
    EXPECT_NE(&target.Specializations().GetItem(0), &source.Specializations().GetItem(0));
    source.Specializations().GetItem(0).SetId(99);
    EXPECT_EQ(target.Specializations().GetItem(0).Id(), 5);
    EXPECT_EQ(target.FileAttachments().GetItem(0).Id(), 14);

    ASSERT_EQ(target.Assign(nullptr), 0);
    EXPECT_EQ(target.Id(), -1);
    EXPECT_EQ(target.Specializations().Count(), 0);
}

TEST(CompanyProfileModel, SpecializationsAndIds)
{
    TCompanyProfileSpecialization item;
    EXPECT_EQ(item.Status(), TCompanyProfileSpecializationStatus::Unknow);
    item.SetProduct(QStringLiteral("  Окна  "));
    EXPECT_EQ(item.Product(), QStringLiteral("Окна"));
    item.SetCity(QStringLiteral("   "));
    EXPECT_EQ(item.City(), QString());

    using H = TCompanyProfileSpecializationStatusHelper;
    using S = TCompanyProfileSpecializationStatus;
    EXPECT_EQ(H::Parse(QStringLiteral("ACCREDITED")), S::Accredited);
    EXPECT_EQ(H::Parse(QStringLiteral("gold")), S::Unknow);
    EXPECT_EQ(H::Parse(QString()), S::Unknow);
    EXPECT_EQ(H::Parse(3), S::Constant);
    EXPECT_EQ(H::Parse(5), S::Unknow);
    EXPECT_EQ(H::Parse(-1), S::Unknow);
    EXPECT_EQ(H::ToString(S::Unknow), QString());
    EXPECT_EQ(H::ToString(S::NoAccredited), QStringLiteral("no_accredited"));

    TCompanyProfiles profiles;
    EXPECT_EQ(profiles.IDs(), QString());
    for (std::int64_t id : {12, -1, 7})
        profiles.Add(id);
    EXPECT_EQ(profiles.IDs(), QStringLiteral("12,7"));
}

} // namespace
