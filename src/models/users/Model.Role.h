#pragma once
// A role with its rights and a page of the server's list of roles. A role is
// defined per client system; every user has one. A role read from the
// service carries a rights list with every registered section.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/users/Model.RoleRight.h"

#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ERoleError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERolesError, Exception)

class TRole : public TRecordOf<TRole>
{
    CORVANTA_DATA_CLASS(TRole)
    // -1: not set.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // A 32-bit number; -1: not set.
    CORVANTA_FIELD(std::int64_t, Number, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, IsDefault, false)
    CORVANTA_FIELD(bool, Visible, false)
    // As the service reports it; rights checks read the sections of Rights instead.
    CORVANTA_FIELD(bool, IsAdmin, false)
    CORVANTA_FIELD(std::int64_t, AuthorId, -1)
    // The creator's full name.
    CORVANTA_FIELD(QString, Author, QString())

public:
    TRole();
    ~TRole() override;

    // The owned list itself, created with the role and never replaced; use it
    // under its own lock. Writing copies AValue in (null empties it).
    TRoleRights &Rights() const { return *FRights; }
    void SetRights(const TRoleRights *AValue);

    // The role's fields and rights; the JSON of the rights ("screen") is
    // read and written by Controller.Role, after these members.
    static const TJsonFields<TRole> &Fields();

private:
    const std::unique_ptr<TRoleRights> FRights;
};

class TRoles : public TBaseListOf<TRole, ERolesError, ERoleError> { CORVANTA_DATA_CLASS(TRoles) };
