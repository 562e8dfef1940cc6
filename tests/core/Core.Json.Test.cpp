#include "core/Core.Json.h"
#include "core/Core.Exceptions.h"
#include "core/Core.ValueType.h"

#include <gtest/gtest.h>

namespace {
TJsonValue ParseOk(const char *json)
{
    QString error;
    TJsonValue value = TJsonValue::Parse(QByteArray(json), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return value;
}
} // namespace

TEST(JsonDom, ParsesKindsKeepingLiteralsAndOrder)
{
    const TJsonValue v = ParseOk(
        R"({"z":1,"a":"Проект \"A\"\n","n":null,"t":true,"f":false,"price":12.50,"e":-1.5E+3,"arr":[1,[2],{}],"z":2})");
    ASSERT_TRUE(v.IsObject());
    ASSERT_EQ(v.Count(), 9);
    QStringList keys;
    for (const TJsonMember &m : v.Members())
        keys << m.Key;
    EXPECT_EQ(keys.join(u','), QStringLiteral("z,a,n,t,f,price,e,arr,z"));
    EXPECT_EQ(v[u"a"].Text(), QStringLiteral("Проект \"A\"\n"));
    EXPECT_TRUE(v["n"].IsNull());
    EXPECT_TRUE(v[QStringLiteral("t")].BooleanValue());
    EXPECT_TRUE(v["f"].IsBoolean());
    EXPECT_EQ(v["price"].Text(), QStringLiteral("12.50"));
    EXPECT_TRUE(v["price"].IsNumber());
    EXPECT_EQ(v["e"].Text(), QStringLiteral("-1.5E+3"));
    EXPECT_EQ(v["z"].Text(), QStringLiteral("1")); // first of duplicate names
    EXPECT_EQ(v.Find("missing"), nullptr);
    EXPECT_TRUE(v["missing"].IsNull());
    EXPECT_EQ(v.Find(QStringView(u"Проект")), nullptr);

    const TJsonValue &arr = v["arr"];
    ASSERT_EQ(arr.Count(), 3);
    EXPECT_EQ(arr.At(1).At(0).Text(), QStringLiteral("2"));
    EXPECT_TRUE(arr.At(2).IsObject());
    EXPECT_TRUE(arr.At(3).IsNull());
    EXPECT_TRUE(v["a"].Items().empty());
}

TEST(JsonDom, NonAsciiKeysAreFoundWithAnyViewKind)
{
    const TJsonValue v = ParseOk(R"({"имя":"x","id":5})");
    EXPECT_EQ(v["имя"].Text(), QStringLiteral("x"));
    EXPECT_EQ(v[u"имя"].Text(), QStringLiteral("x"));
    EXPECT_EQ(v[QLatin1StringView("id")].Text(), QStringLiteral("5"));
}

TEST(JsonDom, ParseErrorsGiveNullAndAText)
{
    const char *bad[] = {"", "{", "[1,]", "{\"a\":01}", "{\"a\":1} x", "\"\xff\"", "{'a':1}", "[NaN]", "[1.]"};
    for (const char *json : bad) {
        QString error;
        const TJsonValue v = TJsonValue::Parse(QByteArray(json), &error);
        EXPECT_TRUE(v.IsNull()) << json;
        EXPECT_FALSE(error.isEmpty()) << json;
    }
    QString error;
    // A null view, as a file that could not be read gives (the sanitizers' case).
    EXPECT_TRUE(TJsonValue::Parse(QByteArrayView(), &error).IsNull());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(TJsonValue::Parse("{\"a\":1", &error).IsNull());
    EXPECT_TRUE(error.contains(QStringLiteral("offset 6"))) << error.toStdString();

    // Deep nesting is refused instead of exhausting the stack.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_TRUE(TJsonValue::Parse(deep, &error).IsNull());
    EXPECT_TRUE(error.contains(QStringLiteral("deeper"))) << error.toStdString();
    const QByteArray fine = QByteArray(TJsonValue::MaxDepth, '[') + QByteArray(TJsonValue::MaxDepth, ']');
    EXPECT_TRUE(TJsonValue::Parse(fine, &error).IsArray());

    EXPECT_TRUE(TJsonValue::Parse("\xEF\xBB\xBF{\"a\":1}", &error).IsObject());
    EXPECT_TRUE(ParseOk("42").IsNumber());
}

TEST(JsonDom, BuildsAndSerialisesRoundTrip)
{
    TJsonValue body = TJsonValue::Object();
    body.Add(QStringLiteral("title"), TJsonValue::String(QStringLiteral("Смета \"1\"\t\\/")));
    body.Add(QStringLiteral("amount"), TJsonValue::Double(5));
    body.Add(QStringLiteral("share"), TJsonValue::Double(0.1));
    body.Add(QStringLiteral("big"), TJsonValue::Double(1e300));
    body.Add(QStringLiteral("sum"), TJsonValue::Currency(TCurrency::FromScaled(125000)));
    body.Add(QStringLiteral("id"), TJsonValue::Integer(-7));
    body.Add(QStringLiteral("ok"), TJsonValue::Boolean(false));
    body.Add(QStringLiteral("none"), TJsonValue());
    TJsonValue &list = body.Add(QStringLiteral("ids"), TJsonValue::Array());
    list.Append(TJsonValue::Number(QStringLiteral("12.50")));
    list.Append(TJsonValue::Object());

    const QByteArray json = body.ToJson();
    EXPECT_EQ(json, QByteArray(R"({"title":"Смета \"1\"\t\\/","amount":5.0,"share":0.1,"big":1E300,"sum":12.5,)"
                               R"("id":-7,"ok":false,"none":null,"ids":[12.50,{}]})"));
    EXPECT_EQ(TJsonValue::Parse(json), body);

    EXPECT_THROW(TJsonValue::Number(QStringLiteral("12,5")), EConvertError);
    EXPECT_THROW(TJsonValue::Double(std::numeric_limits<double>::infinity()), EConvertError);
}

