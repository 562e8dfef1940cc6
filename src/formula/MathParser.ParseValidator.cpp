#include "formula/MathParser.ParseValidator.h"
#include "formula/MathParser.TextUtils.h"

#include <utility>
#include <vector>

namespace MathParser {

const QString &ReservedCharacters(TReserveType ReserveType)
{
    static const QString name = QStringLiteral("{}()[],.\"-+'; ");
    static const QString text = QStringLiteral("{}|'");
    return ReserveType == rtName ? name : text;
}

EValidatorError TValidator::CreateError(const QString &Msg) const { return CreateError(Msg, {}); }

EValidatorError TValidator::CreateError(const QString &Fmt, const QStringList &Args) const
{
    return EValidatorError(FormatText(Fmt, Args));
}

TError TValidator::Check(const QString &Text, TReserveType ReserveType) const
{
    const qsizetype len = Text.size();
    // String literals (0-based, both quotes included) are skipped in texts; a
    // doubled quote is an escaped quote and delimits nothing.
    std::vector<std::pair<qsizetype, qsizetype>> locked;
    if (ReserveType == rtText) {
        qsizetype start = -1;
        for (qsizetype p = 0; p < len; ++p) {
            if (Text.at(p) != StringDelimiter)
                continue;
            if ((p > 0 && Text.at(p - 1) == StringDelimiter) || (p + 1 < len && Text.at(p + 1) == StringDelimiter))
                continue;
            if (start < 0)
                start = p;
            else {
                locked.emplace_back(start, p);
                start = -1;
            }
        }
    }
    const QString &reserved = ReservedCharacters(ReserveType);
    for (qsizetype p = 0; p < len; ++p) {
        bool skip = false;
        for (const auto &range : locked)
            if (p >= range.first && p <= range.second) {
                skip = true;
                break;
            }
        if (skip)
            continue;
        if (reserved.contains(Text.at(p)))
            return BuildError(etReserveError, FormatText(SReserveError, {Text, QString(Text.at(p))}));
    }
    if (ReserveType == rtName && len > 0 && IsDigit(Text.at(0)))
        return BuildError(etDefinitionError, FormatText(SDefinitionError, {Text}));
    return TError();
}

const TValidator &Validator()
{
    static const TValidator validator;
    return validator;
}

} // namespace MathParser
