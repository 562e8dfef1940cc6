// The user card on the service stand-in, driven like a user: the required
// fields of an empty save, a new user created with its picks and photo, a
// saved user updated (or refused), its inputs held back until the signed-in
// role has come, and a dismissed user's read-only card.
#include "components/Component.Controls.h"
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "fake_service/FakeService.MotivationTypes.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Users.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "forms/motivation/Form.TypeMotivations.Find.h"
#include "forms/roles/Form.Roles.Find.h"
#include "forms/users/Form.Users.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "helpers/Helper.Align.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/ModalRun.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/users/View.User.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class UserCardTest : public ScreenFixture
{
protected:
    UserCardTest()
    {
        AddUserEndpoints(FService);
        AddFakeRoles(FService);
        SeedFakeRoles(FService, 1);
        AddFakeWorkDicts(FService);
        SeedFakeWorkDicts(FService);
        FService.AddRecord("/users", R"({"id":1,"client_system_id":1,"role_id":1,"surname":"Администратор",)"
                                     R"("name":"Демо","phone":"+79000000001","email":"admin@corvanta.test"})");
        FService.AddRecord("/users", R"({"id":2,"client_system_id":1,"role_id":1,"surname":"Смирнова",)"
                                     R"("name":"Ольга","phone":"+79000000002","email":"olga@corvanta.test"})");
        TUser &user = FBroker.Auth().User();
        user.SetId(1);
        user.SetRoleId(1);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
        TViewUser::SetFileChooser(nullptr);
    }
    ~UserCardTest() override { TViewUser::SetFileChooser(nullptr); }

    // A saved employee of tenant 1, as the users list hands it over.
    static void FillSaved(TUser &user)
    {
        user.SetId(2);
        user.SetClientSystemId(1);
        user.SetLastName(QStringLiteral("Смирнова"));
        user.SetFirstName(QStringLiteral("Ольга"));
        user.SetRoleId(1);
        user.SetRole(QStringLiteral("Администратор"));
        user.SetPhone(QStringLiteral("+79000000002"));
        user.SetEmail(QStringLiteral("olga@corvanta.test"));
        user.SetCityId(3);
        user.SetCity(QStringLiteral("Тверь"));
        user.SetJobId(4);
        user.SetJob(QStringLiteral("Менеджер"));
        user.SetStructureId(5);
        user.SetStructure(QStringLiteral("Альфа"));
        user.SetCompanyId(6);
        user.SetCompany(QStringLiteral("ООО «Альфа»"));
        user.SetTypeContractId(7);
        user.SetTypeContract(QStringLiteral("Трудовой"));
        user.SetSigned(EncodeDate(2023, 2, 1));
    }
    TViewUser *OpenWith(const TUser &AUser)
    {
        return Open<TViewUser>(nullptr, [&AUser](TViewUser *AView) { AView->SetUser(&AUser); });
    }
    static void SetPicked(QLineEdit *AEdit, std::int64_t AId, const char *ATitle)
    {
        SetTagString(AEdit, QString::number(AId));
        AEdit->setText(QString::fromUtf8(ATitle));
    }
    static bool IsMarked(const QLineEdit *AEdit) { return AEdit->property("IsErrorMarked").toBool(); }
    // Acts on the picker form of TForm once it is up (closed after 5 s if left open).
    template <class TForm>
    void WhenOpen(const std::function<void(TForm &)> &AUser)
    {
        WhenModalOpen<TForm>(AUser);
    }
    QJsonObject LastUserBody(const char *AMethod, const char *APath) const
    {
        const auto requests = FService.Requests(AMethod, APath);
        if (requests.empty())
            return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(requests.back().Body)).object().value("user").toObject();
    }
};

TEST_F(UserCardTest, AnEmptySaveMarksTheRequiredFieldsAndNamesTheFirst)
{
    auto *view = Open<TViewUser>();
    Settle();
    EXPECT_TRUE(Sent("GET", "/roles/*").isEmpty()) << "a new user asks for no role";
    EXPECT_EQ(view->BookmarkTitle(), QStringLiteral("ПОЛЬЗОВАТЕЛЬ"));
    EXPECT_TRUE(view->ButtonClear->isVisible());
    EXPECT_FALSE(view->ButtonFire->isVisible());
    EXPECT_FALSE(view->LabelPeopleCurrentStatus->isVisible());
    ASSERT_TRUE(view->ButtonSave->isEnabled());
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Пожалуйста укажите фамилию."));
    for (const QLineEdit *edit : {view->EditLastName, view->EditFirstName, view->EditPeopleRole, view->EditPeoplePhone,
                                  view->EditPeopleEmail, view->EditPeopleCity, view->EditPeopleJob,
                                  view->EditPeopleStructure, view->EditPeopleCompany, view->EditPeopleTypeContract,
                                  view->EditPeopleSigned})
        EXPECT_TRUE(IsMarked(edit)) << edit->objectName().toStdString();
    EXPECT_FALSE(IsMarked(view->EditPeopleSalary)) << "an empty salary passes";
    EXPECT_TRUE(Sent("POST", "/users").isEmpty());
}