TEST(JsonDom, ValueSemanticsAndEditing)
{
    TJsonValue a = ParseOk(R"({"x":[1,2],"y":"s"})");
    TJsonValue copy = a;
    a.Find("x")->Append(TJsonValue::Integer(3));
    EXPECT_EQ(copy["x"].Count(), 2);
    EXPECT_EQ(a["x"].Count(), 3);

    TJsonValue moved = std::move(a);
    EXPECT_TRUE(a.IsNull()); // NOLINT(bugprone-use-after-move): a moved-from value is null
    EXPECT_EQ(moved["y"].Text(), QStringLiteral("s"));

    // Assigning a part of a value to the value itself.
    moved = moved["x"];
    EXPECT_EQ(moved.ToJson(), QByteArray("[1,2,3]"));
    TJsonValue holder = ParseOk(R"({"inner":{"k":1}})");
    holder = std::move(*holder.Find("inner"));
    EXPECT_EQ(holder.ToJson(), QByteArray(R"({"k":1})"));

    holder.Set(QStringLiteral("k"), TJsonValue::String(QStringLiteral("v")));
    holder.Set(QStringLiteral("m"), TJsonValue::Integer(2));
    holder.Add(QStringLiteral("k"), TJsonValue::Integer(3));
    EXPECT_EQ(holder.ToJson(), QByteArray(R"({"k":"v","m":2,"k":3})"));
    EXPECT_EQ(holder.Remove("k"), 2);
    EXPECT_EQ(holder.ToJson(), QByteArray(R"({"m":2})"));

    TJsonValue fresh; // a null becomes a container on first use
    fresh.Append(TJsonValue::Boolean(true));
    EXPECT_EQ(fresh.ToJson(), QByteArray("[true]"));
}

TEST(JsonDom, NamesAreFoundInParsedAndBuiltObjectsWithEveryViewKind)
{
    const TJsonValue parsed = ParseOk(R"({"id":1,"имя":2,"é":3,"ID":4,"id":5})");
    const TJsonValue built = parsed; // a copy holds names of its own
    const QString wideName = QStringLiteral("имя");
    const QString upperName = QStringLiteral("ID");
    const struct
    {
        QAnyStringView Key;
        const char *Expected; // the literal found, or nullptr
    } cases[] = {
        {u"id", "1"},           {"id", "1"},         {QLatin1StringView("id"), "1"}, {upperName, "4"},
        {u"имя", "2"},          {"имя", "2"},        {wideName, "2"},                {QLatin1StringView("\xe9"), "3"},
        {u"é", "3"},            {"é", "3"},          {u"i", nullptr},                {"Id", nullptr},
        {u"ид", nullptr},       {QLatin1StringView("idx"), nullptr},                 {"", nullptr},
    };
    for (const TJsonValue *object : {&parsed, &built})
        for (const auto &c : cases) {
            const TJsonValue *found = object->Find(c.Key);
            const std::string key = c.Key.toString().toStdString();
            if (!c.Expected) {
                EXPECT_EQ(found, nullptr) << key;
                continue;
            }
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found->Text(), QLatin1StringView(c.Expected)) << key;
        }
}

TEST(JsonDom, PartsTakenOutOfAParsedValueOutliveIt)
{
    QString key, text, literal;
    TJsonValue copied, moved;
    {
        const TJsonValue v = ParseOk(R"({"имя":"Смета \"1\"","n":12.50,"list":[{"a":"x"},[true]]})");
        key = v.Members()[0].Key;
        text = v[u"имя"].Text();
        literal = v["n"].Text();
        copied = v["list"];
        TJsonValue reparsed = ParseOk(R"({"list":["y"]})");
        moved = std::move(*reparsed.Find("list"));
        EXPECT_TRUE(reparsed["list"].IsNull()); // a moved-from value is null
    }
    EXPECT_EQ(key, QStringLiteral("имя"));
    EXPECT_EQ(text, QStringLiteral("Смета \"1\""));
    EXPECT_EQ(literal, QStringLiteral("12.50"));
    EXPECT_EQ(copied.ToJson(), QByteArray(R"([{"a":"x"},[true]])"));
    EXPECT_EQ(moved.ToJson(), QByteArray(R"(["y"])"));
}

TEST(JsonDom, EditingAParsedValueInPlace)
{
    TJsonValue v = ParseOk(R"({"a":[1,"s",null],"b":{"c":true},"d":"keep"})");
    v.Find("a")->Items()[1] = TJsonValue::String(QStringLiteral("edited"));
    v.Find("a")->Items()[2] = ParseOk(R"({"parsed":[2]})");
    *v.Find("b") = TJsonValue::Integer(7);
    v.Find("a")->Append(TJsonValue::Boolean(false));
    EXPECT_EQ(v.ToJson(), QByteArray(R"({"a":[1,"edited",{"parsed":[2]},false],"b":7,"d":"keep"})"));

    // Names are edited through Members(), which takes the object out of the reply.
    TJsonValue names = ParseOk(R"({"x":1,"y":{"z":2}})");
    names.Members()[0].Key = TJsonKey(QStringLiteral("renamed"));
    names.Find("y")->Set(QStringLiteral("z"), TJsonValue::String(QStringLiteral("two")));
    EXPECT_EQ(names.ToJson(), QByteArray(R"({"renamed":1,"y":{"z":"two"}})"));
    EXPECT_EQ(names, ParseOk(R"({"renamed":1,"y":{"z":"two"}})"));
}
