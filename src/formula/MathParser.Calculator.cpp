#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ValueErrors.h"
#include "formula/MathParser.ValueUtils.h"

#include <QFile>
#include <QTextStream>
#include <cmath>

namespace MathParser {

TCalculator::TCalculator(TComponent *AOwner) : TComponent(AOwner)
{
    FParser = std::make_unique<TMathParser>(this);
    FParser->SetName(QStringLiteral("Parser"));
    FConnector = std::make_unique<TConnector>(this);
    FConnector->SetName(QStringLiteral("Connector"));
    FConnector->SetConnector(FParser->Connector());
    FParseValueList = std::make_unique<TParseValueList>(this);
    FParseValueList->SetName(QStringLiteral("ValueList"));
    FParseValueList->SetConnector(FConnector.get());
    FParseManager = std::make_unique<TParseManager>(this);
    FParseManager->SetName(QStringLiteral("ParseManager"));
    FParseManager->SetConnector(FConnector.get());
}

TCalculator::~TCalculator()
{
    BeginDestroy();
    FParseManager.reset();
    FParseValueList.reset();
    FConnector.reset();
    FParser.reset();
}

ECalculatorError TCalculator::CreateError(const QString &Msg) const { return CreateError(Msg, {}); }

ECalculatorError TCalculator::CreateError(const QString &Msg, const QStringList &Args) const
{
    return ECalculatorError(FormatText(Msg, Args));
}

PFunction TCalculator::GetFunction(const TParseValueList::TItem *Item) { return FParseValueList->GetFunction(Item); }
PFunction TCalculator::GetFunctionFromIndex(std::int64_t Index) { return GetFunction(FParseValueList->Item(Index)); }
PFunction TCalculator::GetFunction(const QString &AName) { return GetFunction(FParseValueList->Find(AName)); }

TValue TCalculator::AsValue(const QString &Text)
{
    const TValue value = FParseManager->AsValue(Text);
    if (IsNonFiniteFloat(value))
        RaiseNotFinite(Text);
    return value;
}

void TCalculator::RaiseNotFinite(const QString &Text) const
{
    throw EValueError(FormatText(QStringLiteral("The result of \"%s\" is not a finite number"), {Text}));
}

std::uint8_t TCalculator::AsByte(const QString &Text) { return ValueToByte(AsValue(Text)); }
std::int8_t TCalculator::AsShortint(const QString &Text) { return ValueToShortint(AsValue(Text)); }
std::uint16_t TCalculator::AsWord(const QString &Text) { return ValueToWord(AsValue(Text)); }
std::int16_t TCalculator::AsSmallint(const QString &Text) { return ValueToSmallint(AsValue(Text)); }
std::uint32_t TCalculator::AsCardinal(const QString &Text) { return ValueToCardinal(AsValue(Text)); }
std::int64_t TCalculator::AsNativeInt(const QString &Text) { return ValueToInt64(AsValue(Text)); }
std::int64_t TCalculator::AsInt64(const QString &Text) { return ValueToInt64(AsValue(Text)); }
float TCalculator::AsSingle(const QString &Text) { return ValueToSingle(AsValue(Text)); }
double TCalculator::AsDouble(const QString &Text)
{
    bool nonFinite = false;
    const double result = FParseManager->AsDouble(Text, &nonFinite);
    if (nonFinite)
        RaiseNotFinite(Text);
    return result;
}
Extended TCalculator::AsExtended(const QString &Text) { return ValueToExtended(AsValue(Text)); }
bool TCalculator::AsBoolean(const QString &Text) { return AsByte(Text) != 0; }
std::int64_t TCalculator::AsPointer(const QString &Text) { return AsNativeInt(Text); }

QString TCalculator::AsString(const QString &Text)
{
    return ValueToText(AsValue(Text), FParser->NumberSettings().DecimalSeparator);
}

namespace {

template <class T, class F>
bool Attempt(T &Value, F &&Compute)
{
    try {
        Value = Compute();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool TCalculator::TryTextToValue(const QString &Text, TValue &Value) { return Attempt(Value, [&] { return AsValue(Text); }); }
bool TCalculator::TryTextToByte(const QString &Text, std::uint8_t &Value) { return Attempt(Value, [&] { return AsByte(Text); }); }
bool TCalculator::TryTextToShortint(const QString &Text, std::int8_t &Value) { return Attempt(Value, [&] { return AsShortint(Text); }); }
bool TCalculator::TryTextToWord(const QString &Text, std::uint16_t &Value) { return Attempt(Value, [&] { return AsWord(Text); }); }
bool TCalculator::TryTextToSmallint(const QString &Text, std::int16_t &Value) { return Attempt(Value, [&] { return AsSmallint(Text); }); }
bool TCalculator::TryTextToCardinal(const QString &Text, std::uint32_t &Value) { return Attempt(Value, [&] { return AsCardinal(Text); }); }
bool TCalculator::TryTextToNativeInt(const QString &Text, std::int64_t &Value) { return Attempt(Value, [&] { return AsNativeInt(Text); }); }
bool TCalculator::TryTextToInt64(const QString &Text, std::int64_t &Value) { return Attempt(Value, [&] { return AsInt64(Text); }); }
bool TCalculator::TryTextToSingle(const QString &Text, float &Value) { return Attempt(Value, [&] { return AsSingle(Text); }); }
bool TCalculator::TryTextToDouble(const QString &Text, double &Value) { return Attempt(Value, [&] { return AsDouble(Text); }); }
bool TCalculator::TryTextToExtended(const QString &Text, Extended &Value) { return Attempt(Value, [&] { return AsExtended(Text); }); }
bool TCalculator::TryTextToBoolean(const QString &Text, bool &Value) { return Attempt(Value, [&] { return AsBoolean(Text); }); }
bool TCalculator::TryTextToPointer(const QString &Text, std::int64_t &Value) { return Attempt(Value, [&] { return AsPointer(Text); }); }

bool TCalculator::TryTextToString(const QString &Text, QString &Value)
{
    Value.clear();
    return Attempt(Value, [&] { return AsString(Text); });
}

TValue TCalculator::TextToValueDef(const QString &Text, const TValue &Default)
{
    TValue v;
    return TryTextToValue(Text, v) ? v : Default;
}

#define MATHPARSER_DEF(Name, Type)                                         \
    Type TCalculator::TextTo##Name##Def(const QString &Text, Type Default) \
    {                                                                      \
        Type v{};                                                          \
        return TryTextTo##Name(Text, v) ? v : Default;                     \
    }
MATHPARSER_DEF(Byte, std::uint8_t)
MATHPARSER_DEF(Shortint, std::int8_t)
MATHPARSER_DEF(Word, std::uint16_t)
MATHPARSER_DEF(Smallint, std::int16_t)
MATHPARSER_DEF(Cardinal, std::uint32_t)
MATHPARSER_DEF(NativeInt, std::int64_t)
MATHPARSER_DEF(Int64, std::int64_t)
MATHPARSER_DEF(Single, float)
MATHPARSER_DEF(Double, double)
MATHPARSER_DEF(Extended, Extended)
MATHPARSER_DEF(Boolean, bool)
MATHPARSER_DEF(Pointer, std::int64_t)
#undef MATHPARSER_DEF

QString TCalculator::TextToStringDef(const QString &Text, const QString &Default)
{
    QString v;
    return TryTextToString(Text, v) ? v : Default;
}

void TCalculator::AddVariableList(TStrings &List)
{
    TStrings &lines = FParseValueList->List();
    // A batch rebuilds the line index once; a line or two go in one by one.
    const bool batch = List.Count() > 16;
    if (batch)
        lines.BeginUpdate();
    for (std::int64_t i = 0; i < List.Count(); ++i)
        lines.Add(List.Get(i));
    if (batch)
        lines.EndUpdate();
    FParseValueList->Attach();
}

void TCalculator::AddVariableList(const QStringList &Lines)
{
    TStringList list;
    for (const QString &line : Lines)
        list.Add(line);
    AddVariableList(list);
}

void TCalculator::Clear()
{
    FParseValueList->Clear();
    FParseManager->Clear();
}

bool TCalculator::Delete(const QString &AName) { return Delete(IndexOf(AName)); }

bool TCalculator::Delete(std::int64_t Index)
{
    return FParseValueList->DeleteLine(Index);
}

std::int64_t TCalculator::IndexOf(const QString &AName) { return FParseValueList->IndexOf(AName); }

void TCalculator::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw CreateError(QStringLiteral("Cannot open file \"%s\""), {FileName});
    const QString text = QString::fromUtf8(file.readAll());
    FParseValueList->Detach();
    TStrings &lines = FParseValueList->List();
    for (std::int64_t i = 0; i < lines.Count(); ++i)
        delete static_cast<TParseValueList::TItem *>(lines.GetObject(i));
    lines.SetText(text);
    FParseValueList->LinesChanged();
    FParseValueList->Attach();
}

void TCalculator::SaveToFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw CreateError(QStringLiteral("Cannot create file \"%s\""), {FileName});
    TStrings &lines = FParseValueList->List();
    QString text;
    for (std::int64_t i = 0; i < lines.Count(); ++i)
        text += lines.Get(i) + QLatin1Char('\n');
    file.write(text.toUtf8());
}

void TCalculator::SetCachesEnabled(bool Value)
{
    FParser->SetCachesEnabled(Value);
    FParseManager->SetEnabled(Value);
}

QString TCalculator::GetItemName(std::int64_t Index) const
{
    TStrings &lines = FParseValueList->List();
    return Index >= 0 && Index < lines.Count() ? lines.Names(Index) : QString();
}

QString TCalculator::ItemText(const TParseValueList::TItem *Item) const
{
    if (!Item || Item->Item.ItemType != itNumber)
        return QString();
    return ValueToText(Item->Item.Value, FParser->NumberSettings().DecimalSeparator);
}

QString TCalculator::GetItemValue(const QString &AName) { return ItemText(FParseValueList->Find(AName)); }
QString TCalculator::GetItemValueFromIndex(std::int64_t Index) const { return ItemText(FParseValueList->Item(Index)); }

void TCalculator::SetItemValue(const QString &AName, const QString &Value) { FParseValueList->AssignValue(AName, Value); }

void TCalculator::SetItemValueFromIndex(std::int64_t Index, const QString &Value)
{
    const QString name = GetItemName(Index);
    if (!name.isEmpty())
        FParseValueList->AssignValue(name, Value);
}

bool TCalculator::GetOptimizable(const QString &AName)
{
    const PFunction f = GetFunction(AName);
    if (!f)
        throw CreateError(QStringLiteral("Value with the name of \"%s\" does not exists"), {AName});
    return f->Optimizable;
}

void TCalculator::SetOptimizable(const QString &AName, bool Value)
{
    PFunction f = GetFunction(AName);
    if (!f) {
        FParseValueList->AssignValue(AName, QString());
        f = GetFunction(AName);
    }
    if (!f)
        throw CreateError(QStringLiteral("Value with the name of \"%s\" does not exists"), {AName});
    f->Optimizable = Value;
}

bool TCalculator::GetOptimizableFromIndex(std::int64_t Index)
{
    const PFunction f = GetFunctionFromIndex(Index);
    if (!f)
        throw CreateError(QStringLiteral("Value with the index of \"%d\" does not exists"), {QString::number(Index)});
    return f->Optimizable;
}

void TCalculator::SetOptimizableFromIndex(std::int64_t Index, bool Value)
{
    const PFunction f = GetFunctionFromIndex(Index);
    if (!f)
        throw CreateError(QStringLiteral("Value with the index of \"%d\" does not exists"), {QString::number(Index)});
    f->Optimizable = Value;
}

} // namespace MathParser