TEST_F(UserCardTest, WrongValuesAreNamedOneByOne)
{
    struct TCase
    {
        const char *Phone;
        const char *Email;
        const char *Salary;
        const char *Message;
    };
    const TCase cases[] = {
        {"+7 900 000", "olga@corvanta.test", "", "Пожалуйста укажите правильный номер телефона."},
        {"+79000000003", "a@b.c", "", "Пожалуйста укажите правильный адрес электронной почты."},
        {"+79000000003", "olga@corvanta", "", "Пожалуйста укажите правильный адрес электронной почты."},
        {"+79000000003", "olga@corvanta.test", "12к", "Пожалуйста укажите зарплату."},
    };
    TUser saved;
    FillSaved(saved);
    auto *view = OpenWith(saved);
    Settle();
    for (const TCase &c : cases) {
        view->EditPeoplePhone->setText(QString::fromUtf8(c.Phone));
        view->EditPeopleEmail->setText(QString::fromUtf8(c.Email));
        view->EditPeopleSalary->setText(QString::fromUtf8(c.Salary));
        QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
        EXPECT_EQ(FHost.Popups.last(), QString::fromUtf8(c.Message)) << c.Phone << " " << c.Email << " " << c.Salary;
    }
    EXPECT_TRUE(Sent("PUT", "/users/*").isEmpty());
}

TEST_F(UserCardTest, ANewUserIsCreatedWithItsPicksAndPhoto)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(photo));
    TViewUser::SetFileChooser([&photo](const QString &ATitle, const QString &, const QString &) {
        EXPECT_EQ(ATitle, QStringLiteral("Выберите фото сотрудника"));
        return photo;
    });

    auto *view = Open<TViewUser>();
    Settle();
    TypeText(view->EditLastName, QStringLiteral("Петров"));
    TypeText(view->EditFirstName, QStringLiteral("Иван"));
    TypeText(view->EditPeoplePhone, QStringLiteral("+79000000009"));
    TypeText(view->EditPeopleEmail, QStringLiteral("petrov@corvanta.test"));
    TypeText(view->EditPeopleSalary, QStringLiteral("85000,5"));
    SetPicked(view->EditPeopleCity, 3, "Тверь");
    SetPicked(view->EditPeopleJob, 4, "Менеджер");
    SetPicked(view->EditPeopleStructure, 5, "Альфа");
    SetPicked(view->EditPeopleCompany, 6, "ООО «Альфа»");
    SetPicked(view->EditPeopleTypeContract, 7, "Трудовой");
    SetTag(view->EditPeopleSigned, static_cast<int>(EncodeDate(2024, 3, 1)));
    view->EditPeopleSigned->setText(QStringLiteral("01.03.2024"));

    // The role from the role picker, among the tenant's roles.
    WhenOpen<TFormRolesFind>([this](TFormRolesFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() == 2; }));
        AForm.View()->GridItems->ClickCellControl(0, 2);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleRole, Qt::LeftButton);
    EXPECT_EQ(view->EditPeopleRole->text(), QStringLiteral("Менеджер проектов"));
    EXPECT_EQ(FService.Requests("GET", "/roles").back().Param("filter_client_system_id"), "1");

    // The leader from the user picker: a new user may take any user of the tenant.
    WhenOpen<TFormUsersFind>([this](TFormUsersFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() == 2; }));
        EXPECT_EQ(AForm.View()->GetSearchTitle(), QStringLiteral("Выберите руководителя:"));
        AForm.View()->GridItems->ClickCellControl(0, 2);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleLeader, Qt::LeftButton);
    EXPECT_EQ(view->EditPeopleLeader->text(), QStringLiteral("Смирнова Ольга"));
    EXPECT_EQ(FService.Requests("GET", "/users").back().Param("filter_client_system"), "1");

    // The grade shows its level and title, its salary beside it.
    WhenOpen<TFormGradesFind>([this](TFormGradesFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
        AForm.View()->ItemClick(AForm.View()->GridRows().at(0).RectangleTitle);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleGrade, Qt::LeftButton);
    EXPECT_TRUE(view->EditPeopleGrade->text().startsWith(QStringLiteral("1 - "))) << view->EditPeopleGrade->text().toStdString();
    EXPECT_FALSE(view->LabelPeopleGradeSalary->text().isEmpty());
    const std::int64_t gradeId = SafeInt64(TagStringOf(view->EditPeopleGrade));

    QTest::mouseClick(view->ButtonPeoplePhoto, Qt::LeftButton);
    EXPECT_TRUE(view->CirclePhoto->isVisible());

    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    EXPECT_FALSE(view->EditLastName->isEnabled()) << "nothing to edit while it saves";
    Settle();
    const QJsonObject sent = LastUserBody("POST", "/users");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.value("client_system_id").toInteger(), 1) << "the tenant the program works in";
    EXPECT_EQ(sent.value("surname").toString(), QStringLiteral("Петров"));
    EXPECT_EQ(sent.value("phone").toString(), QStringLiteral("+79000000009"));
    EXPECT_EQ(sent.value("role_id").toInteger(), 2);
    EXPECT_EQ(sent.value("town_id").toInteger(), 3);
    EXPECT_EQ(sent.value("job_id").toInteger(), 4);
    EXPECT_EQ(sent.value("structure_id").toInteger(), 5);
    EXPECT_EQ(sent.value("company_id").toInteger(), 6);
    EXPECT_EQ(sent.value("type_contract_id").toInteger(), 7);
    EXPECT_EQ(sent.value("leader_id").toInteger(), 2);
    EXPECT_EQ(sent.value("grade_id").toInteger(), gradeId);
    EXPECT_DOUBLE_EQ(sent.value("salary").toDouble(), 85000.5);
    EXPECT_EQ(sent.value("date_employment").toString(), QStringLiteral("2024-03-01"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.value("avatar").toString(),
              QStringLiteral("data:image/png;base64,") + QString::fromLatin1(file.readAll().toBase64()));

    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Сотрудник добавлен успешно."));
    EXPECT_GE(view->User().Id(), 0);
    EXPECT_TRUE(view->ButtonFire->isVisible()) << "a saved employee can be dismissed";
    EXPECT_FALSE(view->ButtonClear->isVisible());
}

