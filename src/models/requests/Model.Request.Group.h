#pragma once
// The request kinds of one group (career changes, absences, motivations) as
// the service lists them: pairs of a kind code ("dismiss") and its title.
// The code is the kind's key everywhere: its card registers under
// "request:" + code. Both texts are stored trimmed. The service sends a
// whole group in one reply, so the page fields stay 0.
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "models/common/Model.EnumText.h"

#include <array>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ERequestGroupError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERequestGroupItemError, Exception)

enum class TRequestGroupType : std::uint8_t { Unknow = 0, Career = 1, Miss = 2, Motivation = 3 };

inline constexpr std::array<QStringView, 4> RequestGroupTypeTexts = {u"", u"career", u"vacation",
                                                                     u"salary_motivation"};

// ToInteger, ToString, Parse(text): ASCII case ignored, Unknow when nothing matches.
struct TRequestGroupTypeHelper : TEnumTextHelper<TRequestGroupType, RequestGroupTypeTexts, false>
{
};

class TRequestGroupItem : public TRecordOf<TRequestGroupItem>
{
    CORVANTA_DATA_CLASS(TRequestGroupItem)
    // The kind code.
    CORVANTA_TRIMMED_FIELD(RequestType)
    CORVANTA_TRIMMED_FIELD(Title)

public:
    // One element of the reply: {"kind", "name"}.
    static const TJsonFields<TRequestGroupItem> &Fields();
};

class TRequestGroup : public TBaseListOf<TRequestGroupItem, ERequestGroupError, ERequestGroupItemError>
{
    CORVANTA_DATA_CLASS(TRequestGroup)

public:
    using TListOf::Add;
    int Add(const QString &ARequestType, const QString &ATitle);
    TRequestGroupType GroupType() const;
    void SetGroupType(TRequestGroupType AValue);
    // The first kind with that code (ASCII letters folded); -5 when none.
    // AIsSorted: the group is sorted ascending by code.
    int IndexOfByRequestType(const QString &ARequestType, bool AIsSorted) const
    {
        return IndexOfByKey(ARequestType, AIsSorted, &TRequestGroupItem::RequestType);
    }

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    TRequestGroupType FGroupType = TRequestGroupType::Unknow;
};
