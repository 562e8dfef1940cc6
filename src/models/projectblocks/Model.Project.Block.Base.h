#pragma once
// What every block of the project card shares: its type, whether the card
// shows it and its place in the card. A cleared block is visible at the
// ordinal of its type, so a cleared project holds each place 0..12 once.
#include "core/Model.RemoteData.h"
#include "models/common/Model.EnumText.h"

#include <QStringView>
#include <array>
#include <cstdint>

// The blocks in their default order; the wire text names the block in the
// project's "blocks" layout.
enum class TProjectBlockType : std::uint8_t {
    ClientRequest = 0,
    Inquirer = 1,
    Estimates = 2,
    Teams = 3,
    Freelancers = 4,
    TimePlan = 5,
    Documents = 6,
    Tenders = 7,
    Staff = 8,
    Charges = 9,
    Finance = 10,
    Bonuses = 11,
    Finish = 12
};

inline constexpr std::array<QStringView, 13> ProjectBlockTypeTexts = {
    u"client_request", u"inquirer", u"estimate", u"teams",   u"freelancers", u"schedule", u"documents",
    u"tenders",        u"staff",    u"charges",  u"finance", u"bonuses",     u"finish"};

// ToInteger, ToString, Parse(text): ASCII case ignored, ClientRequest when nothing matches.
struct TProjectBlockTypeHelper : TEnumTextHelper<TProjectBlockType, ProjectBlockTypeTexts, false>
{
    static constexpr int Count = static_cast<int>(Size);
};

class TProjectBlockBase : public TRemoteData
{
    CORVANTA_DATA_CLASS(TProjectBlockBase)

public:
    virtual TProjectBlockType BlockType() const = 0;

    bool IsVisible() const;
    void SetIsVisible(bool AValue);
    // The place in the card from 0; -1 while a layout being applied leaves it unplaced.
    int Order() const;
    void SetOrder(int AValue);

protected:
    explicit TProjectBlockBase(TProjectBlockType AType) : FOrder(static_cast<int>(AType)) {}

    // The base state, the visibility and the place, from any block.
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    bool FIsVisible = true;
    int FOrder;
};

// The base of the block of type AType.
template <TProjectBlockType AType>
class TProjectBlockOf : public TProjectBlockBase
{
public:
    static constexpr TProjectBlockType Type = AType;

    TProjectBlockOf() : TProjectBlockBase(AType) {}
    TProjectBlockType BlockType() const override { return AType; }
};
