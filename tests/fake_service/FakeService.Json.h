#pragma once
// JSON as the stand-in keeps it: an object is its members' raw JSON text, in
// order, so a number keeps the exact spelling it arrived with ("12.50" stays
// "12.50") and goes back out unchanged. Parsing goes through RapidJSON with
// numbers taken as text; nothing here includes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FakeObject
{
public:
    using Member = std::pair<std::string, std::string>; // key, raw JSON value

    // nullopt unless the text is one well-formed JSON object.
    static std::optional<FakeObject> Parse(std::string_view json);

    // Raw JSON of a member, nullptr when absent.
    const std::string *Find(std::string_view key) const;
    // A string member unquoted, any other scalar as its JSON text, "" when
    // absent, null or not a scalar.
    std::string Text(std::string_view key) const;
    // A member read as an integer (a number or a string of digits).
    std::optional<std::int64_t> Integer(std::string_view key) const;

    // Replaces the member's value, or appends the member.
    void Set(std::string_view key, std::string rawJson);
    bool Remove(std::string_view key);

    const std::vector<Member> &Members() const { return FMembers; }
    std::string ToJson() const;

private:
    std::vector<Member> FMembers;
};

// text as a quoted, escaped JSON string.
std::string JsonQuote(std::string_view text);
// True when text is a JSON number as written by the grammar ("007" is not).
bool IsJsonNumber(std::string_view text);
// The JSON a form value stands for: it keeps the kind of the value it
// replaces (a string stays a string); a new value is a boolean for
// "true"/"false", a number when it reads as one, otherwise a string.
std::string FormValueToJson(const std::string &value, const std::string *previousRaw);
