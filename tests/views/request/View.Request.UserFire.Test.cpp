// The dismissal card: the user card's new dismissal, the checks of a save
// (the card's own fields first, then the times), the body it posts with the
// statement, who may still edit a stored one, and a dismissal opened from
// the requests list.
#include "components/Component.Controls.h"
#include "core/Core.DateTime.h"
#include "forms/Form.Calendar.h"
#include "forms/users/Form.Users.Find.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Grid.h"
#include "support/DesktopStandIns.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/RequestCardFixture.h"
#include "views/base/Core.ViewFactory.h"
#include "views/request/View.Request.UserFire.h"
#include "views/request/View.Requests.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RequestUserFireTest : public RequestCardFixture
{
protected:
    RequestUserFireTest() { RegisterRequestKind<TRequestUserFire>(); }

    static bool IsMarked(const QLineEdit *AEdit)
    {
        return AEdit->property(ViewStyleNameProperty).toString() == u"editerrorstyle";
    }
    // A new dismissal of the user 31, as the user card opens it.
    TViewRequestUserFire *OpenForEmployee()
    {
        TUser employee;
        employee.SetId(31);
        employee.SetClientSystemId(Tenant);
        employee.SetLastName(QStringLiteral("Петров"));
        employee.SetFirstName(QStringLiteral("Пётр"));
        employee.SetJobId(4);
        employee.SetJob(QStringLiteral("Инженер"));
        auto *card = Open<TViewRequestUserFire>(nullptr, [&employee](TViewRequestUserFire *AView) {
            AView->SetUser(&employee);
            AView->StartRequestConfigRetrieve(AView->Request()->ClientSystemId());
        });
        Settle();
        return card;
    }
    QJsonObject LastPosted() const
    {
        const QStringList bodies = Bodies("POST", "/requests");
        return bodies.isEmpty() ? QJsonObject()
                                : QJsonDocument::fromJson(bodies.last().toUtf8()).object().value("request").toObject();
    }
};

TEST_F(RequestUserFireTest, ANewDismissalOfAUserIsApprovedFirstByItsAuthor)
{
    AddProcess("dismiss", Block(true, false));
    auto *card = OpenForEmployee();
    const auto &fire = card->Payload();
    EXPECT_EQ(fire.ClientSystemId(), Tenant);
    EXPECT_EQ(card->LabelPeopleUser->text(), QStringLiteral("Петров Пётр"));
    EXPECT_EQ(card->LabelPeopleJob->text(), QStringLiteral("Инженер"));
    EXPECT_EQ(card->LabelPeopleDebt->text(), QStringLiteral("0"));
    ASSERT_EQ(fire.Activities().Count(), 1);
    EXPECT_EQ(fire.Activities().GetItem(0).ActivityType(), TRequestActivityType::Approval);
    EXPECT_EQ(fire.Activities().GetItem(0).PlannedSignerId(), Me);
    EXPECT_EQ(fire.Activities().GetItem(0).PlannedSignerTitle(), FBroker.Auth().User().Title());
    EXPECT_EQ(card->Request()->Times().ApprovalTotalTime(), Nullable<std::int32_t>(3)) << "times preset";
    for (QWidget *input : {static_cast<QWidget *>(card->EditPeopleDissmised),
                           static_cast<QWidget *>(card->EditPeopleSuccessor),
                           static_cast<QWidget *>(card->EditPeopleReason),
                           static_cast<QWidget *>(card->ButtonPeopleDocumentSelect)})
        EXPECT_TRUE(input->isVisibleTo(card)) << input->objectName().toStdString();
    EXPECT_FALSE(card->LabelPeopleDissmised->isVisibleTo(card));
    EXPECT_FALSE(card->ButtonPeopleDocumentView->isVisibleTo(card)) << "no statement stored yet";
    EXPECT_FALSE(card->ButtonPeopleMaterialValues->isVisibleTo(card));
}

