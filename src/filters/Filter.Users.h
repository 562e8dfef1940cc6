#pragma once
// The filter of the users list: the client system, which list is asked for
// (all users, candidates for a project transfer, possible leaders of a
// user), the text searches and the one sort key.
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterModeUsers : std::uint8_t { Default, ProjectTransfer, Leader };
// How a picker shows the list; the query ignores it.
enum class TFilterResponseUsers : std::uint8_t { ComboBoxList, List };

class TFilterUsers : public TFilterOf<TFilterUsers>
{
public:
    static constexpr char ClassName[] = "TFilterUsers";

    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterModeUsers, Mode, TFilterModeUsers::Default)
    CORVANTA_FILTER_FIELD(std::int64_t, ProjectId, -1)
    // The user whose possible leaders the Leader mode lists.
    CORVANTA_FILTER_FIELD(std::int64_t, UserId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseUsers, Response, TFilterResponseUsers::ComboBoxList)

    CORVANTA_FILTER_FIELD(QString, Id, QString())
    // The name search.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, IsDismissed, false)
    CORVANTA_FILTER_FIELD(QString, Email, QString())
    CORVANTA_FILTER_FIELD(QString, Phone, QString())
    CORVANTA_FILTER_FIELD(QString, Role, QString())
    CORVANTA_FILTER_FIELD(QString, Job, QString())
    CORVANTA_FILTER_FIELD(QString, Structure, QString())
    CORVANTA_FILTER_FIELD(QString, Company, QString())

    // The first flag set, in the order of the query's sort keys, decides.
    CORVANTA_FILTER_FIELD(bool, IsSortById, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByEmail, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPhone, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByRole, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByJob, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByActived, false)
    CORVANTA_FILTER_FIELD(bool, IsSortBySigned, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByDismissed, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)

    // The query after the path and locale: "&name=value" pieces, text
    // trimmed and percent-encoded, empty text left out.
    QString Query() const;
};
