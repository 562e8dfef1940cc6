#pragma once
// The signed-in user's subordinates: the users who report to them, as the
// subordinates screen, the subordinate card and the birthdays widget show
// them. Title is derived from the three name parts; the list sorts by
// birthday (with or without the year) for the widget.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ESubordinateError, Exception)
CORVANTA_DECLARE_EXCEPTION(ESubordinatesError, Exception)

class TSubordinate : public TRecordOf<TSubordinate>
{
    CORVANTA_DATA_CLASS(TSubordinate)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, LastName, QString())
    CORVANTA_FIELD(QString, FirstName, QString())
    CORVANTA_FIELD(QString, MiddleName, QString())
    CORVANTA_FIELD(QString, PreviewPhotoUrl, QString())
    // Last seen, local time.
    CORVANTA_FIELD(TDateTime, Actived, 0)
    CORVANTA_FIELD(QString, Job, QString())
    // 0: not given.
    CORVANTA_FIELD(TDateTime, Birthday, 0)
    CORVANTA_FIELD(std::int32_t, GradeLevel, -1)
    CORVANTA_FIELD(QString, Grade, QString())
    CORVANTA_FIELD(QString, Structure, QString())
    CORVANTA_FIELD(QString, Company, QString())
    CORVANTA_FIELD(QString, Leader, QString())
    CORVANTA_FIELD(std::int32_t, ActiveAssignments, 0)
    CORVANTA_FIELD(std::int32_t, ExpiredAssignments, 0)
    // The user has transferred powers to this subordinate.
    CORVANTA_FIELD(bool, IsDelegate, false)

public:
    // "surname name patronymic": surname and name trimmed, the patronymic as
    // stored, the whole trimmed again (a missing name leaves two blanks).
    QString Title() const;

    // The service's subordinate object; read only, nothing is ever written.
    static const TJsonFields<TSubordinate> &Fields();
};

class TSubordinates : public TBaseListOf<TSubordinate, ESubordinatesError, ESubordinateError>
{
    CORVANTA_DATA_CLASS(TSubordinates)

public:
    // AIgnoreYears: by month * 1000 + day (5 March is 3005; an unset birthday,
    // the epoch 30 December 1899, sorts as 30 December); else by the whole
    // day, so an unset one comes first ascending. Equal keys keep no order.
    void SortByBirthday(bool AIgnoreYears, bool AIsByAsc);
};
