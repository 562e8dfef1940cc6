#pragma once
// A request that passes through an approval workflow: what every kind of
// request shares (ids, number, title, author, executor, who acts now, the
// tenant's structure and company, the project or office month it belongs to),
// its attached files, the times of its three stages and its workflow steps.
//
// A kind (a dismissal, a support ticket, ...) is a payload class derived from
// TRequest through TRequestKindOf (employee kinds through TRequestEmployee):
// its own fields travel as the "data" object of the request's JSON, written by
// the virtual Data() and read by SetData(). Its code ("dismiss") is fixed:
// Clear, Assign and the reader never change what RequestType() gives.
//
// The payload also lives as text (RawData): Assign carries it to the target as
// text and the target re-reads it, so copying a plain request into a kind
// object fills the kind's fields, and a kind's own fields survive a trip
// through a plain TRequest (a list item, a status object).
//
// JSON both ways: Model.Request.Json.h. Kinds by code: Model.Request.Kinds.h.
#include "core/Core.DateTime.h"
#include "core/Core.Json.h"
#include "core/Core.ValueType.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"
#include "models/common/Model.EnumText.h"
#include "models/common/Model.FileAttachment.h"
#include "models/requests/Model.Request.Activity.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ERequestError, Exception)
CORVANTA_DECLARE_EXCEPTION(ERequestsError, Exception)

// The workflow state; the wire text is "status_state".
enum class TRequestStatus : std::uint8_t {
    Unknow = 0,
    New = 1,
    WaitingApproval = 2,
    WaitingExecute = 3,
    WaitingConfirmation = 4,
    Finished = 5,
    Rejected = 6,
    Deleted = 7
};

inline constexpr std::array<QStringView, 8> RequestStatusTexts = {
    u"unknow", u"new", u"on_approved", u"executed", u"verified", u"completed", u"rejected", u"removed"};

// ToInteger, ToString, Parse(text): ASCII case ignored, Unknow when nothing matches.
struct TRequestStatusHelper : TEnumTextHelper<TRequestStatus, RequestStatusTexts, false>
{
};

// The signed-in user's relation to the request ("current_user_rights"). Only
// Leader and HeaderLeader change what the user may do (IsPrivilegedRights).
enum class TRequestUserRights : std::uint8_t {
    None = 0,
    Author = 1,
    Subordinate = 2,
    Leader = 3,
    HeaderLeader = 4,
    Signer = 5
};

inline constexpr std::array<QStringView, 6> RequestUserRightsTexts = {u"none",   u"responsible", u"subordinate",
                                                                      u"leader", u"head_leader", u"member"};

// ToInteger, ToString, Parse(text): ASCII case ignored, None when nothing matches.
struct TRequestUserRightsHelper : TEnumTextHelper<TRequestUserRights, RequestUserRightsTexts, false>
{
};

// The stage times the workflow allows, each empty when not set: total times
// in days, net times in minutes (the card labels them; the model keeps the
// numbers as they are).
class TRequestTimes : public TRecordOf<TRequestTimes>
{
    CORVANTA_DATA_CLASS(TRequestTimes)
    CORVANTA_FIELD(Nullable<std::int32_t>, ApprovalTotalTime, Null)
    CORVANTA_FIELD(Nullable<std::int32_t>, ApprovalTime, Null)
    CORVANTA_FIELD(Nullable<std::int32_t>, ExecuteTotalTime, Null)
    CORVANTA_FIELD(Nullable<std::int32_t>, ExecuteTime, Null)
    CORVANTA_FIELD(Nullable<std::int32_t>, ConfirmationTotalTime, Null)
    CORVANTA_FIELD(Nullable<std::int32_t>, ConfirmationTime, Null)

public:
    // The "times" object: a missing, null or non-integer member keeps the
    // current value; a time is written as null unless it is set and above 0.
    static const TJsonFields<TRequestTimes> &Fields();
};

class TRequest : public TRecordOf<TRequest>
{
    CORVANTA_DATA_CLASS(TRequest)

public:
    TRequest();
    ~TRequest() override;

    // --- What a kind overrides (TRequestKindOf does it from a declaration) ---
    // The kind code ("dismiss"); a plain request holds whatever it was given.
    virtual QString RequestType() const;
    virtual void SetRequestType(const QString &AValue);
    // The payload: a new object the caller owns (a plain request: empty).
    virtual TJsonValue Data() const;
    // Stores the value's JSON text as the payload ("" for null); a kind then
    // reads its fields from an object. The caller keeps the value.
    virtual void SetData(const TJsonValue *AValue);

