#pragma once
// The contact-person picker: one client person (or several) of a tenant,
// of one client company when the caller's filter names it, searched by the
// full name and listed by it, ascending. Its form is TFormClientPeoplesFind
// (forms/clientpeople/Form.ClientPeoples.Find.h).
#include "controllers/clientpeople/Controller.ClientPeople.h"
#include "views/base/View.Base.FindV2.Entity.h"
#include "views/base/View.Base.FindV2.Of.h"

using TClientPeoplesFindOptions = TFindV2Options<TFilterClientPeoples>;

struct TClientPeoplesFindDecl : TFindV2EntityDecl<TClientPeopleEntity>
{
    using TOptions = TClientPeoplesFindOptions;
    static QString ItemTitle(const TClientPeople &AItem) { return AItem.Title(); }
    // The caller's sort never counts.
    static void PrepareFilter(TFilterClientPeoples &AFilter, const TOptions &AOptions)
    {
        Q_UNUSED(AOptions)
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

class TViewClientPeoplesFind : public TViewFindV2Of<TClientPeoplesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewClientPeoplesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
