#include "formula/MathParser.Parser.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MathParser;

namespace {

Extended Evaluate(TParser &Parser, const QString &Text)
{
    TScript script = Compiled(Parser, Text);
    return ValueToExtended(Parser.Execute(script));
}

Extended RunOptimized(TParser &Parser, const QString &Text)
{
    TScript script = Compiled(Parser, Text);
    Parser.Optimize(script);
    return ValueToExtended(Parser.Execute(script));
}

QString CompileError(TParser &Parser, const QString &Text)
{
    TScript script;
    TError error;
    Parser.StringToScript(Text, script, error);
    return error.ErrorText;
}

std::int64_t ItemCount(const TScript &Script)
{
    std::int64_t count = 0;
    const TScriptHeader header = ReadScriptHeader(Script.data());
    for (std::int64_t p = header.HeaderSize; p < header.ScriptSize; p += ReadItemHeader(Script.data() + p).Size)
        ++count;
    return count;
}

// A parameterless function that counts its calls: shows what was evaluated.
struct TCounter
{
    int Calls = 0;
    std::int64_t Handle = -1;
    void Register(TCustomParser &Parser, const QString &Name, std::int64_t Value)
    {
        Parser.AddFunction(Name, &Handle, fkMethod, MakeFunctionMethod(TParameterlessMethod([this, Value](PFunction, PType) {
                               ++Calls;
                               return Int64ToValue(Value);
                           })),
                           false, vtUnknown, fpNormal, pcLocal);
    }
};

} // namespace

// Operator priorities and grouping; every case gives the same value optimised.
TEST(Parser, PrecedenceAndGrouping)
{
    TMathParser parser;
    for (const auto &c : PrecedenceCases) {
        EXPECT_EQ(Evaluate(parser, QString::fromLatin1(c.Text)), c.Value) << c.Text;
        EXPECT_EQ(RunOptimized(parser, QString::fromLatin1(c.Text)), c.Value) << c.Text << " optimised";
    }
}

TEST(Parser, CompileErrorMessages)
{
    TMathParser parser;
    const struct
    {
        const char *Text;
        const char *Message;
    } cases[] = {
        {"", "Empty text"},
        {"(1+2", "Bracket character expected"},
        {"1 + (\"(\")", "Bracket character expected"},
        {"1+()", "Expression expected: \"1+()\""},
        {"2 3", "Unknown element: \"2 3\""},
        {"2 * abc", "Unknown element: \"abc\""},
        {"1 + \"a\"", "\"\"a\"\" cannot be the part of math expression"},
        {"2 * -3", "Function \"*\" requires expression after itself: \"2 *\""},
        {"* 2", "Function \"*\" requires expression before itself"},
        {"2 * * 3", "Function \"*\" requires expression after itself, function \"*\" requires expression before itself: \"2 * * 3\""},
        {"True False", "Function \"True\" does not require expression after itself, function \"False\" does not require "
                       "expression before itself: \"True False\""},
        {"True 2", "Function \"True\" does not require expression after itself: \"True 2\""},
        {"Void(1)", "Function \"Void\" does not require expression after itself"},
        {"Max + 1", "Function \"Max\" requires parameters"},
        {"1 + Max", "Function \"Max\" requires parameters: \"Max\""},
        {"Max(1)", "Not enough parameters for function \"Max\""},
        {"Max(1, 2, 3)", "Too much parameters for function \"Max\""},
        {"Max(1, \"a\")", "String type is not applicable for Max function parameter with index 2"},
        {"2 Byte 3", "Unknown element: \"2 3\""},
        {"2 * Byte 3", "Cannot apply \"Byte\" type to \"3\" number in \"2 * Byte 3\" expression"},
        {"String 3", "\"3\" cannot have type of string"},
        {"a{b", "Text \"a{b\" contains reserved character: \"{\""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.Text);
        QString message = CompileError(parser, text);
        if (message.isEmpty()) {
            try {
                Evaluate(parser, text);
            } catch (const EParserError &e) {
                message = e.Message();
            }
        }
        EXPECT_EQ(S(message), c.Message) << c.Text;
    }
}