    // A new, cleared object of this object's class: a task that works on a
    // copy of a card's request keeps its kind (and so its payload) this way.
    virtual std::unique_ptr<TRequest> CreateSameKind() const;

    // The payload as JSON text: a kind's current fields, a plain request's
    // payload as last delivered. Assign carries this text.
    QString RawData() const;
    // Stores the text; when it is a JSON object it is handed to SetData, so a
    // kind's fields follow it. Other text is only stored.
    void SetRawData(const QString &AValue);

    // --- Rules the cards share ---
    // Whether AUserId may change the request. APrivileged: an administrator,
    // or IsPrivilegedRights(). A new request is editable; a stored one only by
    // its author, a leader or a privileged user while it is Unknow, New or
    // Rejected, and then only when the current step (if any) is planned for
    // the author or the user is privileged.
    virtual bool IsDataEditable(std::int64_t AUserId, bool APrivileged) const;
    // The id of the first step, in workflow order, that is the signed-in
    // user's (Action) or, when privileged, also one waiting for another
    // user (WaitingAction); -1 when none.
    std::int64_t CurrentActivityId(bool APrivileged) const;
    bool IsActionEnabled(bool APrivileged) const { return CurrentActivityId(APrivileged) >= 0; }
    // CurrentUserRights is Leader or HeaderLeader.
    bool IsPrivilegedRights() const;
    bool IsProject() const { return ProjectId() >= 0; }

    // The owned parts: the objects themselves (never replaced). Set* copies
    // into them; null empties them.
    TFileAttachments &FileAttachments() { return *FFileAttachments; }
    const TFileAttachments &FileAttachments() const { return *FFileAttachments; }
    void SetFileAttachments(const TFileAttachments *AValue) { FFileAttachments->Assign(AValue); }
    TRequestTimes &Times() { return *FTimes; }
    const TRequestTimes &Times() const { return *FTimes; }
    void SetTimes(const TRequestTimes *AValue) { FTimes->Assign(AValue); }
    TRequestActivities &Activities() { return *FActivities; }
    const TRequestActivities &Activities() const { return *FActivities; }
    void SetActivities(const TRequestActivities *AValue) { FActivities->Assign(AValue); }

    // The request object of a reply, but for "signatures" (ParseRequest reads
    // the steps with the signed-in user's id). Nothing is written from here:
    // MakeRequestJson writes the body.
    static const TJsonFields<TRequest> &Fields();

protected:
    // RawData under the lock; a kind writes its fields afresh (its setters
    // do not touch the stored text).
    virtual QString PayloadText() const;

private:
    QString FRequestType;

