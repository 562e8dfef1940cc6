#pragma once
// The user picker: one user of a tenant or several, searched by full name and
// always listed by name, ascending. Callers narrow it only through the
// options' filter: the tenant, the possible leaders of a user (Leader mode
// with the user's id), the candidates of a project transfer, one project's
// users. Built by hand the options let OK confirm an empty choice. Its form
// is TFormUsersFind (forms/users/Form.Users.Find.h).
#include "controllers/user/Controller.User.h"
#include "views/base/View.Base.FindV2.Of.h"

using TUsersFindOptions = TFindV2UnselectOptions<TFilterUsers>;

struct TUsersFindDecl
{
    using TList = TUsers;
    using TFilter = TFilterUsers;
    using TOptions = TUsersFindOptions;
    // A user reads as the full name.
    static QString ItemTitle(const TUser &AItem) { return AItem.Title(); }
    // The caller's sort never counts: by name, ascending, as a short list.
    static void PrepareFilter(TFilterUsers &AFilter, const TOptions &AOptions);
    static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TUsersStatus> &AStatus,
                                  const TFilterUsers *AFilter)
    {
        StartUsersRetrieve(ABroker, AStatus, AFilter);
    }
};

class TViewUsersFind : public TViewFindV2Of<TUsersFindDecl>
{
    CORVANTA_VIEW_CLASS(TViewUsersFind)
public:
    using TViewFindV2Of::TViewFindV2Of;
};
