#pragma once
// The filter of the company profile list: the tenant, the legal entity, the
// texts searched (entity, structure, phone, e-mail), the open-profile switch
// and one sort. Response travels with the filter for the caller's sake; the
// service never sees it.
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterResponseCompanyProfiles : std::uint8_t { ComboBoxList = 0, List = 1 };

// The marks of the open-profile filter: "#-1#" open profiles, "#0#" closed
// ones; both or neither mean no condition.
inline constexpr char CompanyProfileSharedTrueTag[] = "#-1#";
inline constexpr char CompanyProfileSharedFalseTag[] = "#0#";

class TFilterCompanyProfiles : public TFilterOf<TFilterCompanyProfiles>
{
public:
    static constexpr char ClassName[] = "TFilterCompanyProfiles";

    CORVANTA_FILTER_FIELD(TFilterResponseCompanyProfiles, Response, TFilterResponseCompanyProfiles::List)
    // -1: no condition.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FILTER_FIELD(std::int64_t, CompanyId, -1)
    CORVANTA_FILTER_FIELD(QString, Company, QString())
    CORVANTA_FILTER_FIELD(QString, Structure, QString())
    CORVANTA_FILTER_FIELD(QString, Phone, QString())
    CORVANTA_FILTER_FIELD(QString, Email, QString())
    CORVANTA_FILTER_FIELD(QString, IsShared, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByCompany, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByStructure, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByPhone, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByEmail, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
};
