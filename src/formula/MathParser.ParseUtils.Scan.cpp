#include "formula/MathParser.ParseUtils.Scan.h"
#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.TextUtils.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include <algorithm>

namespace MathParser {

namespace {

QChar At(const QString &Text, std::int64_t Position) { return Text.at(qsizetype(Position - 1)); }

// Name equals the text at Position, ASCII case ignored.
bool NameAt(const QString &Text, std::int64_t Position, const QString &Name)
{
    const std::int64_t len = Name.size();
    if (len == 0 || Position - 1 + len > Text.size())
        return false;
    for (std::int64_t i = 0; i < len; ++i)
        if (UpperCaseAscii(Text.at(qsizetype(Position - 1 + i))) != UpperCaseAscii(Name.at(qsizetype(i))))
            return false;
    return true;
}

bool Bounded(const QString &Text, std::int64_t Position, std::int64_t Length)
{
    const bool before = Position == 1 || IsDelimiterChar(At(Text, Position - 1));
    const bool after = Position + Length > Text.size() || IsDelimiterChar(At(Text, Position + Length));
    return before && after;
}

void LockRange(TLockMask &Mask, std::int64_t From, std::int64_t Till)
{
    for (std::int64_t p = From + 1; p <= Till && p <= std::int64_t(Mask.size()); ++p)
        Mask[size_t(p - 1)] = 1;
}

} // namespace

TBracket BracketOf(TBracketKind Kind)
{
    static const QString pairs = QStringLiteral("()[]{}");
    return TBracket{pairs.at(2 * Kind), pairs.at(2 * Kind + 1)};
}

const TBracket &DefaultBracket()
{
    static const TBracket bracket = BracketOf(bkParenthesis);
    return bracket;
}

bool IsBlankChar(QChar C)
{
    const char16_t c = C.unicode();
    return c == 10 || c == 13 || c == 32 || c == 160;
}

bool IsDelimiterChar(QChar C)
{
    static const QString delimiters = QStringLiteral("\"'()+-[]{}");
    return IsBlankChar(C) || delimiters.contains(C);
}

TLockMask BuildLocks(const QString &Text, TLockType LockType)
{
    const std::int64_t len = Text.size();
    TLockMask mask(size_t(len), 0);
    if (LockType == ltChar) {
        std::int64_t from = 0;
        for (std::int64_t p = 1; p <= len; ++p) {
            if (At(Text, p) != StringDelimiter)
                continue;
            if ((p > 1 && At(Text, p - 1) == StringDelimiter) || (p < len && At(Text, p + 1) == StringDelimiter))
                continue;
            if (from == 0)
                from = p;
            else {
                LockRange(mask, from, p);
                from = 0;
            }
        }
        return mask;
    }
    const TBracket &bracket = DefaultBracket();
    for (std::int64_t p = 1; p < len; ++p) {
        if (At(Text, p) != bracket[btLeft])
            continue;
        const std::int64_t till = FindClosingBracket(Text, bracket, p);
        if (till > 0) {
            LockRange(mask, p, till);
            p = till - 1; // resumes at the closing bracket
        }
    }
    return mask;
}

bool IsLocked(const TLockMask &Mask, std::int64_t Position)
{
    return Position < 1 || Position > std::int64_t(Mask.size()) || Mask[size_t(Position - 1)] == 1;
}

std::int64_t FindClosingBracket(const QString &Text, const TBracket &Bracket, std::int64_t From)
{
    std::int64_t open = 0, close = 0;
    for (std::int64_t p = std::max<std::int64_t>(From, 1); p <= Text.size(); ++p) {
        const QChar c = At(Text, p);
        if (c == Bracket[btLeft])
            ++open;
        else if (c == Bracket[btRight])
            ++close;
        if (open > 0 && open == close)
            return p;
    }
    return 0;
}

bool IsBracketed(const QString &Text, const TBracket &Bracket)
{
    return Text.size() >= 2 && Text.front() == Bracket[btLeft] && Text.back() == Bracket[btRight];
}

bool IsQuoted(const QString &Text) { return Text.size() >= 2 && Text.front() == StringDelimiter && Text.back() == StringDelimiter; }

QString Unquote(const QString &Text)
{
    QString s = TrimControl(Text);
    qsizetype begin = 0, end = s.size();
    while (begin < end && s.at(begin) == StringDelimiter)
        ++begin;
    while (end > begin && s.at(end - 1) == StringDelimiter)
        --end;
    return TrimControl(s.mid(begin, end - begin));
}

QString EncloseInBracket(const QString &Text, const TBracket &Bracket) { return Bracket[btLeft] + Text + Bracket[btRight]; }

TError ScanBrackets(QString &Text, const TBracket &Bracket, const TBracketMethod &Callback, void *Data)
{
    if (!Callback)
        return TError();
    if (Text.count(Bracket[btLeft]) != Text.count(Bracket[btRight]))
        return BuildError(etBracketError, SBracketError);
    bool again = true;
    while (again) {
        again = false;
        const TLockMask locks = BuildLocks(Text, ltChar);
        std::int64_t minimum = 0, maximum = 0, open = 0, close = 0;
        for (std::int64_t p = 1; p <= Text.size(); ++p) {
            if (!IsLocked(locks, p)) {
                const QChar c = At(Text, p);
                if (c == Bracket[btLeft]) {
                    ++open;
                    if (minimum == 0)
                        minimum = p;
                } else if (c == Bracket[btRight]) {
                    ++close;
                    maximum = p;
                }
            }
            if (open > 0 && open == close && minimum < maximum) {
                const TError error = Callback(Text, minimum, maximum, Data);
                if (error.ErrorType != etSuccess)
                    return error;
                again = true;
                break;
            }
        }
    }
    return TError();
}

TError ReplaceBrackets(QString &Text, const TBracket &Bracket, const TBracketReplacer &Replace)
{
    if (Text.count(Bracket[btLeft]) != Text.count(Bracket[btRight]))
        return BuildError(etBracketError, SBracketError);
    // A replacement holds no bracket and no delimiter, so the text before a
    // group and the literals after it scan as they did: the scan goes on after
    // the group in the state it had before the group's first bracket.
    const TLockMask locks = BuildLocks(Text, ltChar);
    QString result;
    std::int64_t minimum = 0, maximum = 0, open = 0, close = 0;
    std::int64_t closeBefore = 0, maximumBefore = 0; // close and maximum when minimum was set
    std::int64_t copied = 0;                         // characters of Text already in result
    for (std::int64_t p = 1; p <= Text.size(); ++p) {
        if (!IsLocked(locks, p)) {
            const QChar c = At(Text, p);
            if (c == Bracket[btLeft]) {
                ++open;
                if (minimum == 0) {
                    minimum = p;
                    closeBefore = close;
                    maximumBefore = maximum;
                }
            } else if (c == Bracket[btRight]) {
                ++close;
                maximum = p;
            }
        }
        if (open > 0 && open == close && minimum < maximum) {
            QString replacement;
            const auto current = [&]() -> QString {
                QString text = result;
                text += QStringView(Text).mid(qsizetype(copied));
                return text;
            };
            const TError error =
                Replace(Text.mid(qsizetype(minimum), qsizetype(maximum - minimum - 1)), replacement, current);
            if (error.ErrorType != etSuccess)
                return error;
            result += QStringView(Text).mid(qsizetype(copied), qsizetype(minimum - 1 - copied));
            result += replacement;
            copied = maximum;
            open = 0;
            close = closeBefore;
            maximum = maximumBefore;
            minimum = 0;
        }
    }
    if (copied > 0) {
        result += QStringView(Text).mid(qsizetype(copied));
        Text = result;
    }
    return TError();
}

std::int64_t BracketDepth(const QString &Text, const TBracket &Bracket)
{
    const TLockMask locks = BuildLocks(Text, ltChar);
    std::int64_t depth = 0, deepest = 0;
    for (std::int64_t p = 1; p <= Text.size(); ++p) {
        if (IsLocked(locks, p))
            continue;
        const QChar c = At(Text, p);
        if (c == Bracket[btLeft])
            deepest = std::max(deepest, ++depth);
        else if (c == Bracket[btRight] && depth > 0)
            --depth;
    }
    return deepest;
}

void ReplaceParameterBrackets(QString &Text, TFunctionData &FunctionData, const TBracket &FromBracket,
                              const TBracket &ToBracket)
{
    TFoundArray found;
    QString newText;
    THandleArray typeMap;
    FindFunctions(Text, ltChar, FunctionData, nullptr, found, newText, typeMap);
    for (const TDoubleHandle &f : found) {
        if (f[1] < 0 || f[1] >= std::int64_t(FunctionData.FArray.size()))
            continue;
        const TFunction &func = FunctionData.FArray[size_t(f[1])];
        if (func.Method.Parameter.Count <= 0)
            continue;
        std::int64_t p = f[0] + func.Name.size();
        while (p <= Text.size() && IsBlankChar(At(Text, p)))
            ++p;
        if (p > Text.size() || At(Text, p) != FromBracket[btLeft])
            continue;
        const std::int64_t till = FindClosingBracket(Text, FromBracket, p);
        if (till == 0)
            continue;
        Text[qsizetype(p - 1)] = ToBracket[btLeft];
        Text[qsizetype(till - 1)] = ToBracket[btRight];
    }
}

std::int64_t ParseReference(const QString &Text, bool &IsParameter)
{
    QString s = Text.mid(Text.indexOf(QLatin1Char('{')) + 1);
    IsParameter = s.startsWith(QLatin1Char('#'));
    if (IsParameter)
        s.remove(0, 1);
    const qsizetype close = s.indexOf(QLatin1Char('}'));
    if (close >= 0)
        s.truncate(close);
    std::int64_t n = 0;
    if (!TryTextToInt64(s, n))
        throw EConvertError(FormatText(QStringLiteral("'%s' is not a valid integer value"), {s}));
    return n;
}

std::int64_t ReadReferenceIndex(QString &Piece, bool &IsParameter)
{
    IsParameter = Piece.startsWith(QLatin1Char('#'));
    if (IsParameter)
        Piece.remove(0, 1);
    const qsizetype close = Piece.indexOf(QLatin1Char('}'));
    const QString digits = close >= 0 ? Piece.left(close) : Piece;
    std::int64_t n = 0;
    if (!TryTextToInt64(digits, n))
        throw EConvertError(FormatText(QStringLiteral("'%s' is not a valid integer value"), {digits}));
    Piece.remove(0, close >= 0 ? close + 1 : Piece.size());
    return n;
}

bool ReadSign(const QString &Text, std::int64_t &Pos, bool &Negative)
{
    while (Pos <= Text.size() && IsBlankChar(At(Text, Pos)))
        ++Pos;
    if (Pos > Text.size())
        return false;
    const QChar c = At(Text, Pos);
    if (c != QLatin1Char('-') && c != QLatin1Char('+'))
        return false;
    Negative = c == QLatin1Char('-');
    return true;
}

bool ReadSigns(const QString &Text, std::int64_t &Pos)
{
    bool result = false, negative = false;
    std::int64_t p = Pos;
    while (ReadSign(Text, p, negative)) {
        if (negative)
            result = !result;
        Pos = ++p;
    }
    return result;
}

QString NormalizeSign(const QString &Text)
{
    std::int64_t pos = 1;
    const bool negative = ReadSigns(Text, pos);
    const QString rest = Text.mid(qsizetype(pos - 1));
    return negative ? QStringLiteral("-") + rest : rest;
}

bool StripSeparators(QString &Text)
{
    bool removed = false;
    while (!Text.isEmpty() && (Text.front() == QLatin1Char(',') || Text.front() == QLatin1Char(';'))) {
        Text.remove(0, 1);
        removed = true;
    }
    return removed;
}

bool FindFunctions(const QString &Text, TLockType LockType, TFunctionData &FunctionData, TTypeData *TypeData,
                   TFoundArray &Found, QString &NewText, THandleArray &TypeMap, const TFunctionFlagMethod &Filter)
{
    Found.clear();
    TypeMap.clear();
    // A filter is a closure without a stable identity: such scans are not cached.
    auto *cache = Filter ? nullptr : dynamic_cast<TFunctionFlagCache *>(FunctionData.FlagCache);
    QString key;
    if (cache) {
        key = QStringLiteral("(0x%1)(0x%2)(0x0)(%3)")
                  .arg(quintptr(&FunctionData), 0, 16)
                  .arg(quintptr(TypeData), 0, 16)
                  .arg(Text);
        if (cache->Find(key, Found, NewText, TypeMap))
            return !Found.empty();
    }
    PrepareFunctionData(FunctionData);

    NewText = Text;
    if (TypeData) {
        PrepareTypeData(*TypeData);
        const TLockMask locks = BuildLocks(Text, LockType);
        QString built;
        std::vector<std::pair<std::int64_t, std::int64_t>> marks; // (index in built, type handle)
        std::int64_t pieceStart = 1;
        const auto appendPiece = [&](std::int64_t From, std::int64_t Till) {
            const QString piece = TrimControl(Text.mid(qsizetype(From - 1), qsizetype(Till - From + 1)));
            if (piece.isEmpty())
                return;
            if (!built.isEmpty())
                built += QLatin1Char(' ');
            built += piece;
        };
        for (std::int64_t p = 1; p <= Text.size(); ++p) {
            if (IsLocked(locks, p) || IsBlankChar(At(Text, p)))
                continue;
            for (std::int64_t o = 0; o < std::int64_t(TypeData->TOrder.size()); ++o) {
                PType type = nullptr;
                if (!GetOrderedType(*TypeData, o, type))
                    continue;
                const std::int64_t len = type->Name.size();
                if (!NameAt(Text, p, type->Name) || !Bounded(Text, p, len))
                    continue;
                appendPiece(pieceStart, p - 1);
                marks.emplace_back(built.isEmpty() ? 0 : built.size() + 1, TypeData->TOrder[size_t(o)]);
                pieceStart = p + len;
                p = pieceStart - 1;
                break;
            }
        }
        if (!marks.empty()) {
            appendPiece(pieceStart, Text.size());
            NewText = built;
            TypeMap.assign(size_t(NewText.size()) + 1, -1);
            for (const auto &m : marks)
                if (m.first < std::int64_t(TypeMap.size()))
                    TypeMap[size_t(m.first)] = m.second;
        }
    }

    const TLockMask locks = BuildLocks(NewText, LockType);
    for (std::int64_t p = 1; p <= NewText.size(); ++p) {
        if (IsLocked(locks, p) || IsBlankChar(At(NewText, p)))
            continue;
        const auto bucket = FunctionData.FFirstChar.constFind(UpperCaseAscii(At(NewText, p)).unicode());
        if (bucket == FunctionData.FFirstChar.constEnd())
            continue;
        for (const std::int64_t index : *bucket) {
            PFunction func = &FunctionData.FArray[size_t(index)];
            if (!NameAt(NewText, p, func->Name))
                continue;
            const std::int64_t handle = func->Handle ? index : -1;
            if (!Filter || handle < 0 || Filter(func))
                AppendFound(Found, p, handle);
            p += func->Name.size() - 1;
            break;
        }
    }
    if (cache)
        cache->Add(key, Found, NewText, TypeMap);
    return !Found.empty();
}

bool SplitAtFunctions(const QString &Text, TFunctionData &FunctionData, TTypeData *TypeData, TTextItemArray1 &Items,
                      std::int64_t Handle, TLockType LockType)
{
    Items.clear();
    auto *cache = dynamic_cast<TFunctionItemCache *>(FunctionData.ItemCache);
    if (cache && cache->Find(Text, Handle, LockType, Items))
        return !Items.empty();

    TFoundArray found;
    QString newText;
    THandleArray typeMap;
    FindFunctions(Text, LockType, FunctionData, TypeData, found, newText, typeMap);
    const auto typeAt = [&](std::int64_t Position) {
        const std::int64_t i = Position - 1;
        return i >= 0 && i < std::int64_t(typeMap.size()) ? typeMap[size_t(i)] : std::int64_t(-1);
    };
    const std::int64_t count = std::int64_t(found.size());
    for (std::int64_t k = 0; k <= count; ++k) {
        const std::int64_t from = k == 0 ? 1 : found[size_t(k - 1)][0];
        const std::int64_t till = k < count ? found[size_t(k)][0] - 1 : newText.size();
        const std::int64_t handle = k == 0 ? -1 : found[size_t(k - 1)][1];
        const QString raw = newText.mid(qsizetype(from - 1), qsizetype(till - from + 1));
        const QString piece = TrimControl(raw);
        if (piece.isEmpty())
            continue;
        if (Handle < 0 || handle < 0 || handle == Handle) {
            std::int64_t type = typeAt(from);
            if (type < 0 && Handle < 0 && k > 0) {
                // A parameter kept whole with its separator: its type is
                // written after the separator.
                std::int64_t p = from;
                for (const TFunction &func : FunctionData.FArray)
                    if (NameAt(newText, from, func.Name)) {
                        p += func.Name.size();
                        break;
                    }
                while (p <= till && IsBlankChar(At(newText, p)))
                    ++p;
                type = typeAt(p);
            }
            AppendTextItem(Items, MakeTextItem(piece, handle, type));
            continue;
        }
        const qsizetype nameLength = FunctionData.FArray[size_t(handle)].Name.size();
        AppendTextItem(Items, MakeTextItem(raw.left(nameLength), handle, typeAt(from)));
        std::int64_t restFrom = from + nameLength;
        while (restFrom <= till && IsBlankChar(At(newText, restFrom)))
            ++restFrom;
        const QString rest = TrimControl(newText.mid(qsizetype(restFrom - 1), qsizetype(till - restFrom + 1)));
        if (!rest.isEmpty())
            AppendTextItem(Items, MakeTextItem(rest, -1, typeAt(restFrom)));
    }
    if (Items.empty() && !TrimControl(newText).isEmpty())
        AppendTextItem(Items, MakeTextItem(newText, -1, typeAt(1)));
    if (cache)
        cache->Add(Text, Handle, LockType, Items);
    return !Items.empty();
}

namespace {

bool IsOperatorChar(QChar C)
{
    static const QString operators = QStringLiteral("()[]{},;*/=<>&|^~!%");
    return operators.contains(C);
}

template <class TVisit>
void VisitNumbers(std::uint8_t *Script, std::int64_t Length, TVisit &&Visit)
{
    if (Length < ScriptHeaderSize)
        RaiseScriptError();
    const TScriptHeader header = ReadScriptHeader(Script);
    if (header.ScriptSize > Length || header.HeaderSize < ScriptHeaderSize || header.HeaderSize > header.ScriptSize)
        RaiseScriptError();
    std::uint8_t *p = Script + header.HeaderSize;
    std::uint8_t *const end = Script + header.ScriptSize;
    while (p < end) {
        const TItemHeader item = ReadItemHeader(p);
        if (item.Size < ItemHeaderSize || p + item.Size > end)
            RaiseScriptError();
        std::uint8_t *q = p + ItemHeaderSize;
        std::uint8_t *const itemEnd = p + item.Size;
        while (q < itemEnd) {
            const std::int64_t size = EntrySize(q);
            if (size <= 0 || q + size > itemEnd)
                RaiseScriptError();
            const std::int64_t code = EntryCode(q);
            if (code == icNumber)
                Visit(q);
            else if (code == icScript || code == icParameter)
                VisitNumbers(q + CodeSize, size - CodeSize, Visit);
            q += size;
        }
        p = itemEnd;
    }
}

} // namespace

QString ExtractNumbers(TFunctionData &FunctionData, const QString &Text, const QString &Placeholder,
                       std::vector<TValue> &Values, QChar DecimalSeparator)
{
    Values.clear();
    TFoundArray found;
    QString newText;
    THandleArray typeMap;
    FindFunctions(Text, ltChar, FunctionData, nullptr, found, newText, typeMap);
    const std::int64_t length = Text.size();
    std::vector<std::uint8_t> covered(size_t(length), 0);
    for (const TDoubleHandle &f : found)
        if (f[1] >= 0 && f[1] < std::int64_t(FunctionData.FArray.size()))
            for (std::int64_t k = 0; k < FunctionData.FArray[size_t(f[1])].Name.size() && f[0] - 1 + k < length; ++k)
                covered[size_t(f[0] - 1 + k)] = 1;
    const TLockMask locks = BuildLocks(Text, ltChar);
    const auto at = [&](std::int64_t i) { return Text.at(qsizetype(i)); };
    QString result;
    QChar previous, beforePrevious; // the last two characters copied, blanks skipped
    const auto isSign = [](QChar C) { return C == QLatin1Char('+') || C == QLatin1Char('-'); };
    const auto copied = [&](QChar C) {
        beforePrevious = previous;
        previous = C;
    };
    // After an operand a sign is the binary operator, and the compiler keeps
    // the number after it apart; elsewhere it may fold the sign into it.
    const auto numberMayStart = [&]() {
        if (previous.isNull() || IsOperatorChar(previous))
            return true;
        return isSign(previous) && !beforePrevious.isNull() && !IsOperatorChar(beforePrevious) && !isSign(beforePrevious);
    };
    for (std::int64_t i = 0; i < length;) {
        const QChar c = at(i);
        const bool literalText = IsLocked(locks, i + 1) || c == StringDelimiter;
        if (!literalText && IsBlankChar(c)) {
            ++i;
            continue;
        }
        if (!literalText && IsDigit(c) && !covered[size_t(i)] && numberMayStart()) {
            std::int64_t j = i;
            while (j < length && IsDigit(at(j)))
                ++j;
            if (j + 1 < length && at(j) == DecimalSeparator && IsDigit(at(j + 1))) {
                j += 1;
                while (j < length && IsDigit(at(j)))
                    ++j;
            }
            if (j + 1 < length && (at(j) == QLatin1Char('e') || at(j) == QLatin1Char('E')) && IsDigit(at(j + 1))) {
                j += 1;
                while (j < length && IsDigit(at(j)))
                    ++j;
            }
            bool standalone = j >= length || IsBlankChar(at(j)) || IsOperatorChar(at(j)) || at(j) == QLatin1Char('+') ||
                              at(j) == QLatin1Char('-');
            for (std::int64_t k = i; standalone && k < j; ++k)
                standalone = !covered[size_t(k)];
            TValue value;
            const QString literal = Text.mid(qsizetype(i), qsizetype(j - i));
            if (standalone && TryTextToValue(literal, value, DecimalSeparator)) {
                result += Placeholder;
                Values.push_back(value);
                copied(at(j - 1));
                i = j;
                continue;
            }
            // Not a literal: copy the whole run so that no part of it is taken later.
            while (j < length && !IsBlankChar(at(j)) && !IsOperatorChar(at(j)) && at(j) != QLatin1Char('+') &&
                   at(j) != QLatin1Char('-') && at(j) != StringDelimiter)
                ++j;
            result += Text.mid(qsizetype(i), qsizetype(j - i));
            copied(at(j - 1));
            i = j;
            continue;
        }
        result += c;
        copied(c);
        ++i;
    }
    return result.isEmpty() ? QStringLiteral("0") : result;
}

std::vector<TValue> ScriptNumbers(const TScript &Script)
{
    std::vector<TValue> values;
    TScript copy = Script;
    VisitNumbers(copy.data(), std::int64_t(copy.size()), [&](std::uint8_t *Entry) { values.push_back(EntryValue(Entry)); });
    return values;
}

bool InjectNumbers(TScript &Script, const std::vector<TValue> &Values)
{
    std::vector<std::uint8_t *> entries;
    VisitNumbers(Script.data(), std::int64_t(Script.size()), [&](std::uint8_t *Entry) { entries.push_back(Entry); });
    if (entries.size() != Values.size())
        return false;
    for (size_t i = 0; i < entries.size(); ++i)
        WriteAt(entries[i] + CodeSize, Values[i]);
    return true;
}

void UnquoteArgument(QString &Text, const QString &Name, const TBracket &Bracket)
{
    const std::int64_t name = FindText(Text, Name, true);
    if (name == 0)
        return;
    const qsizetype open = Text.indexOf(Bracket[btLeft], qsizetype(name - 1 + Name.size()));
    if (open < 0)
        return;
    const qsizetype quote = Text.indexOf(StringDelimiter, open);
    if (quote < 0 || quote + 1 >= Text.size() || Text.at(quote + 1) != StringDelimiter)
        return;
    const std::int64_t close = FindClosingBracket(Text, Bracket, open + 1);
    if (close == 0)
        return;
    const qsizetype last = Text.lastIndexOf(StringDelimiter, qsizetype(close - 1));
    if (last <= quote + 1 || last >= Text.size() - 1)
        return;
    Text.remove(last, 1);
    Text.remove(quote, 1);
}

} // namespace MathParser