TEST_F(RequestUserFireTest, ASaveChecksTheCardThenTheTimesThenPostsTheDismissalWithItsStatement)
{
    AddProcess("dismiss", Block(true, false, "null", "90"));
    auto *card = OpenForEmployee();

    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Пожалуйста укажите дату последнего дня работы.")});
    for (const QLineEdit *edit : {card->EditPeopleDissmised, card->EditPeopleSuccessor, card->EditPeopleReason})
        EXPECT_TRUE(IsMarked(edit)) << edit->objectName().toStdString();
    EXPECT_TRUE(Sent("POST", "/requests").isEmpty());

    // The date from the calendar, the successor from the users of the tenant.
    const QDate today = QDate::currentDate();
    // The day as the calendar leaves it: its number in the tag, its text in the edit.
    SetTag(card->EditPeopleDissmised, int(EncodeDate(today.year(), today.month(), today.day())));
    card->EditPeopleDissmised->setText(today.toString(QStringLiteral("dd.MM.yyyy")));
    QStringList offered;
    WhenModalOpen<TFormUsersFind>([this, &offered](TFormUsersFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() == 3; }));
        EXPECT_EQ(AForm.View()->GetSearchTitle(), QStringLiteral("Выберите преемника:"));
        offered = PickerRows(AForm.View());
        AForm.View()->GridItems->ClickCellControl(0, TGrid::FixedRows + int(offered.indexOf(QStringLiteral("Сидоров Семён"))));
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    card->ButtonPeopleSuccessor->click();
    EXPECT_FALSE(IsMarked(card->EditPeopleDissmised)) << "a click clears the marks";
    EXPECT_EQ(card->EditPeopleSuccessor->text(), QStringLiteral("Сидоров Семён"));
    EXPECT_EQ(FService.Requests("GET", "/users").back().Param("filter_client_system"), "7");
    card->EditPeopleReason->setText(QStringLiteral(" Переезд "));
    card->CheckBoxPeopleVacation->setChecked(true);

    // A statement that is gone by the time of the save, then one that is there.
    QTemporaryDir folder;
    const QString statement = folder.filePath(QStringLiteral("заявление.pdf"));
    TDesktopStandIns desktop;
    desktop.Picked = folder.filePath(QStringLiteral("нет.pdf"));
    QTest::mouseClick(card->ButtonPeopleDocumentSelect, Qt::LeftButton);
    EXPECT_EQ(desktop.ChooserCalls, QStringList{QStringLiteral(
                                        "Выберите заявление на увольнение|Все файлы|*.*|Изображения|*.png;*.jpg;*.jpeg|"
                                        "Документы|*.pdf")});
    FHost.Popups.clear();
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Заявление на увольнение недоступно.")});
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 statement");
    file.close();
    desktop.Picked = statement;
    QTest::mouseClick(card->ButtonPeopleDocumentSelect, Qt::LeftButton);

    // The time the author must set comes last.
    FHost.Popups.clear();
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups.last().startsWith(
        QStringLiteral("Пожалуйста укажите значение общего времени на выполнение задачи при согласовании")))
        << FHost.Popups.last().toStdString();
    EXPECT_TRUE(Sent("POST", "/requests").isEmpty());

    card->EditApprovalTotalTime->setText(QStringLiteral("2"));
    FHost.Popups.clear();
    QTest::mouseClick(card->ButtonRequestAdd, Qt::LeftButton);
    Settle();
    const QJsonObject posted = LastPosted();
    EXPECT_EQ(posted.value("kind").toString(), QStringLiteral("dismiss"));
    EXPECT_EQ(posted.value("name").toString(), QStringLiteral("Петров Пётр"));
    const QJsonObject data = posted.value("data").toObject();
    EXPECT_EQ(data.value("user_id"), QJsonValue(QStringLiteral("31")));
    EXPECT_EQ(data.value("job_id"), QJsonValue(QStringLiteral("4")));
    EXPECT_EQ(data.value("dismissed"), QJsonValue(today.toString(Qt::ISODate)));
    EXPECT_EQ(data.value("successor_id"), QJsonValue(QStringLiteral("32")));
    EXPECT_EQ(data.value("reason"), QJsonValue(QStringLiteral("Переезд")));
    EXPECT_EQ(data.value("is_vacation"), QJsonValue(true));
    EXPECT_EQ(data.value("is_bonuses"), QJsonValue(false));
    const QJsonArray files = posted.value("file_attachments").toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].toObject().value("kind").toString(), QStringLiteral("resignation"));
    const QString dataUrl = files[0].toObject().value("file").toString();
    EXPECT_TRUE(dataUrl.startsWith(QStringLiteral("data:")) && dataUrl.contains(QStringLiteral(";base64,")))
        << dataUrl.left(40).toStdString();
    EXPECT_EQ(posted.value("times").toObject().value("approval_total_time"), QJsonValue(2));

    EXPECT_EQ(FHost.Popups, QStringList{QStringLiteral("Заявка сохранена успешно.")});
    EXPECT_GE(card->Request()->Id(), 0);
    EXPECT_TRUE(card->LayoutHeaderNumber->isVisibleTo(card));
    EXPECT_FALSE(card->LayoutRequestAdd->isVisibleTo(card));
    EXPECT_TRUE(TagStringOf(card->ButtonPeopleDocumentSelect).isEmpty()) << "the picked file is sent and forgotten";
}

