#pragma once
// The engine's front: a parser with a list of named values (name=value lines)
// and a compile cache. The estimates create one per calculation, load the
// sheet's cell values and evaluate each formula cell to a text.
#include "formula/MathParser.Connector.h"
#include "formula/MathParser.ParseManager.h"
#include "formula/MathParser.ParseValueList.h"
#include "formula/MathParser.Parser.h"

namespace MathParser {

MATHPARSER_DECLARE_EXCEPTION(ECalculatorError, Exception)

class TCalculator : public TComponent
{
public:
    explicit TCalculator(TComponent *AOwner = nullptr);
    ~TCalculator() override;

    ECalculatorError CreateError(const QString &Msg) const;
    ECalculatorError CreateError(const QString &Msg, const QStringList &Args) const;
    PFunction GetFunction(const TParseValueList::TItem *Item);
    PFunction GetFunctionFromIndex(std::int64_t Index);
    PFunction GetFunction(const QString &AName);

    // A result that is not a finite number (division by zero and the like)
    // raises EValueError naming the text, instead of passing on as INF or NAN.
    TValue AsValue(const QString &Text);
    std::uint8_t AsByte(const QString &Text);
    std::int8_t AsShortint(const QString &Text);
    std::uint16_t AsWord(const QString &Text);
    std::int16_t AsSmallint(const QString &Text);
    std::uint32_t AsCardinal(const QString &Text);
    std::int64_t AsNativeInt(const QString &Text);
    std::int64_t AsInt64(const QString &Text);
    float AsSingle(const QString &Text);
    double AsDouble(const QString &Text);
    Extended AsExtended(const QString &Text);
    bool AsBoolean(const QString &Text);
    std::int64_t AsPointer(const QString &Text);
    QString AsString(const QString &Text);

    bool TryTextToValue(const QString &Text, TValue &Value);
    bool TryTextToByte(const QString &Text, std::uint8_t &Value);
    bool TryTextToShortint(const QString &Text, std::int8_t &Value);
    bool TryTextToWord(const QString &Text, std::uint16_t &Value);
    bool TryTextToSmallint(const QString &Text, std::int16_t &Value);
    bool TryTextToCardinal(const QString &Text, std::uint32_t &Value);
    bool TryTextToNativeInt(const QString &Text, std::int64_t &Value);
    bool TryTextToInt64(const QString &Text, std::int64_t &Value);
    bool TryTextToSingle(const QString &Text, float &Value);
    bool TryTextToDouble(const QString &Text, double &Value);
    bool TryTextToExtended(const QString &Text, Extended &Value);
    bool TryTextToBoolean(const QString &Text, bool &Value);
    bool TryTextToPointer(const QString &Text, std::int64_t &Value);
    bool TryTextToString(const QString &Text, QString &Value);

    TValue TextToValueDef(const QString &Text, const TValue &Default);
    std::uint8_t TextToByteDef(const QString &Text, std::uint8_t Default);
    std::int8_t TextToShortintDef(const QString &Text, std::int8_t Default);
    std::uint16_t TextToWordDef(const QString &Text, std::uint16_t Default);
    std::int16_t TextToSmallintDef(const QString &Text, std::int16_t Default);
    std::uint32_t TextToCardinalDef(const QString &Text, std::uint32_t Default);
    std::int64_t TextToNativeIntDef(const QString &Text, std::int64_t Default);
    std::int64_t TextToInt64Def(const QString &Text, std::int64_t Default);
    float TextToSingleDef(const QString &Text, float Default);
    double TextToDoubleDef(const QString &Text, double Default);
    Extended TextToExtendedDef(const QString &Text, Extended Default);
    bool TextToBooleanDef(const QString &Text, bool Default);
    std::int64_t TextToPointerDef(const QString &Text, std::int64_t Default);
    QString TextToStringDef(const QString &Text, const QString &Default);

    // Appends name=value lines (sheet cells, variables); every call adds.
    void AddVariableList(TStrings &List);
    void AddVariableList(const QStringList &Lines);
    void Clear();
    bool Delete(const QString &AName);
    bool Delete(std::int64_t Index);
    std::int64_t IndexOf(const QString &AName);
    void LoadFromFile(const QString &FileName);
    void SaveToFile(const QString &FileName);

    TMathParser &Parser() const { return *FParser; }
    TConnector &Connector() const { return *FConnector; }
    TParseValueList &ParseValueList() const { return *FParseValueList; }
    TParseManager &ParseManager() const { return *FParseManager; }

    std::int64_t CacheSize() const { return FParseManager->MaxCount(); }
    void SetCacheSize(std::int64_t Value) { FParseManager->SetMaxCount(Value); }
    // Every cache of the engine on or off at once (results never differ).
    void SetCachesEnabled(bool Value);
    std::int64_t Count() const { return FParseValueList->List().Count(); }
    QString GetItemName(std::int64_t Index) const;
    QString GetItemValue(const QString &AName);
    void SetItemValue(const QString &AName, const QString &Value);
    QString GetItemValueFromIndex(std::int64_t Index) const;
    void SetItemValueFromIndex(std::int64_t Index, const QString &Value);
    bool GetOptimizable(const QString &AName);
    void SetOptimizable(const QString &AName, bool Value);
    bool GetOptimizableFromIndex(std::int64_t Index);
    void SetOptimizableFromIndex(std::int64_t Index, bool Value);

private:
    [[noreturn]] void RaiseNotFinite(const QString &Text) const;
    QString ItemText(const TParseValueList::TItem *Item) const;

    std::unique_ptr<TMathParser> FParser;
    std::unique_ptr<TConnector> FConnector;
    std::unique_ptr<TParseValueList> FParseValueList;
    std::unique_ptr<TParseManager> FParseManager;
};

} // namespace MathParser
