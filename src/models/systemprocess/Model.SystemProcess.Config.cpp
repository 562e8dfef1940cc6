#include "models/systemprocess/Model.SystemProcess.Config.h"

#include "core/Core.Strings.h"

#include <array>

namespace {

constexpr std::array<const char *, TSystemProcessBlockAlgorithmHelper::Count> SystemProcessAlgorithmTexts{
    "fixed_user",         "user_on_company", "user_from_list", "project_responsible",
    "main_leader",        "leader",          "all_leaders",    "custom_user_from_request",
    "responsible_cash_box", "user_from_timeplan", "current_profile"};

// Copies AValue into the owned part, or clears it for null.
template <class TPart, class TSource>
void AssignOwned(TPart &APart, const TSource *AValue)
{
    if (AValue)
        APart.Assign(AValue);
    else
        APart.Clear();
}

} // namespace

QString TSystemProcessBlockAlgorithmHelper::ToString(TSystemProcessBlockAlgorithm AValue)
{
    return QString::fromLatin1(SystemProcessAlgorithmTexts.at(static_cast<std::size_t>(AValue)));
}

TSystemProcessBlockAlgorithm TSystemProcessBlockAlgorithmHelper::Parse(int AValue)
{
    if (AValue < 0 || AValue >= Count)
        return TSystemProcessBlockAlgorithm::User;
    return static_cast<TSystemProcessBlockAlgorithm>(AValue);
}

TSystemProcessBlockAlgorithm TSystemProcessBlockAlgorithmHelper::Parse(const QString &AText)
{
    for (int i = 0; i < Count; ++i)
        if (SameText(AText, QString::fromLatin1(SystemProcessAlgorithmTexts[static_cast<std::size_t>(i)])))
            return static_cast<TSystemProcessBlockAlgorithm>(i);
    return TSystemProcessBlockAlgorithm::User;
}

QString SystemProcessPersonTitle(const QString &ALastName, const QString &AFirstName, const QString &AMiddleName)
{
    return Trim(ALastName + u' ' + AFirstName + u' ' + AMiddleName);
}

// --- Entries -----------------------------------------------------------------------

QString TSystemProcessCompany::UserTitle() const
{
    TObjectLock lock(*this);
    return lock ? SystemProcessPersonTitle(FUserLastName, FUserFirstName, FUserMiddleName) : QString();
}

const TJsonFields<TSystemProcessCompany> &TSystemProcessCompany::Fields()
{
    using F = TJsonFields<TSystemProcessCompany>;
    using T = TSystemProcessCompany;
    // The names are written by the block writer: null when their id is missing.
    static const F fields{
        F::Field(u"company_id", &T::FCompanyId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"company_name", &T::Company, &T::SetCompany, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_id", &T::FUserId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"user_surname", &T::UserLastName, &T::SetUserLastName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_name", &T::UserFirstName, &T::SetUserFirstName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_patronymic", &T::UserMiddleName, &T::SetUserMiddleName, TJsonRead::Text,
                 TJsonWrite::Never),
    };
    return fields;
}

QString TSystemProcessUser::Title() const
{
    TObjectLock lock(*this);
    return lock ? SystemProcessPersonTitle(FLastName, FFirstName, FMiddleName) : QString();
}

