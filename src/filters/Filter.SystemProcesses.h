#pragma once
// The filter of the system process list: the tenant, a part of the name and
// the order by name.
#include "core/Core.Strings.h"
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterSystemProcesses : public TFilterOf<TFilterSystemProcesses>
{
public:
    static constexpr char ClassName[] = "TFilterSystemProcesses";

    // -1: none.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, true)
    // Descending unless set.
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)

public:
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = Trim(AValue); }

private:
    QString FTitle;
};
