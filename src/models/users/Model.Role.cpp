#include "models/users/Model.Role.h"

// --- TRole ------------------------------------------------------------------------

TRole::TRole() : FRights(std::make_unique<TRoleRights>()) {}

TRole::~TRole() = default;

std::int64_t TRole::Id() const
{
    return LockedRead(FId, std::int64_t{-1});
}

void TRole::SetId(std::int64_t AValue)
{
    LockedWrite(FId, AValue);
}

std::int64_t TRole::ClientSystemId() const
{
    return LockedRead(FClientSystemId, std::int64_t{-1});
}

void TRole::SetClientSystemId(std::int64_t AValue)
{
    LockedWrite(FClientSystemId, AValue);
}

std::int64_t TRole::Number() const
{
    return LockedRead(FNumber, std::int64_t{-1});
}

void TRole::SetNumber(std::int64_t AValue)
{
    LockedWrite(FNumber, AValue);
}

QString TRole::Title() const
{
    return LockedRead(FTitle);
}

void TRole::SetTitle(const QString &AValue)
{
    LockedWrite(FTitle, AValue);
}

bool TRole::IsDefault() const
{
    return LockedRead(FIsDefault);
}

void TRole::SetIsDefault(bool AValue)
{
    LockedWrite(FIsDefault, AValue);
}

bool TRole::Visible() const
{
    return LockedRead(FVisible);
}

void TRole::SetVisible(bool AValue)
{
    LockedWrite(FVisible, AValue);
}

bool TRole::IsAdmin() const
{
    return LockedRead(FIsAdmin);
}

void TRole::SetIsAdmin(bool AValue)
{
    LockedWrite(FIsAdmin, AValue);
}

std::int64_t TRole::AuthorId() const
{
    return LockedRead(FAuthorId, std::int64_t{-1});
}

void TRole::SetAuthorId(std::int64_t AValue)
{
    LockedWrite(FAuthorId, AValue);
}

QString TRole::Author() const
{
    return LockedRead(FAuthor);
}

void TRole::SetAuthor(const QString &AValue)
{
    LockedWrite(FAuthor, AValue);
}

void TRole::SetRights(const TRoleRights *AValue)
{
    FRights->Assign(AValue);
}

int TRole::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TRole *>(&ASource);
    if (result != 0 || !source)
        return result;
    FId = source->FId;
    FClientSystemId = source->FClientSystemId;
    FNumber = source->FNumber;
    FTitle = source->FTitle;
    FIsDefault = source->FIsDefault;
    FVisible = source->FVisible;
    FIsAdmin = source->FIsAdmin;
    FAuthorId = source->FAuthorId;
    FAuthor = source->FAuthor;
    return FRights->Assign(source->FRights.get());
}

void TRole::ClearFields()
{
    TRemoteData::ClearFields();
    FId = -1;
    FClientSystemId = -1;
    FNumber = -1;
    FTitle.clear();
    FIsDefault = false;
    FVisible = false;
    FIsAdmin = false;
    FAuthorId = -1;
    FAuthor.clear();
    FRights->Clear();
}

// --- TRoles -----------------------------------------------------------------------

int TRoles::Add(std::int64_t AId)
{
    return AddNew([&](TRole &AItem) { AItem.SetId(AId); });
}

int TRoles::IndexOfById(std::int64_t AId, bool AIsSorted) const
{
    return IndexOfByKey(AId, AIsSorted, &TRole::Id);
}

int TRoles::IndexOfByTitle(const QString &ATitle, bool AIsSorted) const
{
    return IndexOfByKey(ATitle, AIsSorted, &TRole::Title);
}

void TRoles::SortById(bool AIsAsc)
{
    SortByKey(AIsAsc, &TRole::Id);
}

void TRoles::SortByTitle(bool AIsAsc)
{
    SortByKey(AIsAsc, &TRole::Title);
}
