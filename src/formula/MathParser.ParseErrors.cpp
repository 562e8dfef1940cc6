#include "formula/MathParser.ParseErrors.h"
#include "formula/MathParser.TextUtils.h"

namespace MathParser {

QString ErrorMessage(TErrorType ErrorType)
{
    switch (ErrorType) {
    case etAMutualExcessError: return SAMutualExcessError;
    case etBMutualExcessError: return SBMutualExcessError;
    case etBracketError: return SBracketError;
    case etEmptyTextError: return SEmptyTextError;
    case etFunctionHandleError: return SFunctionHandleError;
    case etFunctionExpectError: return SFunctionExpectError;
    case etElementError: return SElementError;
    case etLTextExcessError: return SLTextExcessError;
    case etLTextExpectError: return SLTextExpectError;
    case etDefinitionError: return SDefinitionError;
    case etAParameterExcessError: return SAParameterExcessError;
    case etAParameterExpectError: return SAParameterExpectError;
    case etReserveError: return SReserveError;
    case etRTextExcessError: return SRTextExcessError;
    case etRTextExpectError: return SRTextExpectError;
    case etScriptError: return SScriptError;
    case etStringError: return SStringError;
    case etStringTypeError: return SStringTypeError;
    case etNumberTypeError: return SNumberTypeError;
    case etFunctionTypeError: return SFunctionTypeError;
    case etScriptTypeError: return SScriptTypeError;
    case etTextError: return STextError;
    case etSizeError: return SSizeError;
    default: return QString();
    }
}

TError BuildError(TErrorType ErrorType, const QString &ErrorText) { return TError{ErrorType, ErrorText}; }

EParserError ParserError(const QString &Msg) { return EParserError(Msg); }

EParserError ParserError(const QString &Fmt, const QStringList &Args) { return EParserError(FormatText(Fmt, Args)); }

QString ErrorWithExcerpt(const QString &Excerpt, const QString &Fmt, const QStringList &Args)
{
    return FormatText(QStringLiteral("%s: \"%s\""), {FormatText(Fmt, Args), Excerpt});
}

} // namespace MathParser
