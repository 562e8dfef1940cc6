#include "fake_service/FakeService.Json.h"

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

namespace {

constexpr unsigned FakeJsonParseFlags = rapidjson::kParseNumbersAsStringsFlag;

// Splits a top-level object into its members, re-writing each member's value
// on its own so that the value's raw text can be stored.
class MemberSplitter : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, MemberSplitter>
{
public:
    std::vector<FakeObject::Member> Members;

    bool Null() { return Scalar([this] { return FOut.Null(); }); }
    bool Bool(bool b) { return Scalar([this, b] { return FOut.Bool(b); }); }
    bool RawNumber(const char *str, rapidjson::SizeType length, bool)
    {
        return Scalar([&] { return FOut.RawValue(str, length, rapidjson::kNumberType); });
    }
    bool String(const char *str, rapidjson::SizeType length, bool)
    {
        return Scalar([&] { return FOut.String(str, length); });
    }
    bool StartObject()
    {
        if (FDepth == 0) {
            FDepth = 1;
            return true;
        }
        BeginValue();
        ++FDepth;
        return FOut.StartObject();
    }
    bool Key(const char *str, rapidjson::SizeType length, bool)
    {
        if (FDepth == 1) {
            FKey.assign(str, length);
            return true;
        }
        return FOut.Key(str, length);
    }
    bool EndObject(rapidjson::SizeType)
    {
        if (FDepth == 1) {
            FDepth = 0;
            return true;
        }
        --FDepth;
        return FOut.EndObject() && EndValue();
    }
    bool StartArray()
    {
        if (FDepth == 0)
            return false; // only an object is accepted at the top
        BeginValue();
        ++FDepth;
        return FOut.StartArray();
    }
    bool EndArray(rapidjson::SizeType)
    {
        --FDepth;
        return FOut.EndArray() && EndValue();
    }

private:
    template <typename F> bool Scalar(F write)
    {
        if (FDepth == 0)
            return false;
        BeginValue();
        return write() && EndValue();
    }
    void BeginValue()
    {
        if (FDepth == 1) {
            FBuffer.Clear();
            FOut.Reset(FBuffer);
        }
    }
    bool EndValue()
    {
        if (FDepth == 1)
            Members.emplace_back(FKey, std::string(FBuffer.GetString(), FBuffer.GetSize()));
        return true;
    }

    int FDepth = 0;
    std::string FKey;
    rapidjson::StringBuffer FBuffer;
    rapidjson::Writer<rapidjson::StringBuffer> FOut{FBuffer};
};

} // namespace

std::optional<FakeObject> FakeObject::Parse(std::string_view json)
{
    MemberSplitter splitter;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(json.data(), json.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(stream);
    if (!reader.Parse<FakeJsonParseFlags>(input, splitter))
        return std::nullopt;
    FakeObject result;
    result.FMembers = std::move(splitter.Members);
    return result;
}

const std::string *FakeObject::Find(std::string_view key) const
{
    for (const auto &[name, value] : FMembers)
        if (name == key)
            return &value;
    return nullptr;
}

std::string FakeObject::Text(std::string_view key) const
{
    const std::string *raw = Find(key);
    if (!raw)
        return {};
    rapidjson::Document doc;
    doc.Parse<FakeJsonParseFlags>(raw->data(), raw->size());
    if (doc.HasParseError())
        return {};
    if (doc.IsString()) // numbers too: they are parsed as their text
        return std::string(doc.GetString(), doc.GetStringLength());
    if (doc.IsBool())
        return doc.GetBool() ? "true" : "false";
    return {};
}

std::optional<std::int64_t> FakeObject::Integer(std::string_view key) const
{
    const std::string text = Text(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void FakeObject::Set(std::string_view key, std::string rawJson)
{
    for (auto &[name, value] : FMembers)
        if (name == key) {
            value = std::move(rawJson);
            return;
        }
    FMembers.emplace_back(std::string(key), std::move(rawJson));
}

bool FakeObject::Remove(std::string_view key)
{
    for (auto it = FMembers.begin(); it != FMembers.end(); ++it)
        if (it->first == key) {
            FMembers.erase(it);
            return true;
        }
    return false;
}

std::string FakeObject::ToJson() const
{
    std::string out = "{";
    for (const auto &[name, value] : FMembers) {
        if (out.size() > 1)
            out += ',';
        out += JsonQuote(name);
        out += ':';
        out += value;
    }
    out += '}';
    return out;
}

std::string JsonQuote(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool IsJsonNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

std::string FormValueToJson(const std::string &value, const std::string *previousRaw)
{
    const bool isBool = value == "true" || value == "false";
    if (previousRaw && !previousRaw->empty() && *previousRaw != "null") {
        const char kind = previousRaw->front();
        if (kind == '"' || kind == '{' || kind == '[')
            return JsonQuote(value);
        if ((kind == 't' || kind == 'f') && isBool)
            return value;
        if (IsJsonNumber(*previousRaw) && IsJsonNumber(value))
            return value;
        return JsonQuote(value);
    }
    if (isBool || IsJsonNumber(value))
        return value;
    return JsonQuote(value);
}
