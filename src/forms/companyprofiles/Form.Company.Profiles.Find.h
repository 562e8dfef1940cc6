#pragma once
// The modal company profile picker. StartModal takes the options and the
// current profile (one with an id of 0 or more is preselected) or
// profiles; on true SelectedItem / SelectedList hold the choice, a profile
// with id 0 standing for "Новый профиль".
#include "forms/Form.Base.FindV2.Of.h"
#include "views/companyprofiles/View.Company.Profiles.Find.h"

using TFormCompanyProfilesFind = TFormFindV2Of<TViewCompanyProfilesFind>;
