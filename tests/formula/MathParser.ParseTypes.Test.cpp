#include "formula/MathParser.FlexibleList.h"
#include "formula/MathParser.ParseTypes.h"
#include "formula/MathParser.ParseUtils.h"
#include "formula/MathParser.ValueUtils.h"
#include "formula/MathParser.VariableUtils.h"

#include <gtest/gtest.h>

using namespace MathParser;

namespace {

// Scripts built by hand the way the compiler lays them out.
TScript NumberScript(const TValue &Value)
{
    TScript s;
    BeginScript(s);
    const std::int64_t item = BeginItem(s, false);
    WriteNumber(s, Value);
    EndItem(s, item);
    EndScript(s);
    return s;
}

// 2 - 1: two items, the second subtracted.
TScript TwoMinusOne()
{
    TScript s;
    BeginScript(s);
    std::int64_t item = BeginItem(s, false);
    WriteNumber(s, ByteToValue(2));
    EndItem(s, item);
    item = BeginItem(s, true);
    WriteNumber(s, ByteToValue(1));
    EndItem(s, item);
    EndScript(s);
    return s;
}

// f(2) + (g) where f's parameter list and the bracketed g are nested scripts.
TScript WithNested(std::int64_t F, std::int64_t G)
{
    TScript s;
    BeginScript(s);
    std::int64_t item = BeginItem(s, false);
    WriteFunction(s, F);
    WriteScript(s, NumberScript(ByteToValue(2)), true, &item);
    EndItem(s, item);
    item = BeginItem(s, false);
    TScript inner;
    BeginScript(inner);
    const std::int64_t innerItem = BeginItem(inner, false);
    WriteFunction(inner, G);
    EndItem(inner, innerItem);
    EndScript(inner);
    WriteScript(s, inner, false, &item);
    EndItem(s, item);
    EndScript(s);
    return s;
}

} // namespace

TEST(ScriptFormat, LayoutIsPinned)
{
    static_assert(sizeof(TValue) == 32);
    static_assert(sizeof(TScriptHeader) == 64);
    static_assert(sizeof(TItemHeader) == 32);
    static_assert(sizeof(TUserType) == 16);
    static_assert(sizeof(TScriptItem) == 72);
    static_assert(offsetof(TItemHeader, Sign) == 8 && offsetof(TUserType, Handle) == 8);

    const TScript one = NumberScript(ByteToValue(1));
    const TScriptHeader h = ReadScriptHeader(one.data());
    EXPECT_EQ(h.ScriptSize, 136);
    EXPECT_EQ(h.ScriptCount, 0);
    EXPECT_EQ(h.HeaderSize, 64);
    EXPECT_EQ(ReadItemHeader(one.data() + 64).Size, 72);
    EXPECT_EQ(EntryCode(one.data() + 96), icNumber);
    EXPECT_EQ(ReadAt<TValue>(one.data() + 104).Unsigned8, 1); // the constant's value
    EXPECT_TRUE(IsNumberScript(&one, stScript));
    EXPECT_TRUE(IsNumberScript(one.data() + 64, stScriptItem));

    const TScript twoMinusOne = TwoMinusOne();
    const TItemHeader second = ReadItemHeader(twoMinusOne.data() + 64 + 72);
    EXPECT_EQ(second.Sign, 1);
    EXPECT_EQ(EntryValue(twoMinusOne.data() + 64 + 72 + 32).Unsigned8, 1);

    TScript text;
    WriteString(text, QStringLiteral("abc"));
    EXPECT_EQ(text.size(), 22U);
    EXPECT_EQ(EntryStringSize(text.data()), 6);
    EXPECT_EQ(EntryString(text.data()), QStringLiteral("abc"));
    EXPECT_EQ(EntrySize(text.data()), 22);
    TScript copy;
    WriteStringData(copy, text.data() + 16, 6);
    EXPECT_EQ(copy, text);
}

TEST(ScriptFormat, OffsetTableFollowsNestedScripts)
{
    const TScript s = WithNested(5, 7);
    const TScriptHeader h = ReadScriptHeader(s.data());
    // Only the bracketed script is listed; the parameter list is not.
    EXPECT_EQ(h.ScriptCount, 1);
    EXPECT_EQ(h.HeaderSize, 72);
    EXPECT_EQ(h.ScriptSize, std::int64_t(s.size()));
    const std::int64_t nested = ReadAt<std::int64_t>(s.data() + 64);
    EXPECT_EQ(EntryCode(s.data() + nested - 8), icScript);
    EXPECT_EQ(ReadScriptHeader(s.data() + nested).HeaderSize, 64);

    // Rebuilding the table from the bare items gives the same script.
    const TScript rebuilt = AssembleScript(s.data() + h.HeaderSize, h.ScriptSize - h.HeaderSize);
    EXPECT_EQ(rebuilt, s);

    EXPECT_EQ(ParseHelper().GetFunctionArray(s), (THandleArray{5, 7}));
    const std::uint8_t *numberInParameters = ParseHelper().FindItem(s, icNumber, 0);
    ASSERT_NE(numberInParameters, nullptr);
    EXPECT_EQ(EntryValue(numberInParameters).Unsigned8, 2);
    EXPECT_EQ(ParseHelper().FindItem(s, icFunction, 1), s.data() + nested + 64 + 32); // g, after skipping f
    EXPECT_EQ(ParseHelper().FindItem(s, icString, 0), nullptr);
}

