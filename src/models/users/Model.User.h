#pragma once
// The people who work in a client system: TUser, one user with identity,
// name, contacts, role, place in the organisation, pay figures, documents and
// photo addresses; TUsers, an owning list of users with the paging numbers of
// the page it holds. The signed-in user is a TUser too (TAuth), and models of
// other areas embed users; everything crosses threads as Assign copies.
//
// Not set is -1 for ids, 0 for dates and numbers, empty text and false; the
// user holds only ids and display titles of the entities it refers to.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EUserError, Exception)
CORVANTA_DECLARE_EXCEPTION(EUsersError, Exception)

// The stored fields in declaration order: X(type, name, value after Clear).
// Title, Login and ExperienceWork are computed from them.
#define CORVANTA_USER_FIELDS(X)                                                                                   \
    X(std::int64_t, Id, -1)                                                                                       \
    /* the client system the user belongs to, as the service reports it */                                       \
    X(std::int64_t, BaseClientSystemId, -1)                                                                       \
    /* the one the user works in now (a picker may change it on the signed-in user) */                           \
    X(std::int64_t, ClientSystemId, -1)                                                                           \
    X(std::int64_t, TimePlanId, -1)                                                                               \
    /* super administrator of the service, as the service sends it */                                           \
    X(bool, IsAdmin, false)                                                                                       \
    X(bool, IsSupport, false)                                                                                     \
    X(bool, IsOnline, false)                                                                                       \
    X(QString, LastName, QString())                                                                               \
    X(QString, FirstName, QString())                                                                              \
    X(QString, MiddleName, QString())                                                                             \
    X(QString, Phone, QString())                                                                                  \
    X(QString, Email, QString())                                                                                  \
    /* only sent with a create or update call; a reply never fills it */                                         \
    X(QString, Password, QString())                                                                               \
    X(bool, IsPasswordTemporarily, false)                                                                         \
    X(std::int64_t, RoleId, -1)                                                                                   \
    X(QString, Role, QString())                                                                                   \
    /* last seen active, local time */                                                                          \
    X(TDateTime, Actived, 0)                                                                                      \
    /* employment and dismissal dates */                                                                        \
    X(TDateTime, Signed, 0)                                                                                       \
    X(TDateTime, Dissmised, 0)                                                                                    \
    X(std::int64_t, JobId, -1)                                                                                    \
    X(QString, Job, QString())                                                                                    \
    X(std::int64_t, StructureId, -1)                                                                              \
    X(QString, Structure, QString())                                                                              \
    X(std::int64_t, CompanyId, -1)                                                                                \
    X(QString, Company, QString())                                                                                \
    X(std::int64_t, DepartmentId, -1)                                                                             \
    X(QString, Department, QString())                                                                             \
    X(QString, LocaleId, QStringLiteral("en"))                                                                    \
    X(QString, Locale, QStringLiteral("English"))                                                                 \
    X(QString, Education, QString())                                                                              \
    X(std::int64_t, CityId, -1)                                                                                   \
    X(QString, City, QString())                                                                                   \
    X(QString, HomeAddress, QString())                                                                            \
    X(std::int64_t, LeaderId, -1)                                                                                 \
    X(QString, Leader, QString())                                                                                 \
    X(bool, IsLeaderForMe, false)                                                                                 \
    X(bool, IsSubordinateForMe, false)                                                                            \
    X(std::int64_t, TypeContractId, -1)                                                                           \
    X(QString, TypeContract, QString())                                                                           \
    X(std::int32_t, GradeId, -1)                                                                                  \
    X(QString, Grade, QString())                                                                                  \
    X(std::int32_t, GradeSalary, 0)                                                                               \
    X(double, Salary, 0)                                                                                          \
    X(double, SalaryShedule, 0)                                                                                   \
    X(std::int64_t, TypeMotivationId, -1)                                                                         \
    X(QString, TypeMotivation, QString())                                                                         \
    X(QString, PhotoUrl, QString())                                                                               \
    /* local files chosen to upload */                                                                          \
    X(QString, PhotoFileName, QString())                                                                          \
    X(QString, PreviewPhotoUrl, QString())                                                                        \
    X(QString, CVUrl, QString())                                                                                  \
    X(QString, CVFileName, QString())                                                                             \
    X(QString, CharacteristicsUrl, QString())                                                                     \
    X(QString, CharacteristicsFileName, QString())                                                                \
    X(QString, CertificateUrl, QString())                                                                         \
    X(QString, CertificateFileName, QString())                                                                    \
    X(QString, Languages, QString())                                                                              \
    X(TDateTime, Birthday, 0)                                                                                     \
    /* days of vacation available */                                                                            \
    X(std::int32_t, Vacation, 0)                                                                                  \
    X(double, Debt, 0)

class TUser : public TRecordOf<TUser>
{
    CORVANTA_DATA_CLASS(TUser)
    CORVANTA_USER_FIELDS(CORVANTA_FIELD)

public:
    // "<surname> <given name> <patronymic>", surname and given name trimmed,
    // the whole trimmed again; empty when every part is.
    QString Title() const;
    // The login is the phone number.
    QString Login() const { return Phone(); }
    // Whole months from Signed to Dissmised (to now while employed); 0 when
    // Signed is not set or the end lies before it.
    std::int32_t ExperienceWork() const;
    // The same with ANow as the moment for an employed user.
    std::int32_t ExperienceWorkAt(TDateTime ANow) const;

    // The user object of the service. Reading fills every member it carries
    // (ids to their full 64 bits; "client_system_id" both client systems).
    // Writing is the user embedded in other payloads: only the members whose
    // tag the mask holds ("#Id#", "#ClientSystemId#", "#LocaleId#",
    // "#Phone#", "#Email#", "#Role#", "#IsOnline#", "#LastName#",
    // "#FirstName#", "#MiddleName#", "#Job#", "#PhotoUrl#",
    // "#PreviewPhotoUrl#"), empty texts as null.
    static const TJsonFields<TUser> &Fields();
};

// A list of users, the page of the service's list it holds, merged by id by
// the list task.
class TUsers : public TBaseListOf<TUser, EUsersError>
{
    CORVANTA_DATA_CLASS(TUsers)

public:
    void SortByLogin(bool AIsByAsc);
    void SortByRoleId(bool AIsByAsc);
    void SortByRole(bool AIsByAsc);
    // False before true.
    void SortByIsOnline(bool AIsByAsc);
    void SortByActived(bool AIsByAsc);
    void SortBySigned(bool AIsByAsc);
    void SortByDissmised(bool AIsByAsc);
    void SortByJob(bool AIsByAsc);
    void SortByStructure(bool AIsByAsc);
    void SortByCompany(bool AIsByAsc);
};
