#pragma once
// Id-and-title records and their owning list: the small selections models
// keep as owned parts (structures of a type, users a template copies to...).
#include "core/Model.BaseList.h"

CORVANTA_DECLARE_EXCEPTION(ESimpleItemError, Exception)
CORVANTA_DECLARE_EXCEPTION(ESimpleItemsError, Exception)

// A plain record: no lock of its own, guarded by the list that owns it.
class TSimpleItem
{
public:
    TSimpleItem() = default;
    virtual ~TSimpleItem() = default;

    std::int64_t Id() const { return FId; }
    void SetId(std::int64_t AValue) { FId = AValue; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }

    // Clears, then copies ASource when given. 0, or -1/-2 (logged) with the record cleared.
    virtual int Assign(const TSimpleItem *ASource);
    // Id -1, empty title.
    virtual void Clear();

private:
    std::int64_t FId = -1;
    QString FTitle;
};

class TSimpleItems : public TRemoteListOf<TSimpleItem, ESimpleItemsError, ESimpleItemError>
{
    CORVANTA_DATA_CLASS(TSimpleItems)

public:
    using TListOf::Add;
    // Appends a record with these values: a code (0, -1, -2), not a position.
    int Add(std::int64_t AId, const QString &ATitle);
};
