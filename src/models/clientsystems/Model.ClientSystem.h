#pragma once
// The tenants of the service (client systems): TClientSystem, one tenant or
// ERP template (the tenant new tenants are made from at sign-up), and
// TClientSystems, a page of them. Nearly every list of the program is
// filtered by a tenant; other areas read mainly Id, Title and Visible.
//
// Not set is -1 for ids, 0 for dates and numbers, empty text and false;
// AccreditationDefault starts at 24 months.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientSystemError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientSystemsError, Exception)

// The stored fields in declaration order: X(type, name, value after Clear).
#define CORVANTA_CLIENT_SYSTEM_FIELDS(X)                                                                          \
    /* the admin list shows it as the tenant's number */                                                        \
    X(std::int64_t, Id, -1)                                                                                       \
    /* local time */                                                                                            \
    X(TDateTime, Created, 0)                                                                                      \
    X(TDateTime, Updated, 0)                                                                                      \
    /* offered in pickers and tenant combo boxes */                                                             \
    X(bool, Visible, false)                                                                                       \
    X(bool, IsTemplate, false)                                                                                    \
    /* the template the tenant was made from, and its name */                                                   \
    X(std::int64_t, TemplateId, -1)                                                                               \
    X(QString, Template, QString())                                                                               \
    X(QString, Title, QString())                                                                                  \
    /* the user shown with the tenant; the tenant's JSON does not carry the */                                  \
    /* user, tariff, users and balance fields */                                                                \
    X(std::int64_t, UserId, -1)                                                                                   \
    X(QString, UserLastName, QString())                                                                           \
    X(QString, UserFirstName, QString())                                                                          \
    X(QString, UserPhone, QString())                                                                              \
    X(std::int64_t, TariffId, -1)                                                                                 \
    X(QString, TariffTitle, QString())                                                                            \
    X(std::int32_t, Users, 0)                                                                                     \
    X(double, Balance, 0)                                                                                         \
    X(std::int64_t, CountryId, -1)                                                                                \
    X(QString, Country, QString())                                                                                \
    /* the structure and company made together with the tenant at sign-up */                                   \
    X(std::int64_t, StructureId, -1)                                                                              \
    X(std::int64_t, CompanyId, -1)                                                                                \
    /* default validity of a contractor's accreditation, in months */                                           \
    X(std::int32_t, AccreditationDefault, 24)                                                                     \
    /* the period of the tenant's salary calculation */                                                         \
    X(TDate, FirstDateSalaryCalc, 0)                                                                              \
    X(TDate, LastDateSalaryCalc, 0)

class TClientSystem : public TRecordOf<TClientSystem>
{
    CORVANTA_DATA_CLASS(TClientSystem)
    CORVANTA_CLIENT_SYSTEM_FIELDS(CORVANTA_FIELD)

public:
    // The tenant's JSON: "id" (written only when set), "visible" and
    // "template" (read as text flags), "name" (trimmed when read),
    // "country_id" (null when none), "accreditation_duration" (24 when not
    // positive) and the salary dates ("yyyy-mm-dd", null when none); the
    // rest is only read.
    static const TJsonFields<TClientSystem> &Fields();
};

// A page of the service's list of tenants.
class TClientSystems : public TBaseListOf<TClientSystem, EClientSystemsError, EClientSystemError>
{
    CORVANTA_DATA_CLASS(TClientSystems)
};