    CORVANTA_FIELD(std::int64_t, Id, -1)
    // Local times; 0: none.
    CORVANTA_FIELD(TDateTime, Created, 0)
    CORVANTA_FIELD(TDateTime, Updated, 0)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(std::int64_t, SystemProcessConfigId, -1)
    CORVANTA_FIELD(TRequestUserRights, CurrentUserRights, TRequestUserRights::None)
    CORVANTA_FIELD(QString, Number, QString())
    CORVANTA_FIELD(QString, Title, QString())
    // The signed-in user has not opened it yet.
    CORVANTA_FIELD(bool, IsUnviewed, false)
    CORVANTA_FIELD(std::int64_t, ProjectId, -1)
    // The project's status text as received.
    CORVANTA_FIELD(QString, ProjectStatusRaw, QString())
    CORVANTA_FIELD(QString, ProjectNumber, QString())
    CORVANTA_FIELD(QString, ProjectTitle, QString())
    CORVANTA_FIELD(std::int64_t, TypeProjectId, -1)
    CORVANTA_FIELD(QString, TypeProject, QString())
    // The office month.
    CORVANTA_FIELD(std::int64_t, MonthId, -1)
    // -1: none.
    CORVANTA_FIELD(double, Amount, -1.0)
    CORVANTA_FIELD(TRequestStatus, Status, TRequestStatus::Unknow)
    CORVANTA_FIELD(TDateTime, StatusChanged, 0)
    CORVANTA_FIELD(TDateTime, Activated, 0)
    CORVANTA_FIELD(TDateTime, Executed, 0)
    CORVANTA_FIELD(std::int64_t, AuthorId, -1)
    // Full names ("surname name patronymic"); photos: small avatar URLs.
    CORVANTA_FIELD(QString, Author, QString())
    CORVANTA_FIELD(QString, AuthorPhotoUrl, QString())
    CORVANTA_FIELD(std::int64_t, ExecutorId, -1)
    CORVANTA_FIELD(QString, Executor, QString())
    CORVANTA_FIELD(QString, ExecutorPhotoUrl, QString())
    // Who is to act now (read only while the request waits for someone).
    CORVANTA_FIELD(std::int64_t, SignerId, -1)
    CORVANTA_FIELD(QString, Signer, QString())
    CORVANTA_FIELD(QString, SignerPhotoUrl, QString())
    CORVANTA_FIELD(std::int64_t, StructureId, -1)
    CORVANTA_FIELD(QString, Structure, QString())
    CORVANTA_FIELD(std::int64_t, CompanyId, -1)
    CORVANTA_FIELD(QString, Company, QString())
    // The counterparty (contractor).
    CORVANTA_FIELD(std::int64_t, PartnerId, -1)
    CORVANTA_FIELD(QString, PartnerStructure, QString())
    CORVANTA_FIELD(QString, PartnerCompany, QString())
    CORVANTA_FIELD(std::int64_t, BlockedRequestId, -1)
    // That request's kind code.
    CORVANTA_FIELD(QString, BlockedRequestType, QString())

private:
    QString FRawData;
    std::unique_ptr<TFileAttachments> FFileAttachments;
    std::unique_ptr<TRequestTimes> FTimes;
    std::unique_ptr<TRequestActivities> FActivities;
};

// The base of a kind's payload class, a declaration like any record:
//
//   class TRequestSupport : public TRequestKindOf<TRequestSupport>
//   {
//       CORVANTA_DATA_CLASS(TRequestSupport)
//       CORVANTA_FIELD(QString, Description, QString())
//   public:
//       static constexpr QStringView KindCode = u"technical_support";
//       // The kind's members of "data", in the order they are written.
//       static const TJsonFields<TRequestSupport> &Fields();
//   };
//
// It gives RequestType() the fixed KindCode (a base without KindCode, such as
// TRequestEmployee, leaves the code alone), Data() the base's members followed
// by the kind's rows, SetData() the kind's rows read afresh (a missing member
// gives the row's empty value), CreateSameKind() a TKind, and Assign and Clear
// of the kind's fields.
// TBase: TRequest or a kind base such as TRequestEmployee.
template <class TKind, class TBase = TRequest>
class TRequestKindOf : public TRecordOf<TKind, TBase>
{
public:
    QString RequestType() const override { return KindCodeOr(TBase::RequestType()); }
    void SetRequestType(const QString &AValue) override { TBase::SetRequestType(KindCodeOr(AValue)); }
    TJsonValue Data() const override
    {
        TObjectLock lock(*this);
        TJsonValue result = TBase::Data();
        TJsonValue own = TKind::Fields().WriteEvery(static_cast<const TKind &>(*this));
        for (TJsonMember &member : own.Members())
            result.Add(member.Key, std::move(member.Value));
        return result;
    }
    void SetData(const TJsonValue *AValue) override
    {
        TObjectLock lock(*this);
        if (!lock)
            return;
        TKind::Fields().Clear(static_cast<TKind &>(*this));
        TBase::SetData(AValue);
        if (AValue)
            TKind::Fields().Read(static_cast<TKind &>(*this), *AValue);
    }
    std::unique_ptr<TRequest> CreateSameKind() const override { return std::make_unique<TKind>(); }

protected:
    QString PayloadText() const override { return QString::fromUtf8(Data().ToJson()); }

private:
    // The kind's fixed code; AValue for a base without one.
    static QString KindCodeOr(const QString &AValue)
    {
        if constexpr (requires { TKind::KindCode; })
            return TKind::KindCode.toString();
        else
            return AValue;
    }
};

// A page of the requests list. Its items are plain TRequest objects whatever
// kind was copied in: a kind's fields travel in them as the payload text.
class TRequests : public TBaseListOf<TRequest, ERequestsError, ERequestError>
{
    CORVANTA_DATA_CLASS(TRequests)
};
