#pragma once
// The dismissal of an employee, filed by its author: who leaves, from which
// job, the last working day, who takes over the unfinished work, why, and
// whether untaken vacation is settled and bonuses paid. The employee's
// written statement travels as a file attachment of the content
// "resignation", not in the payload. The members of "data":
//   {"user_id": "15", "user", "job_id": "3", "job", "dismissed": "yyyy-mm-dd",
//    "successor_id": "16", "successor", "reason", "is_vacation", "is_bonuses"}
// ids go out as decimal text; an id below 0 sends it and its name as null.
#include "core/Core.DateTime.h"
#include "models/requests/Model.Request.h"

#include <cstdint>

class TRequestUserFire : public TRequestKindOf<TRequestUserFire>
{
    CORVANTA_DATA_CLASS(TRequestUserFire)
    CORVANTA_FIELD(std::int64_t, UserId, -1)
    CORVANTA_FIELD(QString, User, QString())
    CORVANTA_FIELD(std::int64_t, JobId, -1)
    CORVANTA_FIELD(QString, Job, QString())
    // The last working day (whole days); 0: none.
    CORVANTA_FIELD(TDateTime, Dismissed, 0)
    CORVANTA_FIELD(std::int64_t, SuccessorId, -1)
    CORVANTA_FIELD(QString, Successor, QString())
    CORVANTA_FIELD(QString, Reason, QString())
    // Copied and cleared only; it does not travel.
    CORVANTA_FIELD(QString, DocumentFileName, QString())
    CORVANTA_FIELD(bool, IsVacation, false)
    CORVANTA_FIELD(bool, IsBonuses, false)

public:
    static constexpr QStringView KindCode = u"dismiss";
    // The content of the statement's attachment.
    static constexpr QStringView DocumentContent = u"resignation";
    static const TJsonFields<TRequestUserFire> &Fields();
};
