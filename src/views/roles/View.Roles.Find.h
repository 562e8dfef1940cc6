#pragma once
// The role picker: one visible role of a tenant, searched by name and always
// listed by name, ascending. The user card, the career-change request and the
// role card's copy of rights open it through TFormRolesFind
// (forms/roles/Form.Roles.Find.h) with the short StartModal (heading, tenant,
// current role).
#include "controllers/role/Controller.Role.h"
#include "views/base/View.Base.FindV2.Of.h"

// Roles come from their own tasks (the rights travel with them), not from an
// engine declaration, so the declaration names the list task itself.
struct TRolesFindDecl
{
    using TList = TRoles;
    using TFilter = TFilterRoles;
    static QString ItemTitle(const TRole &AItem) { return AItem.Title(); }
    static void StartListRetrieve(TBroker *ABroker, const TRolesStatusPtr &AStatus, const TFilterRoles *AFilter)
    {
        StartRolesRetrieve(ABroker, AStatus, AFilter);
    }
    // Hidden roles are never offered; the caller's sort never counts.
    static void PrepareFilter(TFilterRoles &AFilter, const TFindV2Options<TFilterRoles> &AOptions);
};

class TViewRolesFind : public TViewFindV2Of<TRolesFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewRolesFind)
public:
    using TViewFindV2Of::TViewFindV2Of;

    // A role the caller preselected by its id alone takes its listed name
    // once its page arrives, so OK without a click hands back a whole role.
    void AssignListRetrieve() override;
};
