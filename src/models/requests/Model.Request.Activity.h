#pragma once
// The steps of a request's workflow (approval, execution, confirmation): who
// is planned to act, who acted, the step's state, its deadline, when its state
// last changed and the comment. Every request carries its steps in workflow
// order as TRequestActivities (TRequest::Activities).
//
// A step read from the service has its id; the first step of a request not
// saved yet is built by the card (Add(-1, Approval), then the planned signer
// and the state New on GetItem(Last())). Two states are never sent by the
// service: New (that unsaved first step) and Action (a waiting step whose
// planned signer is the signed-in user, marked by the request reader).
//
// The JSON element of "signatures", read by TRequestActivity::Fields():
//   {"kind", "id", "user_id", "user": {"surname", "name", "patronymic",
//    "avatar_small_url"}, "sign_id", "sign": {...the same...}, "status_state",
//    "date_agreement", "date_dead_line" (UTC), "description"}
// Ids that are not whole numbers or leave 32 bits read -1. Comments keep
// their line breaks as "<br>" and are stored as received: screens show them
// as plain text.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.EnumText.h"

#include <QString>
#include <array>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(ERequestActivityError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERequestActivitiesError, Exception)

enum class TRequestActivityType : std::uint8_t { Other = 0, Approval = 1, Execute = 2, Confirmation = 3 };

inline constexpr std::array<QStringView, 4> RequestActivityTypeTexts = {u"", u"coordinator", u"executor", u"checking"};

// ToInteger, ToString, Parse(text): ASCII case ignored, Other when nothing matches.
struct TRequestActivityTypeHelper : TEnumTextHelper<TRequestActivityType, RequestActivityTypeTexts, false>
{
};

enum class TRequestActivityStatus : std::uint8_t {
    Unknow = 0,
    // The first step of a request not saved yet.
    New = 1,
    // Its turn has not come.
    WaitingQueue = 2,
    // Its turn has come; another user is to act.
    WaitingAction = 3,
    // Its turn has come and the signed-in user is to act.
    Action = 4,
    Signed = 5,
    Rejected = 6
};

// New and Action have no text of their own, so Parse never gives them.
inline constexpr std::array<QStringView, 7> RequestActivityStatusTexts = {
    u"", u"", u"waiting", u"for_approval", u"", u"agreed", u"rejected"};

// ToInteger, ToString, Parse(text): ASCII case ignored, Unknow when nothing matches.
struct TRequestActivityStatusHelper : TEnumTextHelper<TRequestActivityStatus, RequestActivityStatusTexts, false>
{
};

class TRequestActivity : public TRecordOf<TRequestActivity>
{
    CORVANTA_DATA_CLASS(TRequestActivity)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(TRequestActivityType, ActivityType, TRequestActivityType::Other)
    CORVANTA_FIELD(std::int64_t, PlannedSignerId, -1)
    // Full name ("surname name patronymic").
    CORVANTA_FIELD(QString, PlannedSignerTitle, QString())
    // The small avatar's URL, the key of the download cache.
    CORVANTA_FIELD(QString, PlannedSignerPhoto, QString())
    CORVANTA_FIELD(std::int64_t, SignerId, -1)
    CORVANTA_FIELD(QString, SignerTitle, QString())
    CORVANTA_FIELD(QString, SignerPhoto, QString())
    CORVANTA_FIELD(TRequestActivityStatus, Status, TRequestActivityStatus::Unknow)
    // Local time of the last change of state (the signing); 0: none.
    CORVANTA_FIELD(TDateTime, StatusChanged, 0)
    // Local time the step is due; 0: none.
    CORVANTA_FIELD(TDateTime, Deadline, 0)
    // Line breaks written as "<br>".
    CORVANTA_FIELD(QString, Comment, QString())

public:
    // One element of "signatures" ("kind" included); nothing is written from here.
    static const TJsonFields<TRequestActivity> &Fields();
};

// The steps in workflow order; owns them. IndexOfById(id, true) expects
// ascending ids.
class TRequestActivities : public TRemoteListOf<TRequestActivity, ERequestActivitiesError, ERequestActivityError>
{
    CORVANTA_DATA_CLASS(TRequestActivities)

public:
    using TListOf::Add;
    // Appends a cleared step with that id and kind; reach it with GetItem(Last()).
    int Add(std::int64_t AId, TRequestActivityType AActivityType);
};
