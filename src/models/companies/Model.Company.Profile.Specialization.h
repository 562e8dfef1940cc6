#pragma once
// What a company profile says its legal entity does and where: one product
// in one city with an accreditation status. The profile owns the list; the
// card's grid edits it in memory, and the profile's save sends it, the rows
// the user removed marked IsDelete.
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "models/common/Model.EnumText.h"

#include <array>
#include <cstdint>

enum class TCompanyProfileSpecializationStatus : std::uint8_t { Unknow, NoAccredited, Accredited, Constant, Blocked };

inline constexpr std::array<QStringView, 5> CompanyProfileSpecializationStatusTexts = {
    u"", u"no_accredited", u"accredited", u"constant", u"blocked"};
struct TCompanyProfileSpecializationStatusHelper
    : TEnumTextHelper<TCompanyProfileSpecializationStatus, CompanyProfileSpecializationStatusTexts, true>
{
};

CORVANTA_DECLARE_EXCEPTION(ECompanyProfileSpecializationError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECompanyProfileSpecializationsError, Exception)

class TCompanyProfileSpecialization : public TRecordOf<TCompanyProfileSpecialization>
{
    CORVANTA_DATA_CLASS(TCompanyProfileSpecialization)
    // -1: not stored yet.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ProductId, -1)
    CORVANTA_TRIMMED_FIELD(Product)
    CORVANTA_FIELD(std::int64_t, CityId, -1)
    CORVANTA_TRIMMED_FIELD(City)
    CORVANTA_FIELD(TCompanyProfileSpecializationStatus, Status, TCompanyProfileSpecializationStatus::Unknow)
    // Removed on the screen: the next save of the profile deletes it.
    CORVANTA_FIELD(bool, IsDelete, false)

public:
    // Read from the service's "specializations" elements; the profile writes
    // its "specializations_attributes" itself.
    static const TJsonFields<TCompanyProfileSpecialization> &Fields();
};

class TCompanyProfileSpecializations
    : public TBaseListOf<TCompanyProfileSpecialization, ECompanyProfileSpecializationsError,
                         ECompanyProfileSpecializationError>
{
    CORVANTA_DATA_CLASS(TCompanyProfileSpecializations)
};
