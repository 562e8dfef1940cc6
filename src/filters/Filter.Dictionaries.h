#pragma once
// The filter of the small dictionaries' lists (industries, lead sources,
// lead ways, type properties): the tenant, the name as typed, visible
// entries only, the sort by id or by name (the id wins) and, for the lists
// the new-tenant wizard reads before the tenant exists, the country being
// registered.
#include "filters/Filter.ListBase.h"

#include <cstdint>

class TFilterDictionaries : public TFilterOf<TFilterDictionaries>
{
public:
    static constexpr char ClassName[] = "TFilterDictionaries";

    // -1: any tenant.
    CORVANTA_FILTER_FIELD(std::int64_t, ClientSystemId, -1)
    // Sent untrimmed.
    CORVANTA_FILTER_FIELD(QString, Title, QString())
    CORVANTA_FILTER_FIELD(bool, Visible, false)
    CORVANTA_FILTER_FIELD(bool, IsSortById, false)
    CORVANTA_FILTER_FIELD(bool, IsSortByTitle, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, false)
    // 0 or more: the sign-up list of that country (industries and type
    // properties only); -1: the tenant's list.
    CORVANTA_FILTER_FIELD(std::int64_t, RegistrationCountryId, -1)

    bool IsRegistration() const { return RegistrationCountryId() >= 0; }
};