TEST_F(UserCardTest, ASavedUserWaitsForTheRoleThenUpdates)
{
    TUser saved;
    FillSaved(saved);
    auto *view = OpenWith(saved);
    // Until the role has come the card shows the user but takes no pick.
    EXPECT_EQ(view->EditLastName->text(), QStringLiteral("Смирнова"));
    EXPECT_FALSE(view->EditLastName->isEnabled());
    EXPECT_FALSE(view->ButtonPeopleLeader->isEnabled());
    EXPECT_FALSE(view->ButtonSave->isEnabled());
    EXPECT_FALSE(view->ButtonFire->isVisible());
    Settle();
    EXPECT_EQ(Sent("GET", "/roles/*"), QStringList{QStringLiteral("GET /roles/1")});
    EXPECT_TRUE(view->EditLastName->isEnabled());
    EXPECT_TRUE(view->ButtonPeopleLeader->isEnabled());
    EXPECT_TRUE(view->ButtonFire->isVisible());
    EXPECT_TRUE(view->LabelPeopleCurrentStatus->isVisible());
    EXPECT_EQ(view->LabelPeopleCurrentStatus->text(), QStringLiteral("оффлайн"));
    EXPECT_EQ(view->BookmarkTitle(), QStringLiteral("ПОЛЬЗОВАТЕЛЬ \nСмирнова Ольга"));

    // The leader list of a saved user is the service's list of possible leaders.
    WhenOpen<TFormUsersFind>([this](TFormUsersFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
        AForm.View()->GridItems->ClickCellControl(0, 1);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleLeader, Qt::LeftButton);
    EXPECT_EQ(FService.Requests("GET", "/users/2/select_leader_list").size(), 1u);
    EXPECT_EQ(view->EditPeopleLeader->text(), QStringLiteral("Администратор Демо"));

    view->EditFirstName->setText(QStringLiteral("Ольга Петровна"));
    FService.AddFault("PUT", "/users/*", FakeFault::Refuse(403), 1);
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Не удается обновить сотрудника (нет прав доступа)."));
    EXPECT_EQ(view->EditFirstName->text(), QStringLiteral("Ольга Петровна")) << "kept for another try";
    EXPECT_TRUE(view->ButtonSave->isEnabled());

    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Sent("PUT", "/users/*"), (QStringList{QStringLiteral("PUT /users/2"), QStringLiteral("PUT /users/2")}));
    const QJsonObject sent = LastUserBody("PUT", "/users/*");
    EXPECT_EQ(sent.value("name").toString(), QStringLiteral("Ольга Петровна"));
    EXPECT_EQ(sent.value("leader_id").toInteger(), 1);
    EXPECT_FALSE(sent.contains("client_system_id")) << "an update keeps the user's tenant";
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Сотрудник обновлен успешно."));
}

