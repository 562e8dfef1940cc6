#pragma once
// Request cards on the stand-in: the card of the test kind "sample" (a
// reason and a number of days, declared on the card base as every kind is)
// and a fixture with the tenant 7, the signed-in user 30 (role 16, no
// administrator of "requests"; role 15 is one), the requests and the process
// configurations of the stand-in, and the steps to open a card on a new or
// a stored request the way the main window does.
#include "controllers/request/Controller.Request.h"
#include "fake_service/FakeService.Requests.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.SystemProcesses.h"
#include "fake_service/FakeService.Users.h"
#include "forms/request/Form.Request.Activity.Comment.h"
#include "models/auth/Model.Auth.h"
#include "models/requests/Model.Request.Kinds.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ModalRun.h"
#include "support/RequestSampleKind.h"
#include "support/ScreenFixture.h"
#include "views/request/View.Request.Activities.h"
#include "views/request/View.Request.Base.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class TViewRequestSampleCard : public TViewRequestOf<TRequestSample>
{
    CORVANTA_VIEW_CLASS(TViewRequestSampleCard)

public:
    explicit TViewRequestSampleCard(TBroker *ABroker) : TViewRequestOf(ABroker)
    {
        EditReason = new QLineEdit;
        EditReason->setObjectName(QStringLiteral("EditReason"));
        EditReason->setFixedHeight(30);
        AddDataRow(QStringLiteral("Reason"), QStringLiteral("Причина"), EditReason);
    }
    QLineEdit *EditReason = nullptr;

    void ApplyRequestToComponents() override
    {
        TViewRequestOf::ApplyRequestToComponents();
        EditReason->setText(Payload().Reason());
    }
    void ApplyComponentsToRequest() override
    {
        TViewRequestOf::ApplyComponentsToRequest();
        Payload().SetReason(EditReason->text());
    }

protected:
    QStringList CheckRequestData() const override
    {
        return EditReason->text().isEmpty() ? QStringList{QStringLiteral("#error_reason_empty#")} : QStringList();
    }
    std::vector<TRequestErrorText> KindErrorTexts() const override
    {
        return {{QStringLiteral("#error_reason_empty#"), QStringLiteral("Пожалуйста укажите причину"), EditReason}};
    }
};
inline CORVANTA_VIEW_CLASS_IMPL(TViewRequestSampleCard, TViewRequestBase)

class RequestCardFixture : public ScreenFixture
{
protected:
    static constexpr std::int64_t Tenant = 7;
    static constexpr std::int64_t Me = 30;

    RequestCardFixture()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("requests"), TRoleGroup::Common)->SetIsAdminVisible(true);
        RegisterRequestKind<TRequestSample>();
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":7,"name":"Руководитель",
            "screen":{"accesses":[{"name":"requests","standart":true,"visible":true,"admin":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":7,"name":"Сотрудник",
            "screen":{"accesses":[{"name":"requests","standart":true,"visible":true}]}})");
        AddFakeSystemProcesses(FService);
        AddUserEndpoints(FService);
        FRequests = AddFakeRequests(FService);
        for (const char *user : {R"({"id":30,"client_system_id":7,"surname":"Иванов","name":"Иван"})",
                                 R"({"id":31,"client_system_id":7,"surname":"Петров","name":"Пётр"})",
                                 R"({"id":32,"client_system_id":7,"surname":"Сидоров","name":"Семён"})"})
            FService.AddRecord("/users", user);
        TUser &user = FBroker.Auth().User();
        user.SetId(Me);
        user.SetRoleId(16);
        user.SetBaseClientSystemId(Tenant);
        user.SetClientSystemId(Tenant);
    }
    ~RequestCardFixture() override { TRoleRightsManager::Free(); }

    // A process configuration of AKind in the tenant with these blocks
    // ("null" leaves a block out; Block() writes one).
    void AddProcess(const std::string &AKind, const std::string &AApproval, const std::string &AExecute = "null",
                    const std::string &AReview = "null")
    {
        FakeSystemProcess process;
        process.ClientSystemId = Tenant;
        process.Kind = AKind;
        process.Name = AKind;
        process.Approval = AApproval;
        process.Execute = AExecute;
        process.Review = AReview;
        AddFakeSystemProcess(FService, process);
    }
    static std::string Block(bool AIsTotalEditable, bool AIsTimeEditable, const std::string &ATotal = "3",
                             const std::string &ATime = "90")
    {
        const auto flag = [](bool AValue) { return std::string(AValue ? "true" : "false"); };
        return R"({"enabled":true,"permissions":{"edit_total_time_by_author":)" + flag(AIsTotalEditable)
               + R"(,"edit_time_by_author":)" + flag(AIsTimeEditable) + R"(},"total_time":)" + ATotal
               + R"(,"time":)" + ATime + "}";
    }

    // A stored request of the tenant, kind "sample", with its steps (each
    // "kind", "user_id", "status_state"); AExtra adds members.
    std::int64_t AddRequest(const std::string &AState, const std::string &AExtra,
                            const std::vector<std::string> &ASteps)
    {
        return FRequests.Add(R"({"client_system_id":7,"kind":"sample","number":"Z-1","name":"Заявка",)"
                                 R"("status_state":")"
                                 + AState + R"(","data":{"reason":"отпуск"})" + AExtra + "}",
                             ASteps);
    }
    // The request as the list hands it over: fetched whole, read as the
    // signed-in user's.
    std::unique_ptr<TRequest> Fetch(std::int64_t AId)
    {
        auto status = std::make_shared<TBrokerTaskStatus<TRequest>>();
        StartRequestRetrieve(&FBroker, status, AId, nullptr);
        RunQueued();
        auto request = std::make_unique<TRequest>();
        request->Assign(&status->Entity());
        return request;
    }

    // The card opened as the main window opens it: defaults, the request
    // (null: a new one), then shown; settled (configuration and role).
    template <class TCard = TViewRequestSampleCard>
    TCard *OpenCard(const TRequest *ARequest)
    {
        auto *card = Open<TCard>(nullptr, [ARequest](TCard *AView) { AView->OpenRequest(ARequest); });
        Settle();
        return card;
    }
    void SignInAs(std::int64_t ARoleId) { FBroker.Auth().User().SetRoleId(ARoleId); }

    // Types AText into the comment dialog of the step at AIndex of the
    // panel and confirms it.
    static void Comment(TViewRequestActivities *APanel, int AIndex, const QString &AText)
    {
        WhenModalOpen<TFormRequestActivityComment>([AText](TFormRequestActivityComment &AForm) {
            AForm.View()->MemoComment->setPlainText(AText);
            AForm.View()->ButtonOk->click();
        });
        APanel->GridEntitiesCellBitmapClick(TViewRequestActivities::ColumnComment, TGrid::FixedRows + AIndex);
    }

    FakeRequests FRequests;
};