// Compiling takes time and memory in proportion to the text: long sums,
// products and bracket groups compile to their values; chains that would nest
// deeper than the depth limit, and texts over the size limit, are refused
// with EBudgetError at once (quadratic compiling would not finish here).
TEST(Parser, LongTextsCompileOrAreRefusedWithinTheBudget)
{
    TMathParser parser;
    const auto repeated = [](const char *First, const char *Next, int Count) {
        QString text = QString::fromLatin1(First);
        for (int i = 0; i < Count; ++i)
            text += QString::fromLatin1(Next);
        return text;
    };
    constexpr int Operators = 100000;
    EXPECT_EQ(Evaluate(parser, repeated("1", " + 1", Operators)), Operators + 1);
    EXPECT_EQ(Evaluate(parser, repeated("2", " * 1", Operators)), 2);
    EXPECT_EQ(Evaluate(parser, repeated("(1)", " - (1 + 1)", Operators / 2)), 1 - Operators);
    EXPECT_EQ(Evaluate(parser, repeated("Max(1, 2)", " + Max(1, 2)", Operators / 2)), 2 * (Operators / 2 + 1));
    EXPECT_EQ(Evaluate(parser, repeated("2 degree 1", " + 2 degree 1", Operators / 2)), 2 * (Operators / 2 + 1));
    EXPECT_EQ(Evaluate(parser, repeated("2", " degree 1", 50)), 2);
    EXPECT_EQ(Evaluate(parser, repeated("0", " or 1", 50)), 1);
    const auto nested = [](int Depth) -> QString {
        return QString(Depth, QLatin1Char('(')) + QStringLiteral("1") + QString(Depth, QLatin1Char(')'));
    };
    EXPECT_EQ(Evaluate(parser, nested(300)), 1);
    {
        TScript script;
        EXPECT_THROW(parser.StringToScript(nested(Operators), script), EBudgetError);
        EXPECT_THROW(parser.StringToScript(QStringLiteral("Sum") + nested(Operators), script), EBudgetError);
    }
    for (const char *chained : {" degree 1", " or 1", " = 1", " > 0"}) {
        TScript script;
        EXPECT_THROW(parser.StringToScript(repeated("1", chained, Operators), script), EBudgetError) << chained;
    }
    parser.SetTextLimit(101);
    EXPECT_EQ(Evaluate(parser, repeated("1", " + 1", 25)), 26); // 101 characters
    TScript script;
    EXPECT_THROW(parser.StringToScript(repeated("1", " + 1", 26), script), EBudgetError);
}

TEST(Parser, ScriptToTextRoundTrips)
{
    TMathParser parser;
    const struct
    {
        const char *Text;
        const char *Expected;
    } cases[] = {
        {"1 + 2", "1 + 2"},         {"1-2", "1 - 2"},         {"-1", "- 1"},
        {"- 1", "- 1"},             {"Max(1,2)", "Max (1, 2)"}, {"2*(3+4)", "2 * (3 + 4)"},
        {"Max (1, 2)", "Max (1, 2)"}, {"2 * (3 + 4)", "2 * (3 + 4)"},
    };
    for (const auto &c : cases) {
        const TScript script = Compiled(parser, QString::fromLatin1(c.Text));
        const QString text = parser.ScriptToString(script);
        EXPECT_EQ(S(text), c.Expected) << c.Text;
        // The text compiles back to the same script.
        EXPECT_EQ(Compiled(parser, text), script) << c.Text;
    }
    const TScript max = Compiled(parser, QStringLiteral("Max(1,2)"));
    EXPECT_EQ(S(parser.ScriptToString(max, QStringLiteral(" "), BracketOf(bkBracket), rmNone)), "Max [1, 2]");
    EXPECT_EQ(S(parser.ScriptToString(Compiled(parser, QStringLiteral("1+2")), rmFull)), "Byte 1 + Byte 2");
}

