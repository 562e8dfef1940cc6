#include "formula/MathParser.FlagCache.h"
#include "formula/MathParser.Parser.h"

namespace MathParser {


void TFlagCache::AssignData(std::int64_t Index, const TFlagCacheData &Value)
{
    if (Index >= 0 && Index < Count())
        FStore.Store(Index, FStore.Key(Index), Value);
}

void TFlagCache::Add(const QString &Key, const TFoundArray &Found, const QString &NewText, const THandleArray &TypeMap)
{
    TParser *parser = LiveParser();
    if (!FEnabled || FBusy || !parser || parser->Updating() || FStore.Contains(Key))
        return;
    FStore.Store(SlotForNewText(), Key, TFlagCacheData{Found, NewText, TypeMap});
}

bool TFlagCache::Find(const QString &Key, TFoundArray &Found, QString &NewText, THandleArray &TypeMap)
{
    if (!FEnabled || FBusy)
        return false;
    const TFlagCacheData *data = FStore.Find(Key);
    if (data) {
        Found = data->FlagArray;
        NewText = data->CleanText;
        TypeMap = data->TypeArray;
        CountMatch();
    } else
        Found.clear();
    Setup();
    return data != nullptr;
}

} // namespace MathParser
