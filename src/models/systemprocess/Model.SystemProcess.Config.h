#pragma once
// How a tenant runs one system process: whether it is on, whether it is the
// basic process of its request kind, and its three steps (approval,
// execution, confirmation). Each step is a block: who is assigned (a fixed
// user, a user per company, a user from a list or a role-derived user), what
// closes the step, what the request's author may change, which notices go
// out, the time allowed, the bonus and penalty ranges and an instruction.
//
// The three blocks are one class; they differ only in their kind, which is
// fixed when a block is made and never copied. The company and user entries
// are public: other editors build their own lists from them.
#include "core/Core.ValueType.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ESystemProcessCompaniesError, Exception)
CORVANTA_DECLARE_EXCEPTION(ESystemProcessUsersError, Exception)

enum class TSystemProcessBlock : std::uint8_t { Approval = 0, Execute = 1, Confirmation = 2 };

// Wire texts in ordinal order: "fixed_user", "user_on_company", "user_from_list",
// "project_responsible", "main_leader", "leader", "all_leaders",
// "custom_user_from_request", "responsible_cash_box", "user_from_timeplan",
// "current_profile".
enum class TSystemProcessBlockAlgorithm : std::uint8_t {
    User,
    Companies,
    Users,
    Executor,
    HeaderLeader,
    Leader,
    AllLeaders,
    CustomUser,
    CashBoxUser,
    TimePlanUser,
    CurrentUser
};

struct TSystemProcessBlockAlgorithmHelper
{
    static constexpr int Count = 11;
    static int ToInteger(TSystemProcessBlockAlgorithm AValue) { return static_cast<int>(AValue); }
    static QString ToString(TSystemProcessBlockAlgorithm AValue);
    // An ordinal outside 0..10 gives User.
    static TSystemProcessBlockAlgorithm Parse(int AValue);
    // ASCII case ignored; an unknown or empty text gives User.
    static TSystemProcessBlockAlgorithm Parse(const QString &AText);
};

// "last first middle" with the outer blanks trimmed (inner runs stay).
QString SystemProcessPersonTitle(const QString &ALastName, const QString &AFirstName, const QString &AMiddleName);

// One company of the request with the user fixed for it.
class TSystemProcessCompany : public TRecordOf<TSystemProcessCompany>
{
    CORVANTA_DATA_CLASS(TSystemProcessCompany)
    CORVANTA_FIELD(std::int64_t, CompanyId, -1)
    CORVANTA_TRIMMED_FIELD(Company)
    CORVANTA_FIELD(std::int64_t, UserId, -1)
    CORVANTA_TRIMMED_FIELD(UserLastName)
    CORVANTA_TRIMMED_FIELD(UserFirstName)
    CORVANTA_TRIMMED_FIELD(UserMiddleName)

public:
    QString UserTitle() const;
    static const TJsonFields<TSystemProcessCompany> &Fields();
};

// One candidate of an assignee list.
class TSystemProcessUser : public TRecordOf<TSystemProcessUser>
{
    CORVANTA_DATA_CLASS(TSystemProcessUser)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(bool, IsDefault, false)
    CORVANTA_TRIMMED_FIELD(LastName)
    CORVANTA_TRIMMED_FIELD(FirstName)
    CORVANTA_TRIMMED_FIELD(MiddleName)

public:
    QString Title() const;
    static const TJsonFields<TSystemProcessUser> &Fields();
};

class TSystemProcessCompanies : public TBaseListOf<TSystemProcessCompany, ESystemProcessCompaniesError>
{
    CORVANTA_DATA_CLASS(TSystemProcessCompanies)

public:
    using TBaseListOf<TSystemProcessCompany, ESystemProcessCompaniesError>::Add;
    // Appends an entry with only its company id set.
    int Add(std::int64_t ACompanyId)
    {
        return AddNew([&](TSystemProcessCompany &AItem) { AItem.SetCompanyId(ACompanyId); });
    }
    int IndexOfByCompanyId(std::int64_t ACompanyId, bool AIsQuickFind) const
    {
        return IndexOfByKey(ACompanyId, AIsQuickFind, &TSystemProcessCompany::CompanyId);
    }
    void SortByCompany(bool AIsByAsc) { SortByKey(AIsByAsc, &TSystemProcessCompany::Company); }
    // "12,7": the company ids of 0 or more, in list order.
    QString CompanyIDs() const { return KeysText(&TSystemProcessCompany::CompanyId); }
};

class TSystemProcessUsers : public TBaseListOf<TSystemProcessUser, ESystemProcessUsersError>
{
    CORVANTA_DATA_CLASS(TSystemProcessUsers)
};