TEST(Parser, OptimiserFoldsConstantsButKeepsRandom)
{
    TMathParser parser;
    TScript script = Compiled(parser, QStringLiteral("2*3+4"));
    parser.Optimize(script);
    EXPECT_EQ(std::int64_t(script.size()), NumberScriptSize);
    EXPECT_EQ(ValueToInt64(parser.Execute(script)), 10);

    script = Compiled(parser, QStringLiteral("1 - 3"));
    parser.Optimize(script);
    ASSERT_EQ(std::int64_t(script.size()), NumberScriptSize);
    EXPECT_EQ(ReadItemHeader(script.data() + ScriptHeaderSize).Sign, 1);
    EXPECT_EQ(ValueToInt64(parser.Execute(script)), -2);

    // Random stays with its operand and the multiplication: never Random 20.
    script = Compiled(parser, QStringLiteral("Random 10 * 2"));
    parser.Optimize(script);
    EXPECT_EQ(S(parser.ScriptToString(script)), "Random 10 * 2");
    for (int i = 0; i < 20; ++i) {
        const std::int64_t v = ValueToInt64(parser.Execute(script));
        EXPECT_TRUE(v >= 0 && v < 20 && v % 2 == 0) << v;
    }

    TValue x = ByteToValue(7);
    ASSERT_TRUE(parser.AddVariable(QStringLiteral("x"), &x));
    script = Compiled(parser, QStringLiteral("x + 2 + 3"));
    parser.Optimize(script);
    EXPECT_EQ(ItemCount(script), 2);
    EXPECT_EQ(S(parser.ScriptToString(script)), "x + 5");
    EXPECT_EQ(ValueToInt64(parser.Execute(script)), 12);

    script = Compiled(parser, QStringLiteral("Max(1, x) + Max(1, 2)"));
    parser.Optimize(script);
    EXPECT_EQ(S(parser.ScriptToString(script)), "Max (1, x) + 2");
    x = ByteToValue(9);
    EXPECT_EQ(ValueToInt64(parser.Execute(script)), 11);

    // A typed constant item keeps the conversion its type makes in a run.
    script = Compiled(parser, QStringLiteral("Byte (2.6 + 1) + 1"));
    const Extended plain = ValueToExtended(parser.Execute(script));
    parser.Optimize(script);
    EXPECT_EQ(ValueToExtended(parser.Execute(script)), plain);
}

TEST(Parser, ShortCircuitAndOr)
{
    TMathParser parser;
    TCounter tick;
    tick.Register(parser, QStringLiteral("Tick"), 5);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and (1 / 0)")), 0);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and Tick")), 0);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("1 or Tick")), 1);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and (Tick + 1)")), 0);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and Max(Tick, 1)")), 0);
    EXPECT_EQ(tick.Calls, 0);
    // The symbol forms never skip.
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 && Tick")), 0);
    EXPECT_EQ(tick.Calls, 1);
    parser.SetBooleanMode(bmComplete);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and Tick")), 0);
    EXPECT_EQ(tick.Calls, 2);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("1 and Tick")), 1);
}

TEST(Parser, SubsequentOptionRunsSubscriptsAhead)
{
    TMathParser parser;
    TCounter tick;
    tick.Register(parser, QStringLiteral("Tick"), 3);
    parser.SetExecuteOptions(0);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("0 and (Tick)")), 0);
    EXPECT_EQ(tick.Calls, 1); // sub-scripts run before the items: no short circuit
    EXPECT_EQ(Evaluate(parser, QStringLiteral("(Tick) * (2 + 1)")), 9);
}

TEST(Parser, NoPrioritiesAppliesLeftToRight)
{
    TMathParser parser;
    parser.SetPrioritize(false);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("2 * 3 degree 2")), 36);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("1 = 1 = 1")), 0); // (1 = 1) = 1: -1 = 1
}

