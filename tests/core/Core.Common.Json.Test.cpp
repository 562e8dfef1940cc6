#include "core/Core.Common.Json.h"
#include "core/Core.TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One member of each kind the readers meet.
const TJsonValue &Sample()
{
    static const TJsonValue value = TJsonValue::Parse(R"({
        "str": "abc", "empty": "", "num": 12.50, "int": 15, "intText": " 42 ", "float": 42.0,
        "comma": "12,5", "t": true, "f": false, "null": null, "obj": {"id": 1}, "arr": [1],
        "big": 2147483648, "neg": -3, "color": "#FF8000", "argb": "FF1E90FF", "bad": "12G", "dotNum": "2.5"
    })");
    return value;
}

} // namespace

TEST(JsonReaders, SafeJsonString)
{
    const TJsonValue &v = Sample();
    const QString def = S("def");
    const std::pair<const char *, const char *> cases[] = {
        {"missing", "def"}, {"null", "def"}, {"str", "abc"},     {"empty", ""}, {"num", "12.50"},
        {"t", "true"},      {"f", "false"},  {"obj", ""},        {"arr", ""},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(SafeJsonString(v, key, def), S(expected)) << key;
    EXPECT_EQ(SafeJsonString(nullptr, def), def);
}

TEST(JsonReaders, SafeJsonIntegerNeverLogsConversions)
{
    TTestLogCapture log;
    const TJsonValue &v = Sample();
    const std::pair<const char *, std::int32_t> cases[] = {
        {"int", 15},    {"intText", 42}, {"float", -9}, {"t", -9},   {"obj", -9},   {"empty", -9},
        {"big", -9},    {"neg", -3},     {"missing", -9}, {"null", -9}, {"num", -9},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(SafeJsonInteger(v, key, std::int32_t(-9)), expected) << key;
    EXPECT_EQ(SafeJsonInteger(v, "big", std::int64_t(-9)), 2147483648LL);
    EXPECT_EQ(SafeJsonInteger(v, "float", std::int64_t(-9)), -9);

    // Nullable: the text is not trimmed, and the default comes back as it was.
    const Nullable<std::int32_t> absent = Null;
    EXPECT_EQ(SafeJsonInteger(v, "int", absent), Nullable<std::int32_t>(15));
    EXPECT_TRUE(SafeJsonInteger(v, "intText", absent).IsEmpty());
    EXPECT_TRUE(SafeJsonInteger(v, "null", absent).IsEmpty());
    EXPECT_EQ(SafeJsonInteger(v, "missing", Nullable<std::int32_t>(7)), Nullable<std::int32_t>(7));
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(JsonReaders, SafeJsonNumber)
{
    const TJsonValue &v = Sample();
    const std::pair<const char *, double> cases[] = {
        {"num", 12.5}, {"comma", 12.5}, {"missing", -1}, {"null", -1}, {"str", -1}, {"t", -1}, {"arr", -1},
    };
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(SafeJsonNumber(v, key, -1.0), expected) << key;
    // A missing member gives the default as written with 8 decimals.
    EXPECT_EQ(SafeJsonNumber(v, "missing", 0.123456789), 0.12345679);

    const Nullable<double> absent = Null;
    EXPECT_TRUE(SafeJsonNumber(v, "null", absent).IsEmpty());
    EXPECT_TRUE(SafeJsonNumber(v, "comma", absent).IsEmpty()); // JSON notation only
    EXPECT_EQ(SafeJsonNumber(v, "dotNum", absent), Nullable<double>(2.5));
    EXPECT_EQ(SafeJsonNumber(TJsonValue::Parse("{\"z\":0}"), "z", absent), Nullable<double>(0.0));
    EXPECT_EQ(SafeJsonNumber(v, "t", Nullable<double>(4.0)), Nullable<double>(4.0));
}

// Parsed texts are read as UTF-8 views (short ones widened on the stack),
// built ones as QString: both must read alike.
TEST(JsonReaders, ParsedAndBuiltValuesReadAlike)
{
    const TJsonValue parsed = TJsonValue::Parse(R"({"int":15,"text":" 42 ","comma":"12,5","color":"#FF8000",
        "padded":"                                            7","name":"Смета","t":true,"none":null,
        "long":1.000000000000000000000000000000000000000000000001,"obj":{"id":1}})");
    const TJsonValue built = parsed; // a copy holds texts of its own
    ASSERT_EQ(built.Count(), 10);
    for (const TJsonMember &member : parsed.Members()) {
        const QString key = member.Key;
        EXPECT_EQ(SafeJsonString(parsed, key, S("d")), SafeJsonString(built, key, S("d"))) << key.toStdString();
        EXPECT_EQ(SafeJsonInteger(parsed, key, -1), SafeJsonInteger(built, key, -1)) << key.toStdString();
        EXPECT_EQ(SafeJsonNumber(parsed, key, -1.0), SafeJsonNumber(built, key, -1.0)) << key.toStdString();
        EXPECT_EQ(SafeJsonNumber(parsed, key, Nullable<double>()), SafeJsonNumber(built, key, Nullable<double>()))
            << key.toStdString();
        EXPECT_EQ(SafeJsonColor(parsed, key, 9), SafeJsonColor(built, key, 9)) << key.toStdString();
    }
    EXPECT_EQ(SafeJsonInteger(parsed, "padded", -1), 7);
    EXPECT_EQ(SafeJsonNumber(parsed, "long", 0.0), 1.0);
    EXPECT_EQ(SafeJsonNumber(parsed, "comma", 0.0), 12.5);
    EXPECT_EQ(SafeJsonString(parsed, u"name"), QStringLiteral("Смета"));
}

TEST(JsonReaders, SafeJsonBooleanAndColor)
{
    const TJsonValue &v = Sample();
    EXPECT_TRUE(SafeJsonBoolean(v, "t", false));
    EXPECT_FALSE(SafeJsonBoolean(v, "f", true));
    EXPECT_FALSE(SafeJsonBoolean(TJsonValue::Parse(R"({"s":"true"})"), "s", false));
    EXPECT_TRUE(SafeJsonBoolean(v, "null", true));

    EXPECT_EQ(SafeJsonColor(v, "color", 5), 16744448);
    EXPECT_EQ(SafeJsonColor(v, "argb", 5), std::int32_t(0xFF1E90FFu));
    EXPECT_EQ(SafeJsonColor(v, "empty", 5), 5);
    EXPECT_EQ(SafeJsonColor(v, "bad", 5), 0);
    EXPECT_EQ(SafeJsonColor(v, "int", 5), 0x15);
    EXPECT_EQ(SafeJsonColor(v, "missing", -2), -2);
    EXPECT_EQ(SafeJsonColor(TJsonValue::Parse(R"({"c":"123456789"})"), "c", 0), 0x23456789);
}

TEST(JsonReaders, NestedEntities)
{
    const TJsonValue v = TJsonValue::Parse(R"({"company":{"id":"7","title":"ООО","rate":"1,5"},"none":null,"empty":{}})");
    EXPECT_EQ(RetrieveEntityId(v.Find("company"), S("id")), 7);
    EXPECT_EQ(RetrieveEntityId(v.Find("none"), S("id")), -1);
    EXPECT_EQ(RetrieveEntityId(v.Find("missing"), S("id")), -1);
    EXPECT_EQ(RetrieveEntityTitle(v.Find("company"), S("title")), S("ООО"));
    EXPECT_EQ(RetrieveEntityTitle(v.Find("none"), S("title")), QString());
    EXPECT_EQ(RetrieveEntityNumber(v.Find("company"), S("rate")), 1.5);
    EXPECT_EQ(RetrieveEntityNumber(v.Find("empty"), S("rate")), 0);
    EXPECT_EQ(RetrieveEntityNumber(v.Find("none"), S("rate")), -1);
}

TEST(JsonWriters, MembersAndNulls)
{
    TJsonValue body;
    AddJsonString(body, S("s"), S("x"));
    AddJsonString(body, S("s"), S("ignored"), true);
    AddJsonString(body, S("e"), QString());
    AddJsonBoolean(body, S("b"), true);
    AddJsonBoolean(body, S("nb"), Nullable<bool>(Null));
    AddJsonNumber(body, S("d"), 5.0);
    AddJsonNumber(body, S("d2"), 0.1 + 0.2);
    AddJsonNumber(body, S("nd"), Nullable<double>(Null));
    AddJsonNumber(body, S("c"), TCurrency::FromScaled(50000));
    AddJsonNumber(body, S("cn"), TCurrency::FromScaled(1), true);
    AddJsonInteger(body, S("i"), 42);
    AddJsonInteger(body, S("l"), std::int64_t(1) << 40);
    AddJsonInteger(body, S("q"), qint64(-8));
    AddJsonInteger(body, S("ni"), Nullable<std::int32_t>(Null));
    AddJsonInteger(body, S("pi"), Nullable<std::int32_t>(0));
    EXPECT_EQ(body.ToJson(), QByteArray(R"({"s":"x","s":null,"e":"","b":true,"nb":null,"d":5.0,)"
                                        R"("d2":0.30000000000000004,"nd":null,"c":5.0,"cn":null,"i":42,)"
                                        R"("l":1099511627776,"q":-8,"ni":null,"pi":0})"));
}

TEST(JsonFiles, DataUrlsAndBase64)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char *name, const QByteArray &content) {
        QFile file(dir.filePath(S(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QString photo = write("photo.JPG", "abc");
    const QString pdf = write("scan.pdf", "");
    const QString bare = write("README", "x");
    const QString sheet = write("t.xlsx", "x");

    TTestLogCapture log;
    EXPECT_EQ(FileToBase64(dir.filePath(S("missing.png")), true), QString());
    EXPECT_EQ(FileToBase64(dir.path(), true), QString()); // a folder is no file
    EXPECT_EQ(FileToBase64(pdf, true), S("data:file/pdf;base64,"));
    EXPECT_EQ(FileToBase64(photo, false), S("YWJj"));
    EXPECT_TRUE(log.Lines().isEmpty());

    TJsonValue body = TJsonValue::Object();
    AddJsonFile(body, S("photo"), photo);
    AddJsonFile(body, S("bare"), bare);
    AddJsonFile(body, S("sheet"), sheet);
    AddJsonFile(body, S("none"), dir.filePath(S("missing.png")));
    EXPECT_EQ(body.Count(), 3);
    EXPECT_EQ(body["photo"].Text(), S("data:image/jpg;base64,YWJj"));
    EXPECT_EQ(body["bare"].Text(), S("data:file/;base64,eA=="));
    EXPECT_EQ(body["sheet"].Text(), S("data:file/vnd.openxmlformats-officedocument.spreadsheetml.sheet;base64,eA=="));
    EXPECT_EQ(FileMimeType(S("dir.v2/archive")), S("file/"));

    EXPECT_EQ(StringToBase64(S("Привет")), S("0J/RgNC40LLQtdGC"));
    EXPECT_EQ(Base64ToString(S("0J/RgNC40LLQtdGC")), S("Привет"));
    EXPECT_EQ(StringToBase64(QString()), QString());
    EXPECT_EQ(Base64ToString(QString()), QString());
}
