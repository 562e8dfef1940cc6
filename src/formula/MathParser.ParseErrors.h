#pragma once
// The outcome of every engine check, the message of each kind of error, and
// the engine's parse exception. Checks return a TError and leave raising to
// the caller.
#include "formula/MathParser.Classes.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace MathParser {

enum TErrorType : std::uint8_t {
    etSuccess,
    etUnknown,
    etAMutualExcessError,
    etBMutualExcessError,
    etBracketError,
    etEmptyTextError,
    etFunctionHandleError,
    etFunctionExpectError,
    etElementError,
    etRExcessError,
    etLTextExcessError,
    etLTextExpectError,
    etDefinitionError,
    etAParameterExcessError,
    etBParameterExcessError,
    etAParameterExpectError,
    etBParameterExpectError,
    etReserveError,
    etRTextExcessError,
    etRTextExpectError,
    etScriptError,
    etStringError,
    etStringTypeError,
    etNumberTypeError,
    etFunctionTypeError,
    etScriptTypeError,
    etTextError,
    etSizeError,
};
constexpr int ErrorTypeCount = etSizeError + 1;

// The message format of each kind (empty where the kind makes no record).
QString ErrorMessage(TErrorType ErrorType);

// The messages, for the checks that build them.
inline const QString SAMutualExcessError = QStringLiteral(
    "Function \"%s\" requires expression after itself, function \"%s\" requires expression before itself");
inline const QString SBMutualExcessError = QStringLiteral(
    "Function \"%s\" does not require expression after itself, function \"%s\" does not require expression before itself");
inline const QString SBracketError = QStringLiteral("Bracket character expected");
inline const QString SEmptyTextError = QStringLiteral("Empty text");
inline const QString SFunctionHandleError = QStringLiteral("Function handle error: \"%s\"");
inline const QString SFunctionExpectError = QStringLiteral("Function expected: \"%s\"");
inline const QString SElementError = QStringLiteral("Unknown element: \"%s\"");
inline const QString SLTextExcessError = QStringLiteral("Function \"%s\" does not require expression before itself");
inline const QString SLTextExpectError = QStringLiteral("Function \"%s\" requires expression before itself");
inline const QString SDefinitionError = QStringLiteral("\"%s\" cannot start with a number");
inline const QString SAParameterExcessError = QStringLiteral("Function \"%s\" does not require parameters");
inline const QString SAParameterExpectError = QStringLiteral("Function \"%s\" requires parameters");
inline const QString SReserveError = QStringLiteral("Text \"%s\" contains reserved character: \"%s\"");
inline const QString SRTextExcessError = QStringLiteral("Function \"%s\" does not require expression after itself");
inline const QString SRTextExpectError = QStringLiteral("Function \"%s\" requires expression after itself");
inline const QString SScriptError = QStringLiteral("Script error");
inline const QString SStringError = QStringLiteral("\"%s\" cannot be the part of math expression");
inline const QString SStringTypeError = QStringLiteral("\"%s\" cannot have type of string");
inline const QString SNumberTypeError = QStringLiteral("Cannot apply \"%s\" type to \"%s\" number in \"%s\" expression");
inline const QString SFunctionTypeError = QStringLiteral("Cannot apply \"%s\" type to \"%s\" function in \"%s\" expression");
inline const QString SScriptTypeError = QStringLiteral("Cannot apply \"%s\" type to \"%s\" script in \"%s\" expression");
inline const QString STextError = QStringLiteral("Expression expected: \"%s\"");
inline const QString SSizeError = QStringLiteral("Incomplete expression");

// A zero record (etSuccess, empty text) means success.
struct TError
{
    TErrorType ErrorType = etSuccess;
    QString ErrorText;
};

// The engine's parse exception: its message is exactly the text given.
MATHPARSER_DECLARE_EXCEPTION(EParserError, Exception)
// An evaluation that ran out of its step budget or nesting depth; never
// swallowed by the formula's own exception guard.
MATHPARSER_DECLARE_EXCEPTION(EBudgetError, EParserError)

TError BuildError(TErrorType ErrorType, const QString &ErrorText);
// The message is taken as it is: a percent sign from a formula stays.
EParserError ParserError(const QString &Msg);
EParserError ParserError(const QString &Fmt, const QStringList &Args);
// Fmt formatted with Args, then ": \"" Excerpt "\"".
QString ErrorWithExcerpt(const QString &Excerpt, const QString &Fmt, const QStringList &Args);

} // namespace MathParser
