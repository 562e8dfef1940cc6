#include "formula/MathParser.ParseErrors.h"
#include "formula/MathParser.ParseValidator.h"

#include <gtest/gtest.h>

using namespace MathParser;

TEST(ParseValidator, NamesAndTexts)
{
    struct Case
    {
        QString Text;
        TReserveType Type;
        TErrorType Error;
        QString Message;
    };
    const Case cases[] = {
        {QString(), rtName, etSuccess, QString()},
        {QStringLiteral("x2"), rtName, etSuccess, QString()},
        {QStringLiteral("a b"), rtName, etReserveError, QStringLiteral("Text \"a b\" contains reserved character: \" \"")},
        {QStringLiteral("2x"), rtName, etDefinitionError, QStringLiteral("\"2x\" cannot start with a number")},
        {QStringLiteral("2 x"), rtName, etReserveError, QStringLiteral("Text \"2 x\" contains reserved character: \" \"")},
        {QStringLiteral("1.5"), rtName, etReserveError, QStringLiteral("Text \"1.5\" contains reserved character: \".\"")},
        {QStringLiteral("it's"), rtName, etReserveError, QStringLiteral("Text \"it's\" contains reserved character: \"'\"")},
        {QStringLiteral("a;b"), rtName, etReserveError, QStringLiteral("Text \"a;b\" contains reserved character: \";\"")},
        {QStringLiteral("Сумма_1"), rtName, etSuccess, QString()},
        {QStringLiteral("a{b"), rtText, etReserveError, QStringLiteral("Text \"a{b\" contains reserved character: \"{\"")},
        {QStringLiteral("\"a{b\""), rtText, etSuccess, QString()},
        {QStringLiteral("\"a\"\"{b\""), rtText, etSuccess, QString()},
        {QStringLiteral("\"a{b"), rtText, etReserveError, QStringLiteral("Text \"\"a{b\" contains reserved character: \"{\"")},
        {QStringLiteral("x'y"), rtText, etReserveError, QStringLiteral("Text \"x'y\" contains reserved character: \"'\"")},
        {QStringLiteral("2 + a b"), rtText, etSuccess, QString()},
        {QStringLiteral("a|b"), rtText, etReserveError, QStringLiteral("Text \"a|b\" contains reserved character: \"|\"")},
    };
    for (const Case &c : cases) {
        const TError e = Validator().Check(c.Text, c.Type);
        EXPECT_EQ(e.ErrorType, c.Error) << c.Text.toStdString();
        EXPECT_EQ(e.ErrorText, c.Message) << c.Text.toStdString();
    }
}

TEST(ParseErrors, MessagesAndExcerpts)
{
    EXPECT_EQ(ErrorWithExcerpt(QStringLiteral("sin"), SAParameterExpectError, {QStringLiteral("sin")}),
              QStringLiteral("Function \"sin\" requires parameters: \"sin\""));
    EXPECT_EQ(ErrorWithExcerpt(QStringLiteral("2 +"), SAMutualExcessError, {QStringLiteral("+"), QStringLiteral("*")}),
              QStringLiteral("Function \"+\" requires expression after itself, function \"*\" requires expression before "
                             "itself: \"2 +\""));
    // A message taken from a formula is not read as a format.
    EXPECT_EQ(ParserError(QStringLiteral("50% off %s")).Message(), QStringLiteral("50% off %s"));
    EXPECT_EQ(ParserError(SElementError, {QStringLiteral("q")}).Message(), QStringLiteral("Unknown element: \"q\""));
    EXPECT_EQ(ParserError(SScriptError).ClassName(), QStringLiteral("EParserError"));
    EXPECT_EQ(ErrorMessage(etSizeError), QStringLiteral("Incomplete expression"));
    EXPECT_EQ(ErrorMessage(etRExcessError), QString());
    const TError error = BuildError(etEmptyTextError, SEmptyTextError);
    EXPECT_EQ(error.ErrorType, etEmptyTextError);
    EXPECT_EQ(TError().ErrorType, etSuccess);
    EXPECT_EQ(Validator().CreateError(SDefinitionError, {QStringLiteral("9a")}).Message(),
              QStringLiteral("\"9a\" cannot start with a number"));
}