namespace MathParser {

namespace {

bool IsNameChar(QChar C) { return C.isLetterOrNumber() || C == QLatin1Char('_'); }

bool NameBounded(const QString &Text, std::int64_t Position, std::int64_t Length)
{
    const bool before = Position == 1 || !IsNameChar(At(Text, Position - 1));
    const bool after = Position + Length > Text.size() || !IsNameChar(At(Text, Position + Length));
    return before && after;
}

std::int64_t SkipBlanks(const QString &Text, std::int64_t Position)
{
    while (Position <= Text.size() && IsBlankChar(At(Text, Position)))
        ++Position;
    return Position;
}

// The bracket closing the one at Open, string literals skipped; 0 when none.
std::int64_t ClosingOutsideLiterals(const QString &Text, const TLockMask &Locks, const TBracket &Bracket, std::int64_t Open)
{
    std::int64_t depth = 0;
    for (std::int64_t p = Open; p <= Text.size(); ++p) {
        if (IsLocked(Locks, p) || At(Text, p) == StringDelimiter)
            continue;
        if (At(Text, p) == Bracket[btLeft])
            ++depth;
        else if (At(Text, p) == Bracket[btRight] && --depth == 0)
            return p;
    }
    return 0;
}

} // namespace

QString BindLoopVariables(const QString &Text, const QString &LoopName, const QString &ReaderName,
                          const TBracket &Bracket, const std::function<bool(const QString &)> &Unknown)
{
    QString text = Text;
    if (LoopName.isEmpty())
        return text;
    TLockMask locks = BuildLocks(text, ltChar);
    for (std::int64_t p = 1; p <= text.size(); ++p) {
        if (IsLocked(locks, p) || !NameAt(text, p, LoopName) || !NameBounded(text, p, LoopName.size()))
            continue;
        const std::int64_t open = SkipBlanks(text, p + LoopName.size());
        if (open > text.size() || At(text, open) != Bracket[btLeft])
            continue;
        const std::int64_t close = ClosingOutsideLiterals(text, locks, Bracket, open);
        const std::int64_t quote = SkipBlanks(text, open + 1);
        if (close == 0 || quote >= close || At(text, quote) != StringDelimiter)
            continue;
        const qsizetype endQuote = text.indexOf(StringDelimiter, qsizetype(quote));
        if (endQuote < 0 || endQuote + 1 >= close)
            continue;
        const QString name = text.mid(qsizetype(quote), endQuote - qsizetype(quote));
        const std::int64_t separator = SkipBlanks(text, endQuote + 2);
        if (separator >= close || (At(text, separator) != QLatin1Char(',') && At(text, separator) != QLatin1Char(';')))
            continue;
        if (name.isEmpty() || !std::all_of(name.cbegin(), name.cend(), IsNameChar) || !Unknown(name))
            continue;
        const QString reader = ReaderName + Bracket[btLeft] + StringDelimiter + name + StringDelimiter + Bracket[btRight];
        QString arguments;
        std::int64_t copied = separator + 1;
        for (std::int64_t q = separator + 1; q < close; ++q) {
            if (IsLocked(locks, q) || !NameAt(text, q, name) || !NameBounded(text, q, name.size()))
                continue;
            arguments += text.mid(qsizetype(copied - 1), qsizetype(q - copied)) + reader;
            q += name.size() - 1;
            copied = q + 1;
        }
        if (copied == separator + 1)
            continue;
        arguments += text.mid(qsizetype(copied - 1), qsizetype(close - copied));
        text = text.left(qsizetype(separator)) + arguments + text.mid(qsizetype(close - 1));
        locks = BuildLocks(text, ltChar);
    }
    return text;
}

} // namespace MathParser
