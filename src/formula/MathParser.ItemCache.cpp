#include "formula/MathParser.ItemCache.h"
#include "formula/MathParser.Parser.h"

namespace MathParser {

namespace {

QString ItemKey(const QString &Text, std::int64_t Handle, TLockType LockType)
{
    return QString::number(Handle) + QLatin1Char(':') + QString::number(int(LockType)) + QLatin1Char(':') + Text;
}

} // namespace

void TItemCache::AssignData(std::int64_t Index, const TTextItemArray1 &Value)
{
    if (Index >= 0 && Index < Count())
        FStore.Store(Index, FStore.Key(Index), Value);
}

void TItemCache::Add(const QString &Text, std::int64_t Handle, TLockType LockType, const TTextItemArray1 &Items)
{
    TParser *parser = LiveParser();
    const QString key = ItemKey(Text, Handle, LockType);
    if (!FEnabled || FBusy || !parser || parser->Updating() || FStore.Contains(key))
        return;
    FStore.Store(SlotForNewText(), key, Items);
}

bool TItemCache::Find(const QString &Text, std::int64_t Handle, TLockType LockType, TTextItemArray1 &Items)
{
    if (!FEnabled || FBusy)
        return false;
    const TTextItemArray1 *data = FStore.Find(ItemKey(Text, Handle, LockType));
    if (data) {
        Items = *data;
        CountMatch();
    }
    Setup();
    return data != nullptr;
}

} // namespace MathParser
