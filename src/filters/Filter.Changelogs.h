#pragma once
// The filter of the release notes: which list (the administration list with
// every language, or the public one in the asked locale), the version and
// publication-day searches, the published-only switch and the sort.
#include "core/Core.DateTime.h"
#include "filters/Filter.ListBase.h"

#include <cstdint>

// ComboBoxList asks the service for the id, the name and the visibility only.
enum class TFilterResponseChangelogs : std::uint8_t { ComboBoxList, List };

class TFilterChangelogs : public TFilterOf<TFilterChangelogs>
{
public:
    static constexpr char ClassName[] = "TFilterChangelogs";

    CORVANTA_FILTER_FIELD(TFilterResponseChangelogs, Response, TFilterResponseChangelogs::ComboBoxList)
    // Trimmed before use; empty: any version.
    CORVANTA_FILTER_FIELD(QString, Version, QString())
    // The first and last publication day; 0: open.
    CORVANTA_FILTER_FIELD(TDate, Started, 0)
    CORVANTA_FILTER_FIELD(TDate, Ended, 0)
    // Published notes only.
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsPublic, true)
    // The version wins when both are set.
    CORVANTA_FILTER_FIELD(bool, IsSortByVersion, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByCreated, true)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
    // The locale the public texts are asked in; empty: the program's.
    CORVANTA_FILTER_FIELD(QString, Locale, QString())
};
