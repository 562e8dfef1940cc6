#pragma once
// The filter of the enabled process kinds: the tenant and the kinds asked
// about. The service answers every enabled kind that passes; it never pages.
#include "core/Core.Strings.h"
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterSystemProcessEnableds : public TFilterOf<TFilterSystemProcessEnableds>
{
public:
    static constexpr char ClassName[] = "TFilterSystemProcessEnableds";

    // -1: none.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)

public:
    // One kind code, or several separated by ",".
    QString Types() const { return FTypes; }
    void SetTypes(const QString &AValue) { FTypes = Trim(AValue); }

private:
    QString FTypes;
};
