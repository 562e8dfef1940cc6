#include "formula/MathParser.ParseCache.h"
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.Scan.h"

namespace MathParser {

// --- TLiteCache -------------------------------------------------------------------

void TLiteCache::AssignData(std::int64_t Index, const TScript &Value)
{
    if (Index >= 0 && Index < Count())
        FStore.Store(Index, FStore.Key(Index), Value);
}

void TLiteCache::Store(const QString &Key, const TScript &Script)
{
    TParser *parser = LiveParser();
    if (!FEnabled || FBusy || !parser || parser->Updating() || FStore.Contains(Key))
        return;
    FStore.Store(SlotForNewText(), Key, Script);
}

const TScript *TLiteCache::Lookup(const QString &Key)
{
    if (!FEnabled || FBusy)
        return nullptr;
    const TScript *found = FStore.Find(Key);
    if (found)
        CountMatch();
    Setup();
    return found;
}

void TLiteCache::Add(const QString &Text, const TScript &Script) { Store(Text, Script); }

TScript TLiteCache::Find(const QString &Text)
{
    const TScript *found = Lookup(Text);
    return found ? *found : TScript();
}

// --- THardCache -------------------------------------------------------------------

THardCache::THardCache(TComponent *AOwner) : TLiteCache(AOwner)
{
    SetMinCountToCache(10);
    SetMaxCountToCache(100000);
}

QString THardCache::Normalize(const QString &Text, std::vector<TValue> &Values)
{
    TParser *parser = LiveParser();
    if (!parser)
        return QString();
    QString key = ExtractNumbers(parser->FunctionData(), Text, QStringLiteral("?"), Values,
                                 parser->NumberSettings().DecimalSeparator);
    if (Values.empty())
        return QString(); // nothing to share: the lite cache has it
    key += QChar(0x1F);
    for (const TValue &value : Values)
        key += QChar(u'A' + value.ValueType);
    return key;
}

void THardCache::Add(const QString &Text, const TScript &Script)
{
    if (!FEnabled || FBusy || FScriptType != stScript)
        return;
    std::vector<TValue> values;
    const QString key = Normalize(Text, values);
    if (key.isEmpty())
        return;
    const std::vector<TValue> numbers = ScriptNumbers(Script);
    if (numbers.size() != values.size())
        return;
    for (size_t i = 0; i < numbers.size(); ++i)
        if (std::memcmp(&numbers[i], &values[i], sizeof(TValue)) != 0)
            return;
    Store(key, Script);
}

TScript THardCache::Find(const QString &Text)
{
    if (!FEnabled || FBusy || FScriptType != stScript)
        return TScript();
    std::vector<TValue> values;
    const QString key = Normalize(Text, values);
    if (key.isEmpty())
        return TScript();
    const TScript *found = Lookup(key);
    if (!found)
        return TScript();
    TScript copy = *found;
    return InjectNumbers(copy, values) ? copy : TScript();
}

// --- TParseCache ------------------------------------------------------------------

TParseCache::TParseCache(TComponent *AOwner)
    : TComponent(AOwner), FHardCache(std::make_unique<THardCache>(this)), FLiteCache(std::make_unique<TLiteCache>(this))
{
    WriteScriptType();
}

TParseCache::~TParseCache()
{
    BeginDestroy();
    FHardCache.reset();
    FLiteCache.reset();
}

void TParseCache::SetName(const QString &AName)
{
    TComponent::SetName(AName);
    FLiteCache->SetName(QStringLiteral("LiteCache"));
    FHardCache->SetName(QStringLiteral("HardCache"));
}

void TParseCache::Add(const QString &Text, const TScript &Script)
{
    FLiteCache->Add(Text, Script);
    FHardCache->Add(Text, Script);
}

void TParseCache::Clear()
{
    FLiteCache->Clear();
    FHardCache->Clear();
}

void TParseCache::WriteScriptType()
{
    FLiteCache->SetScriptType(FScriptType);
    FHardCache->SetScriptType(FScriptType);
}

TScript TParseCache::Find(const QString &Text)
{
    TScript script = FLiteCache->Find(Text);
    if (script.empty())
        script = FHardCache->Find(Text);
    return script;
}

void TParseCache::SetScriptType(TScriptType Value)
{
    if (Value == FScriptType)
        return;
    FScriptType = Value;
    WriteScriptType();
}

} // namespace MathParser