TEST(Parser, HandleFunctionsUseEvents)
{
    TParser parser;
    std::int64_t handle = -1;
    ASSERT_TRUE(parser.AddFunction(QStringLiteral("Answer"), &handle, fkHandle, TFunctionMethod(), false, vtUnknown,
                                   fpNormal, pcLocal));
    try {
        Evaluate(parser, QStringLiteral("Answer"));
        FAIL();
    } catch (const EParserError &e) {
        EXPECT_EQ(S(e.Message()), "Function handle error: \"Answer\"");
    }
    parser.Connect([](PFunction, PType, TValue &Result, const TValue &, const TValue &, const TParameterArray &) {
        Result = ByteToValue(42);
        return true;
    }, nullptr);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("Answer + 1")), 43);
}

TEST(Parser, TypedItemsAndReturnTypes)
{
    TMathParser parser;
    EXPECT_EQ(ValueToInt64(parser.AsValue(QStringLiteral("Byte 300"))), 44);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("Integer (2.6 + 1)")), 4);
    EXPECT_EQ(ValueToInt64(parser.AsValue(QStringLiteral("1 = 1"))), -1);
    EXPECT_EQ(S(parser.AsString(QStringLiteral("1 / 4"))), "0.25");
    parser.NumberSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(Evaluate(parser, QStringLiteral("1,5 * 2")), 3);
}

TEST(Parser, TypesWrittenInParameterListsReachTheMethod)
{
    TMathParser parser;
    std::int64_t handle = -1;
    std::vector<TParameter> received;
    ASSERT_TRUE(parser.AddFunction(QStringLiteral("Probe"), &handle, fkMethod,
                                   MakeFunctionMethod(TParameterArrayMethod([&](PFunction, PType, const TParameterArray &PA) {
                                                          received = PA;
                                                          return ByteToValue(0);
                                                      }),
                                                      3, pkValue),
                                   false, vtUnknown, fpNormal, pcLocal));
    const PType doubleType = parser.FindType(QStringLiteral("Double"));
    const PType byteType = parser.FindType(QStringLiteral("Byte"));
    ASSERT_TRUE(doubleType && byteType);
    const std::int64_t doubleHandle = doubleType - parser.TypeData().TArray.data();
    const std::int64_t byteHandle = byteType - parser.TypeData().TArray.data();

    // First and last place, after either separator; an untyped one between.
    Evaluate(parser, QStringLiteral("Probe(Double 1, 2.5; Byte 300)"));
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(received[0].THandle, doubleHandle);
    EXPECT_EQ(received[0].Value.ValueType, vtDouble);
    EXPECT_NE(received[1].THandle, doubleHandle);
    EXPECT_EQ(received[2].THandle, byteHandle);
    EXPECT_EQ(ValueToInt64(received[2].Value), 44);

    // A type name inside a literal stays text.
    Evaluate(parser, QStringLiteral("Probe(1, \"Double 2\", 3)"));
    ASSERT_EQ(received.size(), 3U);
    EXPECT_EQ(S(received[1].Text), "Double 2");

    // The name argument's check names the type written in front of it.
    try {
        Evaluate(parser, QStringLiteral("Find(Double 1)"));
        FAIL();
    } catch (const EParserError &e) {
        EXPECT_TRUE(S(e.Message()).rfind("Double type found", 0) == 0) << S(e.Message());
    }
}

// --- registry ------------------------------------------------------------------------

namespace {

class TRecorder : public TCustomAddressee
{
public:
    void Connect() override {}
    void Disconnect() override {}
    void Notify(TNotifyType NotifyType, TComponent *) override { Received.push_back(NotifyType); }
    std::vector<TNotifyType> Received;
};

} // namespace