// The settings of one step.
class TSystemProcessConfigBlock : public TRecordOf<TSystemProcessConfigBlock>
{
    CORVANTA_DATA_CLASS(TSystemProcessConfigBlock)
    CORVANTA_FIELD(bool, IsEnabled, false)
    CORVANTA_FIELD(TSystemProcessBlockAlgorithm, Algorithm, TSystemProcessBlockAlgorithm::User)
    // The fixed user of the algorithm User; -1: none.
    CORVANTA_FIELD(std::int64_t, UserId, -1)
    CORVANTA_TRIMMED_FIELD(UserLastName)
    CORVANTA_TRIMMED_FIELD(UserFirstName)
    CORVANTA_TRIMMED_FIELD(UserMiddleName)
    // Conditions that finish the step.
    CORVANTA_FIELD(bool, IsFinishByComment, false)
    CORVANTA_FIELD(bool, IsFinishByDocument, false)
    // What the request's author may do.
    CORVANTA_FIELD(bool, IsTotalTimeEditable, false)
    CORVANTA_FIELD(bool, IsTimeEditable, false)
    CORVANTA_FIELD(bool, IsRejectable, false)
    CORVANTA_FIELD(bool, IsEditable, false)
    CORVANTA_FIELD(bool, IsFileUploadable, false)
    // Notices; the only flags a new block has set.
    CORVANTA_FIELD(bool, IsDeadlineMasterNotify, true)
    CORVANTA_FIELD(bool, IsRejectAuthorNotify, true)
    // Days allowed for the step, and its net working time in minutes.
    CORVANTA_FIELD(Nullable<std::int32_t>, TotalTime, Nullable<std::int32_t>(Null))
    CORVANTA_FIELD(Nullable<std::int32_t>, Time, Nullable<std::int32_t>(Null))
    CORVANTA_FIELD(bool, IsMotivation, false)
    CORVANTA_FIELD(Nullable<double>, BonusStart, Nullable<double>(Null))
    CORVANTA_FIELD(Nullable<double>, BonusEnd, Nullable<double>(Null))
    CORVANTA_FIELD(Nullable<double>, PenaltyStart, Nullable<double>(Null))
    CORVANTA_FIELD(Nullable<double>, PenaltyEnd, Nullable<double>(Null))
    CORVANTA_FIELD(bool, IsManual, false)
    // The instruction as the editor keeps it (RTF); stored untrimmed.
    CORVANTA_FIELD(QString, Manual, QString())

public:
    explicit TSystemProcessConfigBlock(TSystemProcessBlock ABlockType = TSystemProcessBlock::Approval);
    ~TSystemProcessConfigBlock() override;

    // The kind the block was made as; Assign never changes it.
    TSystemProcessBlock BlockType() const { return FBlockType; }

    // The owned lists; writing copies AValue in (null empties the list).
    TSystemProcessCompanies &Companies() const { return *FCompanies; }
    void SetCompanies(const TSystemProcessCompanies *AValue);
    TSystemProcessUsers &Users() const { return *FUsers; }
    void SetUsers(const TSystemProcessUsers *AValue);

    // The fixed user's full name.
    QString UserTitle() const;

    static const TJsonFields<TSystemProcessConfigBlock> &Fields();

private:
    const TSystemProcessBlock FBlockType;
    const std::unique_ptr<TSystemProcessCompanies> FCompanies;
    const std::unique_ptr<TSystemProcessUsers> FUsers;
};

class TSystemProcessConfigApproval : public TSystemProcessConfigBlock
{
    CORVANTA_DATA_CLASS(TSystemProcessConfigApproval)

public:
    TSystemProcessConfigApproval() : TSystemProcessConfigBlock(TSystemProcessBlock::Approval) {}
};

class TSystemProcessConfigExecute : public TSystemProcessConfigBlock
{
    CORVANTA_DATA_CLASS(TSystemProcessConfigExecute)

public:
    TSystemProcessConfigExecute() : TSystemProcessConfigBlock(TSystemProcessBlock::Execute) {}
};

class TSystemProcessConfigConfirmation : public TSystemProcessConfigBlock
{
    CORVANTA_DATA_CLASS(TSystemProcessConfigConfirmation)

public:
    TSystemProcessConfigConfirmation() : TSystemProcessConfigBlock(TSystemProcessBlock::Confirmation) {}
};

class TSystemProcessConfig : public TRecordOf<TSystemProcessConfig>
{
    CORVANTA_DATA_CLASS(TSystemProcessConfig)
    // The configuration's id on the service: the address of its update.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, SystemProcessId, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // The basic process of its kind: its on/off status is not changed from here.
    CORVANTA_FIELD(bool, IsPrimary, false)
    CORVANTA_FIELD(bool, IsEnabled, false)
    // Shown by the card; the service neither sends nor takes it.
    CORVANTA_FIELD(bool, IsProject, false)

public:
    TSystemProcessConfig();
    ~TSystemProcessConfig() override;

    // The owned blocks; writing copies AValue in (null clears the block).
    TSystemProcessConfigApproval &Approval() const { return *FApproval; }
    void SetApproval(const TSystemProcessConfigBlock *AValue);
    TSystemProcessConfigExecute &Execute() const { return *FExecute; }
    void SetExecute(const TSystemProcessConfigBlock *AValue);
    TSystemProcessConfigConfirmation &Confirmation() const { return *FConfirmation; }
    void SetConfirmation(const TSystemProcessConfigBlock *AValue);
    // The block of that kind.
    TSystemProcessConfigBlock &Block(TSystemProcessBlock ABlock) const;

    static const TJsonFields<TSystemProcessConfig> &Fields();

private:
    const std::unique_ptr<TSystemProcessConfigApproval> FApproval;
    const std::unique_ptr<TSystemProcessConfigExecute> FExecute;
    const std::unique_ptr<TSystemProcessConfigConfirmation> FConfirmation;
};
