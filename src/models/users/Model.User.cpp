#include "models/users/Model.User.h"

#include "core/Core.Strings.h"

// --- TUser -------------------------------------------------------------------------

QString TUser::Title() const
{
    TObjectLock lock(*this);
    if (!lock)
        return {};
    return Trim(Trim(FLastName) + u' ' + Trim(FFirstName) + u' ' + FMiddleName);
}

std::int32_t TUser::ExperienceWork() const
{
    return ExperienceWorkAt(Now());
}

std::int32_t TUser::ExperienceWorkAt(TDateTime ANow) const
{
    TDateTime start = 0;
    TDateTime end = 0;
    {
        TObjectLock lock(*this);
        if (!lock)
            return 0;
        start = FSigned;
        end = FDissmised;
    }
    if (end <= 1.0)
        end = ANow;
    if (start <= 1.0 || DateOf(end) < DateOf(start))
        return 0;
    int startYear = 0, startMonth = 0, startDay = 0;
    int endYear = 0, endMonth = 0, endDay = 0;
    DecodeDate(start, startYear, startMonth, startDay);
    DecodeDate(end, endYear, endMonth, endDay);
    int months = (endYear * 12 + endMonth) - (startYear * 12 + startMonth);
    if (months > 0 && endDay < startDay)
        --months;
    return months;
}

int TUser::AssignFields(const TData &ASource)
{
    const int result = TRemoteData::AssignFields(ASource);
    const auto source = dynamic_cast<const TUser *>(&ASource);
    if (result != 0 || !source)
        return result;
#define CORVANTA_USER_COPY(Type, Name, Default) F##Name = source->F##Name;
    CORVANTA_USER_FIELDS(CORVANTA_USER_COPY)
#undef CORVANTA_USER_COPY
    return 0;
}

void TUser::ClearFields()
{
    TRemoteData::ClearFields();
#define CORVANTA_USER_RESET(Type, Name, Default) F##Name = Default;
    CORVANTA_USER_FIELDS(CORVANTA_USER_RESET)
#undef CORVANTA_USER_RESET
}

// --- TUsers ------------------------------------------------------------------------

int TUsers::Add(std::int64_t AId)
{
    return AddNew([&](TUser &AUser) { AUser.SetId(AId); });
}

int TUsers::IndexOfById(std::int64_t AId, bool AIsQuickFind) const
{
    return IndexOfByKey(AId, AIsQuickFind, &TUser::Id);
}

void TUsers::SortById(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Id); }
void TUsers::SortByTitle(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Title); }
void TUsers::SortByLogin(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Login); }
void TUsers::SortByRoleId(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::RoleId); }
void TUsers::SortByRole(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Role); }
void TUsers::SortByIsOnline(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::IsOnline); }
void TUsers::SortByActived(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Actived); }
void TUsers::SortBySigned(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Signed); }
void TUsers::SortByDissmised(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Dissmised); }
void TUsers::SortByJob(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Job); }
void TUsers::SortByStructure(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Structure); }
void TUsers::SortByCompany(bool AIsByAsc) { SortByKey(AIsByAsc, &TUser::Company); }

QString TUsers::IDs() const
{
    QString result;
    TObjectLock lock(*this);
    if (!lock)
        return result;
    for (const TUser *user : ToArray()) {
        const std::int64_t id = user->Id();
        if (id < 0)
            continue;
        if (!result.isEmpty())
            result += u',';
        result += QString::number(id);
    }
    return result;
}

int TUsers::AssignFields(const TData &ASource)
{
    const int result = TListOf::AssignFields(ASource);
    const auto source = dynamic_cast<const TUsers *>(&ASource);
    if (result != 0 || !source)
        return result;
    FCurrentPage = source->FCurrentPage;
    FItemsPerPage = source->FItemsPerPage;
    FTotalPages = source->FTotalPages;
    return 0;
}

void TUsers::ClearFields()
{
    TListOf::ClearFields();
    FCurrentPage = 0;
    FItemsPerPage = 0;
    FTotalPages = 0;
}
