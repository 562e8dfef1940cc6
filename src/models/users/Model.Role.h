#pragma once
// A role with its rights and a page of the server's list of roles. A role is
// defined per client system; every user has one. A role read from the
// service carries a rights list with every registered section.
#include "core/Model.BaseList.h"
#include "models/users/Model.RoleRight.h"

#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ERoleError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERolesError, Exception)

class TRole : public TRemoteData
{
    CORVANTA_DATA_CLASS(TRole)

public:
    TRole();
    ~TRole() override;

    // -1: not set.
    std::int64_t Id() const;
    void SetId(std::int64_t AValue);
    std::int64_t ClientSystemId() const;
    void SetClientSystemId(std::int64_t AValue);
    // A 32-bit number; -1: not set.
    std::int64_t Number() const;
    void SetNumber(std::int64_t AValue);
    QString Title() const;
    void SetTitle(const QString &AValue);
    bool IsDefault() const;
    void SetIsDefault(bool AValue);
    bool Visible() const;
    void SetVisible(bool AValue);
    // As the service reports it; rights checks read the sections of Rights instead.
    bool IsAdmin() const;
    void SetIsAdmin(bool AValue);
    std::int64_t AuthorId() const;
    void SetAuthorId(std::int64_t AValue);
    // The creator's full name.
    QString Author() const;
    void SetAuthor(const QString &AValue);
    // The owned list itself, created with the role and never replaced; use it
    // under its own lock. Writing copies AValue in (null empties it).
    TRoleRights &Rights() const { return *FRights; }
    void SetRights(const TRoleRights *AValue);

protected:
    // Copies the fields and the rights from another TRole.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    std::int64_t FId = -1;
    std::int64_t FClientSystemId = -1;
    std::int64_t FNumber = -1;
    QString FTitle;
    bool FIsDefault = false;
    bool FVisible = false;
    bool FIsAdmin = false;
    std::int64_t FAuthorId = -1;
    QString FAuthor;
    const std::unique_ptr<TRoleRights> FRights;
};

class TRoles : public TBaseListOf<TRole, ERolesError, ERoleError>
{
    CORVANTA_DATA_CLASS(TRoles)

public:
    using TListOf::Add;
    // Appends a cleared role with that id.
    int Add(std::int64_t AId);
    // Position or -5; AIsSorted: binary search on a list sorted ascending by that field.
    int IndexOfById(std::int64_t AId, bool AIsSorted) const;
    // Titles compare with ASCII case ignored.
    int IndexOfByTitle(const QString &ATitle, bool AIsSorted) const;
    void SortById(bool AIsAsc);
    void SortByTitle(bool AIsAsc);
};
