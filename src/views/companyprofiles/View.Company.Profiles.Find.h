#pragma once
// The company profile picker: the profiles of a tenant (and, through the
// options' filter, of one legal entity), listed and searched by the
// structure they present. With IsNewSelect every page starts with the row
// "Новый профиль" (id 0): choosing it means the caller should start a new
// profile. Its form is TFormCompanyProfilesFind
// (forms/companyprofiles/Form.Company.Profiles.Find.h).
#include "controllers/companyprofile/Controller.Company.Profile.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

struct TCompanyProfilesFindOptions : TFindV2UnselectOptions<TFilterCompanyProfiles>
{
    // The list offers the "Новый профиль" row.
    bool FIsNewSelect = false;
};

struct TCompanyProfilesFindDecl : TFindV2EntityDecl<TCompanyProfileEntity>
{
    using TOptions = TCompanyProfilesFindOptions;
    // The id of the "Новый профиль" row.
    static constexpr std::int64_t NewProfileId = 0;
    static QString NewProfileTitle() { return QStringLiteral("Новый профиль"); }

    static QString ItemTitle(const TCompanyProfile &AItem) { return AItem.Structure(); }
    static void SetFilterTitle(TFilterCompanyProfiles &AFilter, const QString &AText) { AFilter.SetStructure(AText); }
    // A short list, ascending in the caller's sort column (none by default).
    static void PrepareFilter(TFilterCompanyProfiles &AFilter, const TOptions &AOptions);
    // The "Новый профиль" row first, outside the service's page counts.
    static void AddNewProfileRow(TCompanyProfiles &AList, const TOptions &AOptions);
};

class TViewCompanyProfilesFind : public TViewFindV2Of<TCompanyProfilesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewCompanyProfilesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;

    // The page, with the "Новый профиль" row when the options allow it.
    void AssignListRetrieve() override;
};
