#include "core/Core.Item.h"

#include "core/Core.Logging.h"

int TSimpleItem::Assign(const TSimpleItem *ASource)
{
    try {
        Clear();
        if (ASource) {
            FId = ASource->FId;
            FTitle = ASource->FTitle;
        }
        return 0;
    } catch (const std::exception &e) {
        Clear();
        TLogger::Send(QStringLiteral("[TSimpleItem.Assign] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        return IsOutOfMemory(e) ? -2 : -1;
    }
}

void TSimpleItem::Clear()
{
    FId = -1;
    FTitle.clear();
}

int TSimpleItems::Add(std::int64_t AId, const QString &ATitle)
{
    return AddNew([&](TSimpleItem &AItem) {
        AItem.SetId(AId);
        AItem.SetTitle(ATitle);
    });
}

int TSimpleItems::IndexOfById(std::int64_t AId, bool AIsQuickFind) const
{
    return IndexOfByKey(AId, AIsQuickFind, &TSimpleItem::Id);
}

int TSimpleItems::IndexOfByTitle(const QString &ATitle, bool AIsQuickFind) const
{
    return IndexOfByKey(ATitle, AIsQuickFind, &TSimpleItem::Title);
}

void TSimpleItems::SortById(bool AIsByAsc)
{
    SortByKey(AIsByAsc, &TSimpleItem::Id);
}

void TSimpleItems::SortByTitle(bool AIsByAsc)
{
    SortByKey(AIsByAsc, &TSimpleItem::Title);
}