TEST(ParserRegistry, FreshParserAndNames)
{
    TParser bare;
    // TCustomParser's own entries come first: "{", "-", "+" and eleven keywords.
    EXPECT_EQ(bare.GetFunction(13)->Name, QStringLiteral("While"));
    EXPECT_EQ(bare.GetFunction(14)->Name, QStringLiteral("*"));
    EXPECT_EQ(bare.GetType(0)->Name, QStringLiteral("String"));
    EXPECT_EQ(bare.FindFunction(QStringLiteral("Sqrt")), nullptr);

    TMathParser parser;
    std::int64_t sinCell = 0, cell = 0;
    ASSERT_TRUE(parser.AddFunction(QStringLiteral("Sine"), &sinCell, fkMethod, TFunctionMethod(), true, vtUnknown, fpNormal, pcLocal));
    EXPECT_FALSE(parser.AddFunction(QStringLiteral("sINE"), &cell, fkMethod, TFunctionMethod(), true, vtUnknown, fpNormal, pcLocal));
    EXPECT_EQ(cell, -1);
    parser.Prepare(); // look-ups now go through the hashed name list
    EXPECT_EQ(parser.FindFunction(QStringLiteral("sine")), parser.GetFunction(sinCell));
    EXPECT_EQ(parser.FindFunction(QStringLiteral("SQRT"))->Name, QStringLiteral("Sqrt"));
    EXPECT_EQ(parser.FindFunction(QStringLiteral("<="))->Name, QStringLiteral("<="));

    // A cell preset to -1 asks for the name to be validated; variables are not.
    cell = -1;
    EXPECT_THROW(parser.AddFunction(QStringLiteral("a b"), &cell, fkMethod, TFunctionMethod(), true, vtUnknown, fpNormal, pcLocal),
                 EParserError);
    std::int64_t typeCell = 0;
    try {
        parser.AddType(QStringLiteral("a b"), &typeCell, vtByte);
        FAIL();
    } catch (const EParserError &e) {
        EXPECT_EQ(S(e.Message()), "Text \"a b\" contains reserved character: \" \"");
    }
    TValue v = ByteToValue(1);
    EXPECT_TRUE(parser.AddVariable(QStringLiteral("a b"), &v));
}

TEST(ParserRegistry, DeletionShiftsHandlesAtPrepare)
{
    TParser parser;
    std::vector<std::int64_t> cells(10, 0);
    const std::int64_t first = parser.FunctionCount();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(parser.AddFunction(QStringLiteral("f%1").arg(i), &cells[size_t(i)], fkHandle, TFunctionMethod(), false,
                                       vtUnknown, fpNormal, pcLocal));
    ASSERT_TRUE(parser.DeleteFunction(first + 3));
    EXPECT_EQ(cells[4], first + 4);
    parser.Prepare();
    EXPECT_EQ(cells[4], first + 3);
    EXPECT_EQ(cells[9], first + 8);

    const std::int64_t before = parser.FunctionCount();
    EXPECT_EQ(parser.DeleteFunction(THandleArray{first + 2, first + 5, first + 8}), 3);
    EXPECT_EQ(parser.FunctionCount(), before - 3);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("f2")), nullptr);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("f6")), nullptr); // had handle first + 5 after the shift
    EXPECT_NE(parser.FindFunction(QStringLiteral("f5")), nullptr);
    EXPECT_FALSE(parser.DeleteFunction(std::int64_t(1000)));
}

TEST(ParserRegistry, ConstantsAndVariables)
{
    TParser parser;
    EXPECT_FALSE(parser.AddConstant(QStringLiteral("True"), std::uint8_t(1)));
    ASSERT_TRUE(parser.AddConstant(QStringLiteral("Answer"), std::int64_t(42)));
    EXPECT_EQ(ValueToInt64(*parser.FindConstant(QStringLiteral(" !answer "))), 42);
    EXPECT_EQ(Evaluate(parser, QStringLiteral("Answer * 2")), 84);
    EXPECT_TRUE(parser.DeleteConstant(QStringLiteral("Answer")));
    EXPECT_EQ(parser.FindConstant(QStringLiteral("Answer")), nullptr);
    EXPECT_EQ(parser.FindFunction(QStringLiteral("Answer")), nullptr);

    double host = 1.5;
    ASSERT_TRUE(parser.AddVariable(QStringLiteral("h"), host));
    EXPECT_EQ(Evaluate(parser, QStringLiteral("h * 2")), 3);
    host = 4;
    EXPECT_EQ(Evaluate(parser, QStringLiteral("h * 2")), 8);
    TValue value = ByteToValue(3);
    ASSERT_TRUE(parser.AddVariable(QStringLiteral("v"), &value));
    EXPECT_NE(parser.GetFunction(&value), nullptr);
    EXPECT_TRUE(parser.DeleteVariable(&value));
    EXPECT_EQ(parser.GetFunction(&value), nullptr);
}

