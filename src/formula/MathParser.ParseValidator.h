#pragma once
// The validator that rejects names and texts holding reserved characters.
#include "formula/MathParser.Classes.h"
#include "formula/MathParser.ParseErrors.h"

namespace MathParser {

// Delimits string literals; a doubled one inside a literal stands for one.
constexpr QChar StringDelimiter = QLatin1Char('"');

enum TReserveType : std::uint8_t { rtName, rtText };

MATHPARSER_DECLARE_EXCEPTION(EValidatorError, Exception)

// Reserved in names: "{}()[]," then the decimal separator, then the double
// quote, "-", "+", "'", ";" and the blank. In texts, outside string literals:
// "{}|'". The decimal separator of names is the engine's default ".": the
// separator a calculator may switch to is a runtime setting, and a name must
// not change its validity with it.
const QString &ReservedCharacters(TReserveType ReserveType);

class TValidator : public TObject
{
public:
    virtual EValidatorError CreateError(const QString &Msg) const;
    virtual EValidatorError CreateError(const QString &Fmt, const QStringList &Args) const;
    // The first reserved character found (outside string literals for a text),
    // else for a name a leading digit; success otherwise.
    virtual TError Check(const QString &Text, TReserveType ReserveType) const;
};

// The one shared validator.
const TValidator &Validator();

} // namespace MathParser
