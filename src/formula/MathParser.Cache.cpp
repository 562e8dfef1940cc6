#include "formula/MathParser.Cache.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueUtils.h"

namespace MathParser::Cache {

TCache::TCache(TComponent *AOwner) : TPlugin(AOwner)
{
    FUsageCount = Int64ToValue(0);
    FMatchCount = Int64ToValue(0);
    FMinCount = Int64ToValue(10);
    FMaxCount = Int64ToValue(100000);
    FCountValue = Int64ToValue(FCountToCache);
}

TCache::~TCache()
{
    BeginDestroy();
    // The statistics variables point into this object.
    if (FVariablesInstalled && FParser.Alive())
        if (auto *parser = dynamic_cast<TParser *>(FParser.Get())) {
            TUpdateScope update(*parser);
            for (PValue value : {&FMatchCount, &FUsageCount, &FMinCount, &FMaxCount, &FCountValue})
                parser->DeleteVariable(value);
        }
}

void TCache::SetName(const QString &AName)
{
    TPlugin::SetName(AName);
    const QString owner = Owner() && !Owner()->Name().isEmpty() ? Owner()->Name() : QStringLiteral("$") + NewGUIDText();
    const QString prefix = owner + QLatin1Char('.') + AName + QLatin1Char('.');
    FMatchCountVariableName = prefix + QStringLiteral("MatchCount");
    FUsageCountVariableName = prefix + QStringLiteral("UsageCount");
    FMinCountToCacheVariableName = prefix + QStringLiteral("MinCountToCache");
    FMaxCountToCacheVariableName = prefix + QStringLiteral("MaxCountToCache");
    FCountToCacheVariableName = prefix + QStringLiteral("CountToCache");
    FCapacityFormula = FormatText(QStringLiteral("%s / %s * %s"),
                                  {FMatchCountVariableName, FUsageCountVariableName, FMaxCountToCacheVariableName});
    FRestrictFormula = QStringLiteral("(%1 / %2 < 1 / 4) or (%1 / %2 > 3 / 4)").arg(FMatchCountVariableName, FUsageCountVariableName);
    DropScripts();
    FUsageCount = Int64ToValue(0);
    FMatchCount = Int64ToValue(0);
}

void TCache::Notify(TNotifyType NotifyType, TComponent *)
{
    if (NotifyType == ntDisconnect)
        Disconnect();
    if (NotifyType == ntDisconnect || NotifyType == ntBFD || NotifyType == ntBTD) {
        DropScripts();
        Clear();
    }
}

bool TCache::Recompile()
{
    DropScripts();
    return FEnabled && FSmartCache;
}

std::int64_t TCache::NextIndex()
{
    if (FIndex >= Count())
        FIndex = 0;
    return FIndex++;
}

TParser *TCache::LiveParser()
{
    if (!Prepared())
        return nullptr;
    return dynamic_cast<TParser *>(FParser.Get());
}

void TCache::DropScripts()
{
    FCapacityScript.clear();
    FRestrictScript.clear();
}

void TCache::CountMatch()
{
    if (FSmartCache)
        FMatchCount = Int64ToValue(ValueToInt64(FMatchCount) + 1);
}

std::int64_t TCache::SlotForNewText() { return Count() < FCountToCache ? Count() : NextIndex(); }

void TCache::SetCountToCache(std::int64_t Value)
{
    FCountToCache = Value < 1 ? 1 : Value;
    FCountValue = Int64ToValue(FCountToCache);
}

std::int64_t TCache::MinCountToCache() const { return ValueToInt64(FMinCount); }
void TCache::SetMinCountToCache(std::int32_t Value) { FMinCount = Int64ToValue(Value); }
std::int64_t TCache::MaxCountToCache() const { return ValueToInt64(FMaxCount); }
void TCache::SetMaxCountToCache(std::int32_t Value) { FMaxCount = Int64ToValue(Value); }
std::int64_t TCache::UsageCount() const { return ValueToInt64(FUsageCount); }
std::int64_t TCache::MatchCount() const { return ValueToInt64(FMatchCount); }

void TCache::SetCapacityFormula(const QString &Value)
{
    FCapacityFormula = Value;
    DropScripts();
}

void TCache::SetRestrictFormula(const QString &Value)
{
    FRestrictFormula = Value;
    DropScripts();
}

bool TCache::Install()
{
    TParser *parser = LiveParser();
    if (!FEnabled || !FSmartCache || !parser || FMatchCountVariableName.isEmpty())
        return false;
    if (FVariablesInstalled)
        return true;
    const std::pair<QString, PValue> variables[] = {
        {FMatchCountVariableName, &FMatchCount},
        {FUsageCountVariableName, &FUsageCount},
        {FMinCountToCacheVariableName, &FMinCount},
        {FMaxCountToCacheVariableName, &FMaxCount},
        {FCountToCacheVariableName, &FCountValue},
    };
    TUpdateScope update(*parser);
    for (const auto &[name, value] : variables) {
        if (const PFunction f = parser->FindFunction(name)) {
            if (f->Method.MethodType != mtVariable || f->Method.Variable.Variable != value) {
                FSmartCache = false;
                return false;
            }
        } else if (!parser->AddVariable(name, value, false, vtInteger)) {
            FSmartCache = false;
            return false;
        }
    }
    FVariablesInstalled = true;
    return true;
}

bool TCache::Compile()
{
    TParser *parser = LiveParser();
    // Variables are installed at start only: never while a text is compiled.
    if (!parser || !FVariablesInstalled || !Install()) {
        FSmartCache = false;
        return false;
    }
    const bool saved = parser->Cached();
    FBusy = true;
    try {
        // The formulas never go through the caches they size.
        parser->SetCached(false);
        parser->StringToScript(FCapacityFormula, FCapacityScript);
        parser->Optimize(FCapacityScript);
        parser->StringToScript(FRestrictFormula, FRestrictScript);
        parser->Optimize(FRestrictScript);
    } catch (...) {
        DropScripts();
        FSmartCache = false;
    }
    parser->SetCached(saved);
    FBusy = false;
    return !FRestrictScript.empty();
}

bool TCache::Restricted()
{
    TParser *parser = LiveParser();
    if (!parser || (FRestrictScript.empty() && !Compile()))
        return false;
    FBusy = true;
    try {
        const TValue v = parser->Execute(FRestrictScript);
        FBusy = false;
        return ValueToInt64(v) == parser->Boolean32(true);
    } catch (...) {
        FBusy = false;
        return false;
    }
}

void TCache::Clear()
{
    FUsageCount = Int64ToValue(0);
    FMatchCount = Int64ToValue(0);
    ClearEntries();
    FIndex = 0;
}

void TCache::Setup()
{
    if (!FEnabled || !FSmartCache || FBusy)
        return;
    TParser *parser = LiveParser();
    if (!parser) {
        FSmartCache = false;
        return;
    }
    const std::int64_t usage = ValueToInt64(FUsageCount) + 1;
    FUsageCount = Int64ToValue(usage);
    if (usage % FCountToCache != 0 || !Restricted())
        return;
    std::int64_t capacity = 0;
    FBusy = true;
    try {
        if (!FCapacityScript.empty())
            capacity = ValueToInt64(parser->Execute(FCapacityScript));
    } catch (...) {
        capacity = 0;
    }
    FBusy = false;
    capacity = std::max(MinCountToCache(), std::min(MaxCountToCache(), capacity));
    SetCountToCache(capacity);
    FUsageCount = Int64ToValue(0);
    FMatchCount = Int64ToValue(0);
}

} // namespace MathParser::Cache