TEST(ParserRegistry, NotificationsRespectUpdates)
{
    TParser parser;
    TRecorder recorder;
    parser.Connect(TFunctionEvent(), &recorder);
    std::int64_t cell = 0;
    parser.AddFunction(QStringLiteral("f"), &cell, fkHandle, TFunctionMethod(), false, vtUnknown, fpNormal, pcLocal);
    EXPECT_EQ(recorder.Received, (std::vector<TNotifyType>{ntBFA, ntAFA}));
    recorder.Received.clear();
    parser.BeginUpdate();
    parser.DeleteFunction(cell);
    parser.EndUpdate();
    EXPECT_EQ(recorder.Received, (std::vector<TNotifyType>{ntBFD, ntAFD}));
    recorder.Received.clear();
    parser.AddFunction(QStringLiteral("g"), &cell, fkHandle, TFunctionMethod(), false, vtUnknown, fpNormal, pcLocal);
    parser.DeleteFunction(cell);
    EXPECT_EQ(recorder.Received, (std::vector<TNotifyType>{ntBFA, ntAFA, ntBFD, ntAFD, ntCompile}));
}

// --- text scanning ---------------------------------------------------------------------

TEST(ParseScan, FindFunctionsLongestFirstWithLocks)
{
    TParser parser; // without the built-in Sin and Sinh
    std::int64_t sinCell = 0, sinhCell = 0;
    parser.AddFunction(QStringLiteral("Sin"), &sinCell, fkMethod, TFunctionMethod(), true, vtUnknown, fpNormal, pcLocal);
    parser.AddFunction(QStringLiteral("Sinh"), &sinhCell, fkMethod, TFunctionMethod(), true, vtUnknown, fpNormal, pcLocal);
    TFoundArray found;
    QString newText;
    THandleArray typeMap;
    FindFunctions(QStringLiteral("sinh(1)"), ltChar, parser.FunctionData(), nullptr, found, newText, typeMap);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][1], sinhCell);
    FindFunctions(QStringLiteral("\"Sin\" + 1"), ltChar, parser.FunctionData(), nullptr, found, newText, typeMap);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][0], 7);
    FindFunctions(QStringLiteral("1 (Sin 2)"), ltBracket, parser.FunctionData(), nullptr, found, newText, typeMap);
    EXPECT_TRUE(found.empty());
    // No word boundaries: "Sin" inside a longer word is found.
    FindFunctions(QStringLiteral("basing"), ltChar, parser.FunctionData(), nullptr, found, newText, typeMap);
    EXPECT_EQ(found.size(), 1u);

    // Type names need delimiters and vanish from the text.
    FindFunctions(QStringLiteral("Byte 1 + Byte 2"), ltChar, parser.FunctionData(), &parser.TypeData(), found, newText, typeMap);
    EXPECT_EQ(S(newText), "1 + 2");
    EXPECT_EQ(typeMap[0], typeMap[4]);
    EXPECT_GE(typeMap[0], 0);
}