const TJsonFields<TSystemProcessUser> &TSystemProcessUser::Fields()
{
    using F = TJsonFields<TSystemProcessUser>;
    using T = TSystemProcessUser;
    static const F fields{
        F::Field(u"user_id", &T::FId, TJsonRead::Int32Id, TJsonWrite::NullWhenNegative),
        F::Field(u"user_default", &T::FIsDefault, TJsonRead::JsonBoolean),
        F::Field(u"user_surname", &T::LastName, &T::SetLastName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_name", &T::FirstName, &T::SetFirstName, TJsonRead::Text, TJsonWrite::Never),
        F::Field(u"user_patronymic", &T::MiddleName, &T::SetMiddleName, TJsonRead::Text, TJsonWrite::Never),
    };
    return fields;
}

// --- Block -------------------------------------------------------------------------

TSystemProcessConfigBlock::TSystemProcessConfigBlock(TSystemProcessBlock ABlockType)
    : FBlockType(ABlockType), FCompanies(std::make_unique<TSystemProcessCompanies>()),
      FUsers(std::make_unique<TSystemProcessUsers>())
{
}

TSystemProcessConfigBlock::~TSystemProcessConfigBlock() = default;

void TSystemProcessConfigBlock::SetCompanies(const TSystemProcessCompanies *AValue)
{
    AssignOwned(*FCompanies, AValue);
}

void TSystemProcessConfigBlock::SetUsers(const TSystemProcessUsers *AValue)
{
    AssignOwned(*FUsers, AValue);
}

QString TSystemProcessConfigBlock::UserTitle() const
{
    TObjectLock lock(*this);
    return lock ? SystemProcessPersonTitle(FUserLastName, FUserFirstName, FUserMiddleName) : QString();
}

const TJsonFields<TSystemProcessConfigBlock> &TSystemProcessConfigBlock::Fields()
{
    // The block's JSON is nested (permissions, notices, motivation): its
    // reader and writer are the task module's; the table copies and clears.
    using F = TJsonFields<TSystemProcessConfigBlock>;
    using T = TSystemProcessConfigBlock;
    static const F fields{
        F::Stored(&T::FIsEnabled),
        F::Stored(&T::FAlgorithm),
        F::Stored(&T::FUserId),
        F::Stored(&T::FUserLastName),
        F::Stored(&T::FUserFirstName),
        F::Stored(&T::FUserMiddleName),
        F::Owned(&T::FCompanies),
        F::Owned(&T::FUsers),
        F::Stored(&T::FIsFinishByComment),
        F::Stored(&T::FIsFinishByDocument),
        F::Stored(&T::FIsTotalTimeEditable),
        F::Stored(&T::FIsTimeEditable),
        F::Stored(&T::FIsRejectable),
        F::Stored(&T::FIsEditable),
        F::Stored(&T::FIsFileUploadable),
        F::Stored(&T::FIsDeadlineMasterNotify),
        F::Stored(&T::FIsRejectAuthorNotify),
        F::Stored(&T::FTotalTime),
        F::Stored(&T::FTime),
        F::Stored(&T::FIsMotivation),
        F::Stored(&T::FBonusStart),
        F::Stored(&T::FBonusEnd),
        F::Stored(&T::FPenaltyStart),
        F::Stored(&T::FPenaltyEnd),
        F::Stored(&T::FIsManual),
        F::Stored(&T::FManual),
    };
    return fields;
}

// --- Configuration -----------------------------------------------------------------

TSystemProcessConfig::TSystemProcessConfig()
    : FApproval(std::make_unique<TSystemProcessConfigApproval>()),
      FExecute(std::make_unique<TSystemProcessConfigExecute>()),
      FConfirmation(std::make_unique<TSystemProcessConfigConfirmation>())
{
}

TSystemProcessConfig::~TSystemProcessConfig() = default;

void TSystemProcessConfig::SetApproval(const TSystemProcessConfigBlock *AValue)
{
    AssignOwned(*FApproval, AValue);
}

void TSystemProcessConfig::SetExecute(const TSystemProcessConfigBlock *AValue)
{
    AssignOwned(*FExecute, AValue);
}

void TSystemProcessConfig::SetConfirmation(const TSystemProcessConfigBlock *AValue)
{
    AssignOwned(*FConfirmation, AValue);
}

TSystemProcessConfigBlock &TSystemProcessConfig::Block(TSystemProcessBlock ABlock) const
{
    switch (ABlock) {
    case TSystemProcessBlock::Execute:
        return *FExecute;
    case TSystemProcessBlock::Confirmation:
        return *FConfirmation;
    case TSystemProcessBlock::Approval:
        break;
    }
    return *FApproval;
}

const TJsonFields<TSystemProcessConfig> &TSystemProcessConfig::Fields()
{
    using F = TJsonFields<TSystemProcessConfig>;
    using T = TSystemProcessConfig;
    static const F fields{
        F::Stored(&T::FId),
        F::Stored(&T::FSystemProcessId),
        F::Stored(&T::FClientSystemId),
        F::Stored(&T::FIsPrimary),
        F::Stored(&T::FIsEnabled),
        F::Stored(&T::FIsProject),
        F::Owned(&T::FApproval),
        F::Owned(&T::FExecute),
        F::Owned(&T::FConfirmation),
    };
    return fields;
}
