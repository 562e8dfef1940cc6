#pragma once
// The filter of the users list: the client system, which list is asked for
// (all users, candidates for a project transfer, possible leaders of a
// user), the text searches and the one sort key.
#include "filters/Filter.ListBase.h"

#include <cstdint>

enum class TFilterModeUsers : std::uint8_t { Default, ProjectTransfer, Leader };
// How a picker shows the list; the query ignores it.
enum class TFilterResponseUsers : std::uint8_t { ComboBoxList, List };

class TFilterUsers : public TFilterListBase
{
public:
    TFilterUsers() { Clear(); }

    int Assign(const TFilterListBase *ASource) override;
    // Paged; no client system, project or user; Default mode; every text
    // empty; sorted by name, ascending.
    void Clear() override;

    std::int64_t ClientSystemId() const { return FClientSystemId; }
    void SetClientSystemId(std::int64_t AValue) { FClientSystemId = AValue; }
    TFilterModeUsers Mode() const { return FMode; }
    void SetMode(TFilterModeUsers AValue) { FMode = AValue; }
    std::int64_t ProjectId() const { return FProjectId; }
    void SetProjectId(std::int64_t AValue) { FProjectId = AValue; }
    // The user whose possible leaders the Leader mode lists.
    std::int64_t UserId() const { return FUserId; }
    void SetUserId(std::int64_t AValue) { FUserId = AValue; }
    TFilterResponseUsers Response() const { return FResponse; }
    void SetResponse(TFilterResponseUsers AValue) { FResponse = AValue; }

    QString Id() const { return FId; }
    void SetId(const QString &AValue) { FId = AValue; }
    // The name search.
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }
    bool IsDismissed() const { return FIsDismissed; }
    void SetIsDismissed(bool AValue) { FIsDismissed = AValue; }
    QString Email() const { return FEmail; }
    void SetEmail(const QString &AValue) { FEmail = AValue; }
    QString Phone() const { return FPhone; }
    void SetPhone(const QString &AValue) { FPhone = AValue; }
    QString Role() const { return FRole; }
    void SetRole(const QString &AValue) { FRole = AValue; }
    QString Job() const { return FJob; }
    void SetJob(const QString &AValue) { FJob = AValue; }
    QString Structure() const { return FStructure; }
    void SetStructure(const QString &AValue) { FStructure = AValue; }
    QString Company() const { return FCompany; }
    void SetCompany(const QString &AValue) { FCompany = AValue; }

    // The first flag set, in the order of the query's sort keys, decides.
    bool IsSortById() const { return FIsSortById; }
    void SetIsSortById(bool AValue) { FIsSortById = AValue; }
    bool IsSortByTitle() const { return FIsSortByTitle; }
    void SetIsSortByTitle(bool AValue) { FIsSortByTitle = AValue; }
    bool IsSortByEmail() const { return FIsSortByEmail; }
    void SetIsSortByEmail(bool AValue) { FIsSortByEmail = AValue; }
    bool IsSortByPhone() const { return FIsSortByPhone; }
    void SetIsSortByPhone(bool AValue) { FIsSortByPhone = AValue; }
    bool IsSortByRole() const { return FIsSortByRole; }
    void SetIsSortByRole(bool AValue) { FIsSortByRole = AValue; }
    bool IsSortByJob() const { return FIsSortByJob; }
    void SetIsSortByJob(bool AValue) { FIsSortByJob = AValue; }
    bool IsSortByStructure() const { return FIsSortByStructure; }
    void SetIsSortByStructure(bool AValue) { FIsSortByStructure = AValue; }
    bool IsSortByCompany() const { return FIsSortByCompany; }
    void SetIsSortByCompany(bool AValue) { FIsSortByCompany = AValue; }
    bool IsSortByActived() const { return FIsSortByActived; }
    void SetIsSortByActived(bool AValue) { FIsSortByActived = AValue; }
    bool IsSortBySigned() const { return FIsSortBySigned; }
    void SetIsSortBySigned(bool AValue) { FIsSortBySigned = AValue; }
    bool IsSortByDismissed() const { return FIsSortByDismissed; }
    void SetIsSortByDismissed(bool AValue) { FIsSortByDismissed = AValue; }
    bool IsSortAsc() const { return FIsSortAsc; }
    void SetIsSortAsc(bool AValue) { FIsSortAsc = AValue; }

    // The query after the path and locale: "&name=value" pieces, text
    // trimmed and percent-encoded, empty text left out.
    QString Query() const;

private:
    std::int64_t FClientSystemId = -1;
    TFilterModeUsers FMode = TFilterModeUsers::Default;
    std::int64_t FProjectId = -1;
    std::int64_t FUserId = -1;
    TFilterResponseUsers FResponse = TFilterResponseUsers::ComboBoxList;
    QString FId;
    QString FTitle;
    bool FIsDismissed = false;
    QString FEmail;
    QString FPhone;
    QString FRole;
    QString FJob;
    QString FStructure;
    QString FCompany;
    bool FIsSortById = false;
    bool FIsSortByTitle = true;
    bool FIsSortByEmail = false;
    bool FIsSortByPhone = false;
    bool FIsSortByRole = false;
    bool FIsSortByJob = false;
    bool FIsSortByStructure = false;
    bool FIsSortByCompany = false;
    bool FIsSortByActived = false;
    bool FIsSortBySigned = false;
    bool FIsSortByDismissed = false;
    bool FIsSortAsc = true;
};