TEST_F(UserCardTest, UnselectingTheGradeEmptiesItAndItsSalary)
{
    TUser saved;
    FillSaved(saved);
    saved.SetGradeId(3);
    saved.SetGrade(QStringLiteral("3 - Старший"));
    saved.SetGradeSalary(120000);
    auto *view = OpenWith(saved);
    Settle();
    EXPECT_EQ(view->LabelPeopleGradeSalary->text(), QStringLiteral("120000"));
    WhenOpen<TFormGradesFind>([this](TFormGradesFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
        QTest::mouseClick(AForm.View()->ButtonUnselect, Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleGrade, Qt::LeftButton);
    EXPECT_TRUE(view->EditPeopleGrade->text().isEmpty());
    EXPECT_TRUE(view->LabelPeopleGradeSalary->text().isEmpty());
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    const QJsonObject sent = LastUserBody("PUT", "/users/*");
    ASSERT_TRUE(sent.contains("grade_id"));
    EXPECT_TRUE(sent.value("grade_id").isNull());
}

TEST_F(UserCardTest, TheMotivationTypeIsPickedFromTheUsersTenant)
{
    AddFakeMotivationTypes(FService);
    FService.AddRecord("/type_motivations", R"({"id":4,"client_system_id":1,"name":"Базовая","visible":true})");
    FService.AddRecord("/type_motivations", R"({"id":5,"client_system_id":1,"name":"Директор","visible":false})");
    TUser saved;
    FillSaved(saved);
    saved.SetTypeMotivationId(4);
    saved.SetTypeMotivation(QStringLiteral("Базовая"));
    auto *view = OpenWith(saved);
    Settle();
    WhenOpen<TFormTypeMotivationsFind>([this](TFormTypeMotivationsFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() == 2; }));
        EXPECT_EQ(AForm.View()->Title(), QStringLiteral("Выберите тип мотивации:"));
        AForm.View()->ItemClick(AForm.View()->GridRows().at(1).RectangleTitle);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleTypeMotivation, Qt::LeftButton);
    EXPECT_EQ(view->EditPeopleTypeMotivation->text(), QStringLiteral("Директор"));
    const auto lists = FService.Requests("GET", "/type_motivations");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].QueryString, "locale=ru&filter_client_system=1&page=1&count=50&order_by=name&sort_direction=ASC");

    // Unselecting takes the type away.
    WhenOpen<TFormTypeMotivationsFind>([this](TFormTypeMotivationsFind &AForm) {
        ASSERT_TRUE(ServeUntil([&AForm] { return AForm.View()->GetItemsCount() > 0; }));
        QTest::mouseClick(AForm.View()->ButtonUnselect, Qt::LeftButton);
        QTest::mouseClick(AForm.View()->ButtonOk, Qt::LeftButton);
    });
    QTest::mouseClick(view->ButtonPeopleTypeMotivation, Qt::LeftButton);
    EXPECT_TRUE(view->EditPeopleTypeMotivation->text().isEmpty());
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    const QJsonObject sent = LastUserBody("PUT", "/users/*");
    ASSERT_TRUE(sent.contains("type_motivation_id"));
    EXPECT_TRUE(sent.value("type_motivation_id").isNull());
}

TEST_F(UserCardTest, ADismissedUsersCardIsReadOnly)
{
    TUser user;
    FillSaved(user);
    user.SetDissmised(EncodeDate(2024, 5, 31));
    auto *view = OpenWith(user);
    Settle();
    EXPECT_EQ(view->LabelPeopleDissmised->text(), QStringLiteral("31.05.2024"));
    EXPECT_FALSE(view->ButtonFire->isVisible());
    EXPECT_TRUE(view->ButtonClear->isVisible());
    for (const QWidget *control : std::initializer_list<const QWidget *>{
             view->ButtonSave, view->ButtonClear, view->EditLastName, view->ButtonPeopleCity, view->ButtonPeopleCV})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

} // namespace
