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
