#include "fake_service/FakeService.SignUp.h"

#include <QString>

#include <memory>
#include <optional>
#include <mutex>
#include <set>
#include <vector>

namespace {

struct FakeSignUpState
{
    std::mutex Lock;
    std::set<std::string> AdminEmails;
};

// The departments and positions offered to a new tenant.
const std::pair<const char *, const char *> FakeSignUpDepartments[] = {
    {"Администрация", "Генеральный директор"},
    {"Администрация", "Офис-менеджер"},
    {"Бухгалтерия", "Главный бухгалтер"},
    {"Бухгалтерия", "Бухгалтер"},
    {"Отдел продаж", "Менеджер по продажам"},
};

// The member AKey of the object that wraps the body (AWrapper), or nothing.
std::optional<FakeObject> FakeSignUpInner(const FakeRequest &request, const char *AWrapper)
{
    const auto body = FakeObject::Parse(request.Body);
    const std::string *inner = body ? body->Find(AWrapper) : nullptr;
    return inner ? FakeObject::Parse(*inner) : std::nullopt;
}

} // namespace

void AddFakeSignUp(FakeService &service, const std::string &AMailedCode)
{
    for (const char *path : {"/passwords/*", "/sign_up/register_client_system", "/sign_up/register_user_admin",
                             "/sign_up/client_system_templates", "/sign_up/clientsdeparts"})
        service.AddPublicPath(path);

    // "filter_department_name" and "filter_job_name": parts of the names.
    service.On("GET", "/sign_up/clientsdeparts", [](const FakeRequest &request) {
        const std::string department = request.Param("filter_department_name");
        const std::string job = request.Param("filter_job_name");
        std::vector<std::string> found;
        int id = 0;
        for (const auto &[name, position] : FakeSignUpDepartments) {
            ++id;
            const std::string departmentName = name;
            const std::string jobName = position;
            if (departmentName.find(department) == std::string::npos || jobName.find(job) == std::string::npos)
                continue;
            found.push_back(R"({"id":)" + std::to_string(700 + id) + R"(,"visible":true,"department_name":)" +
                            JsonQuote(departmentName) + R"(,"job_name":)" + JsonQuote(jobName) + "}");
        }
        return FakeService::PagedList(found, request);
    });

    service.On("POST", "/passwords/forgot", [](const FakeRequest &request) {
        return request.Param("email").find('@') == std::string::npos ? FakeReply::Failure(422)
                                                                     : FakeReply::Success();
    });
    service.On("POST", "/passwords/check", [AMailedCode](const FakeRequest &request) {
        return request.Param("token") == AMailedCode ? FakeReply::Success() : FakeReply::Failure(422);
    });
    service.On("POST", "/passwords/reset", [AMailedCode](const FakeRequest &request) {
        const bool isLongEnough = QString::fromStdString(request.Param("password")).size() >= 6;
        return request.Param("token") == AMailedCode && isLongEnough ? FakeReply::Success()
                                                                    : FakeReply::Failure(422);
    });

    service.On("POST", "/sign_up/register_client_system", [&service](const FakeRequest &request) {
        auto tenant = FakeSignUpInner(request, "client_system");
        if (!tenant || tenant->Text("name").empty())
            return FakeReply::Failure(422);
        tenant->Remove("companies_attributes");
        tenant->Remove("industry_id");
        const std::int64_t id = service.AddRecord("/client_systems", tenant->ToJson());
        tenant->Set("id", std::to_string(id));
        tenant->Set("register_structure_id", std::to_string(100 + id));
        tenant->Set("register_company_id", std::to_string(200 + id));
        return FakeReply::Success(tenant->ToJson());
    });

    auto state = std::make_shared<FakeSignUpState>();
    service.On("POST", "/sign_up/register_user_admin", [state](const FakeRequest &request) {
        const auto user = FakeSignUpInner(request, "user");
        const std::string email = user ? user->Text("email") : std::string();
        std::lock_guard lock(state->Lock);
        if (email.empty() || !state->AdminEmails.insert(email).second)
            return FakeReply::Failure(422);
        return FakeReply::Success(R"({"id":)" + std::to_string(500 + state->AdminEmails.size()) + "}");
    });
}