TEST(ScriptFormat, CorruptedScriptRaisesScriptError)
{
    TScript bad = NumberScript(ByteToValue(1));
    WriteAt<std::int64_t>(bad.data() + 96, 9); // unknown entry code
    try {
        ParseHelper().GetFunctionArray(bad);
        FAIL();
    } catch (const EParserError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Script error"));
    }
    TScript truncated = NumberScript(ByteToValue(1));
    truncated.resize(100);
    EXPECT_THROW(ParseHelper().GetFunctionArray(truncated), EParserError);
    TScript oversized = WithNested(1, 2);
    WriteAt<std::int64_t>(oversized.data() + 72, 1 << 20); // an item larger than the script
    EXPECT_THROW(ParseHelper().GetFunctionArray(oversized), EParserError);
    TScript badNested = WithNested(1, 2);
    const std::int64_t nested = ReadAt<std::int64_t>(badNested.data() + 64);
    WriteAt<std::int64_t>(badNested.data() + nested + 32, 1 << 20); // nested ScriptSize
    EXPECT_THROW(ParseHelper().GetFunctionArray(badNested), EParserError);
    EXPECT_THROW(AssembleScript(bad.data() + 64, 72), EParserError);
}

TEST(ScriptHelpers, NumbersAndRegistryData)
{
    TTypeData types;
    std::int64_t intHandle = -1, dblHandle = -1;
    AppendType(types, MakeType(QStringLiteral("Integer"), &intHandle, vtInteger));
    AppendType(types, MakeType(QStringLiteral("Double"), &dblHandle, vtDouble));
    EXPECT_TRUE(PrepareTypeData(types));
    EXPECT_FALSE(PrepareTypeData(types));
    EXPECT_EQ(dblHandle, 1);
    PType longest = nullptr;
    ASSERT_TRUE(GetOrderedType(types, 0, longest));
    EXPECT_EQ(longest->Name, QStringLiteral("Integer"));
    EXPECT_EQ(types.NameList->List().IndexOf(QStringLiteral("DOUBLE")), 1);

    const TScript negative = NumberToScript(types, 0, DoubleToValue(-2.5), true, stScript);
    EXPECT_TRUE(IsNumberScript(&negative, stScript));
    TUserType userType;
    const TValue back = ReadNumber(negative.data(), stScript, userType);
    EXPECT_EQ(back.Float64, -2.5);
    EXPECT_TRUE(userType.Active);
    EXPECT_EQ(userType.Handle, 1);
    TNumber sum;
    AddNumber(sum, negative.data(), stScript);
    AddNumber(sum, NumberToScript(types, 0, ByteToValue(4), false, stScriptItem).data(), stScriptItem);
    EXPECT_TRUE(sum.Alive);
    EXPECT_EQ(ValueToExtended(sum.Value), 1.5L);
    EXPECT_FALSE(IsNumberScript(static_cast<const TScript *>(nullptr), stScript));
    EXPECT_FALSE(IsNumberScript(&negative, stScriptItem));

    TFunctionData functions;
    std::int64_t a = -1, b = -1;
    AppendFunction(functions, MakeFunction(QStringLiteral("Sin"), &a, vtExtended, fkMethod, TFunctionMethod(), true, TPriority()));
    AppendFunction(functions, MakeFunction(QStringLiteral("Rnd"), &b, vtExtended, fkMethod, TFunctionMethod(), false, TPriority()));
    PrepareFunctionData(functions);
    EXPECT_EQ(b, 1);
    TScript calls;
    BeginScript(calls);
    const std::int64_t item = BeginItem(calls, false);
    WriteFunction(calls, 0);
    WriteFunction(calls, 0);
    EndItem(calls, item);
    EndScript(calls);
    EXPECT_EQ(ParseHelper().GetFunctionArray(calls), (THandleArray{0, 0}));
    EXPECT_TRUE(ParseHelper().Optimizable(calls, functions.FArray));
    EXPECT_TRUE(ParseHelper().Optimizable(NumberScript(ByteToValue(1)), functions.FArray));
    TScript random;
    BeginScript(random);
    const std::int64_t randomItem = BeginItem(random, false);
    WriteFunction(random, 0);
    WriteFunction(random, 1);
    EndItem(random, randomItem);
    EndScript(random);
    EXPECT_FALSE(ParseHelper().Optimizable(random, functions.FArray));

    THandleArray handles{2, 9, 5};
    SortHandlesDescending(handles);
    EXPECT_EQ(handles, (THandleArray{9, 5, 2}));

    QString name;
    UniqueName(name);
    EXPECT_EQ(name.size(), 33);
    EXPECT_TRUE(name.startsWith(QLatin1Char('$')));
    EXPECT_EQ(MakeTString(QString(3000, QLatin1Char('n'))).size(), 2047);
}

TEST(ScriptHelpers, VariableEntriesFollowTheirOwnHandle)
{
    TValue value = ByteToValue(3);
    std::int64_t cell = 0;
    TFunction f = MakeFunction(QStringLiteral("v"), &cell, vtUnknown, fkMethod,
                               MakeFunctionMethod(MakeFunctionVariable(&value)), false, TPriority());
    EXPECT_TRUE(ReanchorVariable(f));
    EXPECT_EQ(f.Handle, &f.Method.Variable.Handle);
    f.Method.Variable.Handle = 4;
    std::int64_t mine = 0;
    EXPECT_TRUE(DetachVariable(f, &mine));
    EXPECT_EQ(mine, 4);
    EXPECT_EQ(f.Kind, fkHandle);
    EXPECT_FALSE(DetachVariable(f, &mine));
    mine = 6;
    EXPECT_TRUE(AttachVariable(f, &value));
    EXPECT_EQ(f.Method.Variable.Handle, 6);
    EXPECT_EQ(f.Kind, fkMethod);
    EXPECT_EQ(f.Method.MethodType, mtVariable);
}
