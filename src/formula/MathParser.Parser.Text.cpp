// A script turned back into formula text: equivalent to the script, not a
// copy of the text it was compiled from (spacing, brackets and folded
// constants differ).
#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.TextBuilder.h"
#include "formula/MathParser.ValueUtils.h"

namespace MathParser {

namespace {

struct TDecompileData
{
    TTextBuilder Text;
    TTextBuilder ItemText;
    QString Delimiter;
    PFunction AFunction = nullptr;
    bool Parameter = false;
    TBracket ParameterBracket;
    TRetrieveMode TypeMode = rmNone;

    void Append(const QString &T)
    {
        if (ItemText.Size() > 0)
            ItemText.Append(Delimiter);
        ItemText.Append(T);
    }
};

} // namespace

QString TParser::ScriptToString(const TScript &Script, TRetrieveMode TypeMode)
{
    return ScriptToString(Script, QStringLiteral(" "), FBracket, TypeMode);
}

QString TParser::ScriptToString(const TScript &Script, const QString &Delimiter, TRetrieveMode TypeMode)
{
    return ScriptToString(Script, Delimiter, FBracket, TypeMode);
}

QString TParser::ScriptToString(const TScript &Script, const QString &Delimiter, const TBracket &ABracket,
                                TRetrieveMode TypeMode)
{
    if (std::int64_t(Script.size()) < ScriptHeaderSize || ReadScriptHeader(Script.data()).ScriptSize > std::int64_t(Script.size()))
        throw ParserError(SScriptError);
    return DoScriptToString(Script.data(), Delimiter, false, ABracket, TypeMode);
}

QString TParser::ScriptToString(TRetrieveMode TypeMode) { return ScriptToString(FScript, TypeMode); }

QString TParser::DoScriptToString(const std::uint8_t *Script, const QString &Delimiter, bool Parameter,
                                  const TBracket &ABracket, TRetrieveMode TypeMode)
{
    TDecompileData data;
    data.Delimiter = Delimiter;
    data.Parameter = Parameter;
    data.ParameterBracket = ABracket;
    data.TypeMode = TypeMode;
    WalkScript(
        Script, ReadScriptHeader(Script).ScriptSize,
        [this](const std::uint8_t *&Position, const std::uint8_t *, const std::uint8_t *ItemHeader, const std::uint8_t *,
               void *Data) { return ItemToString(Position, ItemHeader, Data); },
        &data);
    return data.Text.Text();
}

bool TParser::ItemToString(const std::uint8_t *&Position, const std::uint8_t *ItemHeader, void *Data)
{
    auto &data = *static_cast<TDecompileData *>(Data);
    const std::int64_t code = EntryCode(Position);
    if (code != icFunction)
        data.AFunction = nullptr;
    switch (code) {
    case icNumber: {
        const TValue number = EntryValue(Position);
        QString text = ValueToText(number, FNumberSettings.DecimalSeparator);
        if (!data.Parameter && IsNegative(number))
            text = EncloseInBracket(text, FBracket);
        data.Append(text);
        break;
    }
    case icFunction: {
        const PFunction f = GetFunction(EntryHandle(Position));
        if (!f)
            throw ParserError(SScriptError);
        data.AFunction = f;
        data.Append(f->Name);
        break;
    }
    case icString:
        data.Append(QString(StringDelimiter));
        data.ItemText.Append(EntryString(Position));
        data.ItemText.Append(QString(StringDelimiter));
        break;
    case icScript: {
        const QString s = DoScriptToString(EntryScript(Position), data.Delimiter, false, data.ParameterBracket, data.TypeMode);
        data.Append(data.Parameter ? s : EncloseInBracket(s, FBracket));
        break;
    }
    case icParameter: {
        const QString s = DoScriptToString(EntryScript(Position), data.Delimiter, true, data.ParameterBracket, data.TypeMode);
        data.Append(EncloseInBracket(s, data.ParameterBracket));
        break;
    }
    default:
        throw ParserError(SScriptError);
    }
    Position += EntrySize(Position);

    const TItemHeader header = ReadItemHeader(ItemHeader);
    if (Position != ItemHeader + header.Size)
        return true;
    if (data.TypeMode == rmFull || (data.TypeMode == rmUser && header.UserType.Active))
        if (PType type = GetType(header.UserType.Handle))
            data.ItemText.Insert(type->Name + QLatin1Char(' '), 0);
    if (!data.Parameter && header.Sign == 1)
        data.ItemText.Insert(QStringLiteral("- "), 0);
    if (data.Text.Size() > 0) {
        if (data.Parameter)
            data.ItemText.Insert(QStringLiteral(", "), 0);
        else if (header.Sign == 0)
            data.ItemText.Insert(QStringLiteral("+ "), 0);
    }
    const QString item = data.ItemText.Text();
    if (data.Parameter)
        data.Text.Append(item);
    else if (!item.isEmpty()) {
        if (data.Text.Size() > 0)
            data.Text.Append(data.Delimiter);
        data.Text.Append(item);
    }
    data.ItemText.Clear();
    return true;
}

} // namespace MathParser
