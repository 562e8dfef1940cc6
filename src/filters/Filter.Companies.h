#pragma once
// The filter of the company list: the tenant, the name search, the
// visible-only switch and the sort by name. Response travels with the filter
// for the caller's sake; the service never sees it.
#include "core/Core.Strings.h"
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterResponseCompanies : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterCompanies : public TFilterOf<TFilterCompanies>
{
public:
    static constexpr char ClassName[] = "TFilterCompanies";

    // -1: no tenant value in the request.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(TFilterResponseCompanies, Response, TFilterResponseCompanies::ComboBoxList)
    // False lists the hidden companies too.
    CORVANTA_FILTER_FIELD(bool, Visible, true)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)

public:
    // The search text, kept without leading and trailing blanks and controls.
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = Trim(AValue); }

private:
    QString FTitle;
};
