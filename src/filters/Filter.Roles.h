#pragma once
// The filter of the roles list: the client system, text filters on number,
// name and creator, the visible-only switch and the sort order.
#include "filters/Filter.ListBase.h"

#include <cstdint>

// Which members the service returns for each role.
enum class TFilterResponseRoles : std::uint8_t { ComboBoxList = 0, List = 1 };

class TFilterRoles : public TFilterListBase
{
public:
    TFilterRoles() { Clear(); }

    // The paging of the base, then the fields below from another TFilterRoles.
    // 0; -1 or -2 (out of memory) after a failure, which clears the filter and is logged.
    int Assign(const TFilterListBase *ASource) override;
    // The base's paging, then short answers, no client system, no text
    // filters, all roles, by number ascending.
    void Clear() override;

    TFilterResponseRoles Response() const { return FResponse; }
    void SetResponse(TFilterResponseRoles AValue) { FResponse = AValue; }
    // -1: none.
    std::int64_t ClientSystemId() const { return FClientSystemId; }
    void SetClientSystemId(std::int64_t AValue) { FClientSystemId = AValue; }
    QString Number() const { return FNumber; }
    void SetNumber(const QString &AValue) { FNumber = AValue; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }
    // The creator's full name.
    QString Author() const { return FAuthor; }
    void SetAuthor(const QString &AValue) { FAuthor = AValue; }
    // Only visible roles.
    bool Visible() const { return FVisible; }
    void SetVisible(bool AValue) { FVisible = AValue; }
    // The first set flag of the three chooses the order.
    bool IsSortByNumber() const { return FIsSortByNumber; }
    void SetIsSortByNumber(bool AValue) { FIsSortByNumber = AValue; }
    bool IsSortByTitle() const { return FIsSortByTitle; }
    void SetIsSortByTitle(bool AValue) { FIsSortByTitle = AValue; }
    bool IsSortByAuthor() const { return FIsSortByAuthor; }
    void SetIsSortByAuthor(bool AValue) { FIsSortByAuthor = AValue; }
    bool IsSortAsc() const { return FIsSortAsc; }
    void SetIsSortAsc(bool AValue) { FIsSortAsc = AValue; }

private:
    TFilterResponseRoles FResponse = TFilterResponseRoles::ComboBoxList;
    std::int64_t FClientSystemId = -1;
    QString FNumber;
    QString FTitle;
    QString FAuthor;
    bool FVisible = false;
    bool FIsSortByNumber = true;
    bool FIsSortByTitle = false;
    bool FIsSortByAuthor = false;
    bool FIsSortAsc = true;
};