TEST(ParseScan, BracketsAndSigns)
{
    const TBracket round = BracketOf(bkParenthesis);
    EXPECT_EQ(FindClosingBracket(QStringLiteral("(a(b)c)d"), round, 1), 7);
    EXPECT_EQ(FindClosingBracket(QStringLiteral("(a(b"), round, 1), 0);

    QString text = QStringLiteral("((1)");
    int calls = 0;
    const TError error = ScanBrackets(text, round, [&](QString &, std::int64_t, std::int64_t, void *) {
        ++calls;
        return TError();
    }, nullptr);
    EXPECT_EQ(error.ErrorType, etBracketError);
    EXPECT_EQ(calls, 0);

    // The first outermost group is handed over first, then the text is rescanned.
    text = QStringLiteral("(a(b)) + (c)");
    QStringList groups;
    ScanBrackets(text, round, [&](QString &T, std::int64_t From, std::int64_t Till, void *) {
        groups << T.mid(qsizetype(From - 1), qsizetype(Till - From + 1));
        T.replace(qsizetype(From - 1), qsizetype(Till - From + 1), QStringLiteral("R"));
        return TError();
    }, nullptr);
    EXPECT_EQ(groups, (QStringList{QStringLiteral("(a(b))"), QStringLiteral("(c)")}));
    EXPECT_EQ(S(text), "R + R");

    EXPECT_EQ(S(NormalizeSign(QStringLiteral("--5"))), "5");
    EXPECT_EQ(S(NormalizeSign(QStringLiteral("-+-x"))), "x");
    EXPECT_EQ(S(NormalizeSign(QStringLiteral("-x"))), "-x");
    EXPECT_EQ(S(Unquote(QStringLiteral(" \" ab \" "))), "ab");
    bool isParameter = false;
    EXPECT_EQ(ParseReference(QStringLiteral("{#12} rest"), isParameter), 12);
    EXPECT_TRUE(isParameter);
    EXPECT_THROW(ParseReference(QStringLiteral("{x}"), isParameter), EConvertError);
}

// The compiler's one-pass bracket replacement hands over the groups
// ScanBrackets does, in its order, and leaves the same text.
TEST(ParseScan, OnePassReplacementMatchesTheRescan)
{
    const TBracket round = BracketOf(bkParenthesis);
    for (const char *source : {"(a(b)) + (c)", "a) + (b", ")(a)(", ")(a) + (b", "(\"(\") + (1)", "\"a)\" (b) \")\"",
                               "((1)(2))", "x", "(a) \"(\" b \")\" (c)", "())(()", "(\"\"\"(\") (x)", "((a)", "f(1, (2))"}) {
        QString rescanned = QString::fromLatin1(source), replaced = rescanned;
        QStringList scanGroups, replaceGroups;
        const TError scanError = ScanBrackets(rescanned, round, [&](QString &T, std::int64_t From, std::int64_t Till, void *) {
            scanGroups << T.mid(qsizetype(From), qsizetype(Till - From - 1));
            T.replace(qsizetype(From - 1), qsizetype(Till - From + 1), QStringLiteral("{%1}").arg(scanGroups.size()));
            return TError();
        }, nullptr);
        const TError replaceError = ReplaceBrackets(replaced, round,
                                                    [&](const QString &Inner, QString &Replacement, const auto &) {
                                                        replaceGroups << Inner;
                                                        Replacement = QStringLiteral("{%1}").arg(replaceGroups.size());
                                                        return TError();
                                                    });
        EXPECT_EQ(scanError.ErrorType, replaceError.ErrorType) << source;
        EXPECT_EQ(replaceGroups, scanGroups) << source;
        EXPECT_EQ(S(replaced), S(rescanned)) << source;
    }
}

TEST(ParseScan, TextDataClassifiesElements)
{
    TMathParser parser;
    EXPECT_EQ(parser.GetTextData(QStringLiteral("(1+2)")).TextType, ttScript);
    EXPECT_EQ(parser.GetTextData(QStringLiteral("\"")).TextType, ttUnknown);
    const auto text = parser.GetTextData(QStringLiteral("\"  ab  \""));
    EXPECT_EQ(text.TextType, ttString);
    EXPECT_EQ(S(text.Text), "ab");
    EXPECT_EQ(parser.GetTextData(QStringLiteral("12")).TextType, ttNumber);
    EXPECT_EQ(parser.GetTextData(QStringLiteral("max")).TextType, ttFunction);

    EXPECT_EQ(parser.CheckFunctionBrackets(QStringLiteral("\"Void(1)\" + 1")).ErrorType, etSuccess);
    EXPECT_EQ(parser.CheckFunctionBrackets(QStringLiteral("1 + Max")).ErrorType, etSuccess);
}
