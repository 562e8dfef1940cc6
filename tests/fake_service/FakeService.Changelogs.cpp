#include "fake_service/FakeService.Changelogs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char FakeChangelogsPath[] = "/changelogs";

bool IsFakeChangelogListed(const FakeObject &record, const FakeRequest &request)
{
    const std::string version = request.Param("filter_version");
    if (!version.empty() && record.Text("version").find(version) == std::string::npos)
        return false;
    const std::string day = record.Text("released_at").substr(0, 10);
    const std::string begin = request.Param("filter_begin_date");
    const std::string end = request.Param("filter_end_date");
    if ((!begin.empty() && day < begin) || (!end.empty() && day > end))
        return false;
    return request.Param("filter_visible") != "true" || record.Text("visible") == "true";
}

// The body's text in ALocale, as JSON: null when the note has none.
std::string FakeChangelogText(const FakeObject &record, const std::string &locale)
{
    const std::string *raw = record.Find("body");
    const auto body = raw ? FakeObject::Parse(*raw) : std::nullopt;
    const std::string *text = body ? body->Find(locale) : nullptr;
    return text ? *text : "null";
}

FakeReply FakeChangelogsList(const FakeService &service, const FakeRequest &request, bool isPublic)
{
    std::vector<FakeObject> records;
    for (const std::string &raw : service.Records(FakeChangelogsPath))
        if (auto record = FakeObject::Parse(raw); record && IsFakeChangelogListed(*record, request))
            records.push_back(std::move(*record));
    const std::string key = request.Param("order_by");
    const bool isDesc = request.Param("sort_direction") == "DESC";
    if (key == "version" || key == "released_at")
        std::stable_sort(records.begin(), records.end(), [&](const FakeObject &a, const FakeObject &b) {
            return isDesc ? b.Text(key) < a.Text(key) : a.Text(key) < b.Text(key);
        });
    std::vector<std::string> items;
    for (FakeObject &record : records) {
        if (isPublic)
            record.Set("body", FakeChangelogText(record, request.Param("locale")));
        items.push_back(record.ToJson());
    }
    return FakeService::PagedList(items, request);
}

} // namespace

void AddFakeChangelogs(FakeService &service)
{
    service.AddCollection(FakeChangelogsPath, "changelog");
    service.On("GET", FakeChangelogsPath,
               [&service](const FakeRequest &request) { return FakeChangelogsList(service, request, false); });
    service.On("GET", "/changelog",
               [&service](const FakeRequest &request) { return FakeChangelogsList(service, request, true); });
}

void SeedFakeChangelogs(FakeService &service)
{
    for (const auto &[version, day, visible, body] :
         {std::tuple{"1.0.12", "2024-01-15", true,
                     R"({"ru":"Версия #version# от #date#: первый выпуск.","en":"Version #version# of #date#: the first release."})"},
          {"1.1.40", "2024-03-05", true,
           R"({"ru":"Версия #version#: списки быстрее, <b>новые</b> отчёты.","en":"Version #version#: faster lists, <b>new</b> reports."})"},
          {"1.2.3", "2024-06-20", true, R"({"ru":"Версия #version#: исправления ошибок.","en":null})"},
          {"1.3.0", "2024-09-01", false, R"({"ru":"Черновик следующего выпуска."})"}})
        service.AddRecord(FakeChangelogsPath, std::string(R"({"version":")") + version + R"(","released_at":")" + day
                                                  + R"(","visible":)" + (visible ? "true" : "false") + R"(,"body":)"
                                                  + body + "}");
}