TEST_F(RequestUserFireTest, AStoredDismissalStaysEditableOnlyForItsAuthorWhileItIsOpenToThem)
{
    const struct
    {
        const char *Name;
        const char *State;
        std::int64_t AuthorId;
        bool IsEditable;
    } cases[] = {
        {"new, the author's", "new", Me, true},
        {"rejected back to the author", "rejected", Me, true},
        {"under approval", "on_approved", Me, false},
        {"another author's", "new", 31, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int64_t id = FRequests.Add(
            R"({"client_system_id":7,"kind":"dismiss","number":"У-1","name":"Увольнение","status_state":")"
                + std::string(c.State) + R"(","author_id":)" + std::to_string(c.AuthorId)
                + R"(,"data":{"user_id":"31","user":"Петров Пётр","dismissed":"2025-03-01","successor_id":"32",)"
                  R"("successor":"Сидоров Семён","reason":"Переезд","is_bonuses":"1"}})",
            {R"({"kind":"coordinator","user_id":)" + std::to_string(c.AuthorId) + R"(,"status_state":"waiting"})"});
        auto request = std::make_unique<TRequestUserFire>();
        request->Assign(Fetch(id).get());
        auto *card = OpenCard<TViewRequestUserFire>(request.get());
        EXPECT_EQ(card->EditPeopleReason->isVisibleTo(card), c.IsEditable);
        EXPECT_EQ(card->LabelPeopleReason->isVisibleTo(card), !c.IsEditable);
        EXPECT_EQ(card->ButtonPeopleDocumentSelect->isVisibleTo(card), c.IsEditable);
        EXPECT_EQ(card->LabelPeopleDissmised->text(), QStringLiteral("01.03.2025"));
        EXPECT_EQ(card->LabelPeopleSuccessor->text(), QStringLiteral("Сидоров Семён"));
        EXPECT_TRUE(card->CheckBoxPeopleBonuses->isChecked());
    }
}

TEST_F(RequestUserFireTest, ADismissalOpensFromTheRequestsListWithItsPayloadAndStatement)
{
    if (!TViewFactory::GetService(QStringLiteral("request:dismiss")))
        TViewFactory::ServiceRegister(QStringLiteral("request:dismiss"), TViewRequestUserFire::StaticViewClass());
    FRequests.Add(R"({"id":61,"client_system_id":7,"kind":"dismiss","number":"У-61","name":"Увольнение",)"
                  R"("status_state":"on_approved","author_id":31,"activation_date":"2025-02-01T09:00:00Z",)"
                  R"("data":{"user_id":"31","user":"Петров Пётр","job_id":"4","job":"Инженер",)"
                  R"("dismissed":"2025-03-01","successor_id":"32","successor":"Сидоров Семён","reason":"Переезд",)"
                  R"("is_vacation":true,"is_bonuses":false},)"
                  R"("file_attachments":[{"id":5,"kind":"resignation","file_url":"https://files.example/s.pdf"}]})",
                  {R"({"kind":"coordinator","user_id":30,"status_state":"waiting"})"});
    auto *list = Open<TViewRequests>();
    Settle();
    const int number = list->GetColumnOrder(QStringLiteral("Number"));
    int row = TGrid::FixedRows;
    while (row < list->GridEntities->RowCount() && list->GridEntities->Cells(number, row) != u"У-61")
        ++row;
    list->GridEntities->ClickCellControl(list->GetColumnOrder(QStringLiteral("Detail")), row);
    ASSERT_EQ(Settle(), TViewRequestUserFire::StaticViewClass());

    TViewRequestUserFire card(&FBroker);
    HandOverDismissedUser(&card, list);
    const TRequestUserFire &fire = card.Payload();
    EXPECT_EQ(fire.Id(), 61);
    EXPECT_EQ(fire.User(), QStringLiteral("Петров Пётр"));
    EXPECT_EQ(fire.SuccessorId(), 32);
    EXPECT_TRUE(fire.IsVacation());
    EXPECT_EQ(card.LabelPeopleReason->text(), QStringLiteral("Переезд"));
    EXPECT_EQ(TagStringOf(card.ButtonPeopleDocumentView), QStringLiteral("https://files.example/s.pdf"));

    // The stored statement opens only from the download cache; nothing is there yet.
    TDesktopStandIns desktop;
    card.ButtonPeopleDocumentViewClick();
    EXPECT_TRUE(desktop.Opened.isEmpty());
    ASSERT_FALSE(FDialogs.empty());
    EXPECT_EQ(FDialogs.back().Content, QStringLiteral("Не удается открыть файл \"https://files.example/s.pdf\"."));
}

} // namespace
