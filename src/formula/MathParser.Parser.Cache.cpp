#include "formula/MathParser.Parser.Cache.h"
#include "formula/MathParser.Connector.h"
#include "formula/MathParser.FlagCache.h"
#include "formula/MathParser.ItemCache.h"
#include "formula/MathParser.ParseManager.h"

namespace MathParser {

TCache::TCache(TCustomParser *Parser, TCustomConnector *Connector) : TComponent(Parser), FParser(Parser)
{
    const auto make = [&](std::unique_ptr<TParseCache> &Cache, const char *Name, TScriptType ScriptType, bool Hard) {
        Cache = std::make_unique<TParseCache>(this);
        Cache->LiteCache().SetConnector(Connector);
        Cache->HardCache().SetConnector(Connector);
        Cache->SetName(QString::fromLatin1(Name));
        Cache->SetScriptType(ScriptType);
        Cache->HardCache().SetEnabled(Hard);
    };
    make(FRawscript, "RawscriptCache", stScript, true);
    make(FScript, "ScriptCache", stScript, true);
    make(FSubscript, "SubscriptCache", stScriptItem, false);
    make(FParameter, "ParameterCache", stScript, true);
    make(FSubparameter, "SubparameterCache", stScriptItem, false);
    FCacheArray = {FRawscript.get(), FScript.get(), FParameter.get(), FSubscript.get(), FSubparameter.get()};
    WriteNameValueSeparator();
}

TCache::~TCache()
{
    BeginDestroy();
    FSubparameter.reset();
    FParameter.reset();
    FSubscript.reset();
    FScript.reset();
    FRawscript.reset();
}

void TCache::SetCacheType(TListType Value) { FCacheType = Value; }

void TCache::Prepare()
{
    if (!FParser)
        return;
    TUpdateScope update(*FParser);
    for (TParseCache *cache : FCacheArray) {
        cache->LiteCache().Compile();
        cache->HardCache().Compile();
    }
}

void TCache::Install()
{
    for (TParseCache *cache : FCacheArray) {
        cache->LiteCache().Install();
        cache->HardCache().Install();
    }
}

void TCache::Clear()
{
    for (TParseCache *cache : FCacheArray)
        if (IsAlive(cache))
            cache->Clear();
}

// The separator of the texts the inner caches hold; the caches key on whole
// texts, so it is kept for the callers that read it back.
void TCache::WriteNameValueSeparator() {}

void TCache::SetNameValueSeparator(QChar Value)
{
    if (Value == FNameValueSeparator)
        return;
    FNameValueSeparator = Value;
    WriteNameValueSeparator();
}

void TCache::SetEnabled(bool Value)
{
    for (TParseCache *cache : FCacheArray) {
        cache->LiteCache().SetEnabled(Value);
        // The sub-caches' hard caches stay off.
        if (cache->ScriptType() == stScript)
            cache->HardCache().SetEnabled(Value);
    }
}

bool TCache::Find(TParseCacheKind Kind, const QString &Key, TScript &Script)
{
    TParseCache &cache = *FCacheArray[Kind];
    cache.Lock();
    try {
        Script = cache.Find(Key);
    } catch (...) {
        cache.UnLock();
        throw;
    }
    cache.UnLock();
    return !Script.empty();
}

void TCache::Add(TParseCacheKind Kind, const QString &Key, const TScript &Script)
{
    TParseCache &cache = *FCacheArray[Kind];
    cache.Lock();
    try {
        cache.Add(Key, Script);
    } catch (...) {
        cache.UnLock();
        throw;
    }
    cache.UnLock();
}

// --- the parser's own parts ------------------------------------------------------------

void TCustomParser::SettingsChanged()
{
    RegistryChanged();
    Notify(ntCompile, this);
}

void TParser::CreateParts()
{
    TUpdateScope update(*this);
    FConnector = std::make_unique<TConnector>(this);
    FConnector->SetName(QStringLiteral("Connector"));
    FConnector->SetParser(this);
    FParseManager = std::make_unique<TParseManager>(this);
    FParseManager->SetName(QStringLiteral("ParseManager"));
    FParseManager->SetConnector(FConnector.get());
    FCacheSet = std::make_unique<TCache>(this, FConnector.get());
    FCacheSet->SetName(QStringLiteral("Cache"));
    const auto attach = [this](auto &Cache, const char *Name) {
        Cache->SetConnector(FConnector.get());
        Cache->SetName(QString::fromLatin1(Name));
    };
    FFlagCache = std::make_unique<TFlagCache>(this);
    attach(FFlagCache, "FlagCache");
    FItemCache = std::make_unique<TItemCache>(this);
    attach(FItemCache, "ItemCache");
    FPOperatorFlagCache = std::make_unique<TFlagCache>(this);
    attach(FPOperatorFlagCache, "POperatorFlagCache");
    FPOperatorItemCache = std::make_unique<TItemCache>(this);
    attach(FPOperatorItemCache, "POperatorItemCache");
    FFData->FlagCache = FFlagCache.get();
    FFData->ItemCache = FItemCache.get();
    FPData->FlagCache = FPOperatorFlagCache.get();
    FPData->ItemCache = FPOperatorItemCache.get();
    FCache = FCacheSet.get();
}

// The caches' statistics variables are registered once, after the tables,
// rather than while a text is being compiled.
void TParser::InstallCacheVariables()
{
    FCacheSet->Install();
    for (Cache::TCache *cache : std::initializer_list<Cache::TCache *>{FFlagCache.get(), FItemCache.get(),
                                                                       FPOperatorFlagCache.get(), FPOperatorItemCache.get()})
        cache->Install();
}

void TParser::DestroyParts()
{
    FFData->FlagCache = nullptr;
    FFData->ItemCache = nullptr;
    FPData->FlagCache = nullptr;
    FPData->ItemCache = nullptr;
    FCache = nullptr;
    FPOperatorItemCache.reset();
    FPOperatorFlagCache.reset();
    FItemCache.reset();
    FFlagCache.reset();
    FCacheSet.reset();
    FParseManager.reset();
    FConnector.reset();
}

void TParser::SettingsChanged()
{
    // Scripts hold numbers read with the old separator; results computed
    // with the old tolerance must not be reused either.
    if (FCacheSet)
        FCacheSet->Clear();
    for (Cache::TCache *cache : std::initializer_list<Cache::TCache *>{FFlagCache.get(), FItemCache.get(),
                                                                       FPOperatorFlagCache.get(), FPOperatorItemCache.get()})
        if (cache)
            cache->Clear();
    TCustomParser::SettingsChanged();
}

void TParser::SetCachesEnabled(bool Value)
{
    FCached = Value;
    if (FCacheSet)
        FCacheSet->SetEnabled(Value);
    for (Cache::TCache *cache : std::initializer_list<Cache::TCache *>{FFlagCache.get(), FItemCache.get(),
                                                                       FPOperatorFlagCache.get(), FPOperatorItemCache.get()})
        if (cache)
            cache->SetEnabled(Value);
    if (FParseManager)
        FParseManager->SetEnabled(Value);
}

} // namespace MathParser
