// The company profile card on the stand-in: required fields, the address
// mirror, saving as an add and then as an update, files and specializations
// removed on the screen sent as deletions, a vanished file stopping the save,
// editing blocked while the profile loads, and the rights.
#include "fake_service/FakeService.CompanyProfiles.h"
#include "fake_service/FakeService.Roles.h"
#include "fake_service/FakeService.Users.h"
#include "forms/users/Form.Users.Find.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Grid.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/companyprofiles/View.Company.Profile.Specializations.h"
#include "views/companyprofiles/View.Company.Profile.h"
#include "views/companyprofiles/View.Company.Profiles.h"
#include "views/attachments/View.FileAttachments.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CompanyProfileCardTest : public ScreenFixture
{
protected:
    CompanyProfileCardTest()
    {
        TRoleRightsManager::Free();
        TRoleRightsManager::Register(QStringLiteral("company_profiles"), TRoleGroup::Administration);
        AddFakeCompanyProfiles(FService);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":15,"client_system_id":1,"name":"Администратор",
            "screen":{"accesses":[{"name":"company_profiles","standart":true,"visible":true}]}})");
        FService.AddRecord("/roles", R"({"id":16,"client_system_id":1,"name":"Гость",
            "screen":{"accesses":[{"name":"company_profiles","standart":false,"visible":true}]}})");
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(15);
        user.SetBaseClientSystemId(1);
        user.SetClientSystemId(1);
    }
    ~CompanyProfileCardTest() override { TRoleRightsManager::Free(); }

    // A stored profile of tenant 7 with two specializations and one file.
    std::int64_t AddStoredProfile()
    {
        return FService.AddRecord(
            "/company_profiles",
            R"({"client_system_id":7,"company_id":4,"company":{"name":"ООО «Альфа»"},"structure_id":2,)"
            R"("structure":{"name":"Альфа"},"type_property":{"id":1,"name":"ООО"},"type_taxation":{"id":6,"name":"УСН"},)"
            R"("phone":"+74950000001","email":"office@alpha.ru","specializations":[)"
            R"({"id":5,"product_id":8,"product":"Окна","city_id":3,"city":"Тверь","status":"accredited"},)"
            R"({"id":6,"product_id":9,"product":"Двери","city_id":3,"city":"Тверь","status":"constant"}],)"
            R"("file_attachments":[{"id":14,"kind":"regdoc","file_url":"https://files.example.com/reg.pdf"}]})");
    }
    TViewCompanyProfile *OpenStored(std::int64_t AId)
    {
        return Open<TViewCompanyProfile>(TViewCompanyProfiles::StaticViewClass(), [AId](TViewCompanyProfile *AView) {
            TCompanyProfile profile;
            profile.SetId(AId);
            profile.SetClientSystemId(7);
            AView->SetProfile(&profile);
        });
    }
    static void FillRequired(TViewCompanyProfile *AView)
    {
        const std::tuple<QLineEdit *, int, const char *> picked[] = {{AView->EditCompany, 4, "ООО «Альфа»"},
                                                                      {AView->EditStructure, 2, "Альфа"},
                                                                      {AView->EditTypeProperty, 1, "ООО"},
                                                                      {AView->EditTypeTaxation, 6, "УСН"}};
        for (const auto &[edit, id, title] : picked) {
            SetTagString(edit, QString::number(id));
            edit->setText(QString::fromUtf8(title));
        }
        TypeText(AView->EditPhone, QStringLiteral("+74950000001"));
        TypeText(AView->EditEmail, QStringLiteral("office@alpha.ru"));
    }
    static bool IsMarked(const QLineEdit *AEdit) { return AEdit->property(CompanyProfileErrorMark).toBool(); }
    std::string LastBody(const char *AMethod, const char *APath) const
    {
        const auto requests = FService.Requests(AMethod, APath);
        return requests.empty() ? std::string() : requests.back().Body;
    }
};

TEST_F(CompanyProfileCardTest, EmptySaveMarksEveryRequiredField)
{
    auto *view = Open<TViewCompanyProfile>();
    Settle();
    EXPECT_TRUE(Sent("GET", "/company_profiles/*").isEmpty()) << "a new profile is not fetched";
    EXPECT_EQ(view->Profile().ClientSystemId(), 1) << "the signed-in user's tenant";
    ASSERT_TRUE(view->ButtonSave->isEnabled());
    TypeText(view->EditPhone, QStringLiteral("   "));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    ASSERT_FALSE(FHost.Popups.isEmpty());
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Пожалуйста укажите юридическое лицо"));
    for (const QLineEdit *edit : {view->EditCompany, view->EditStructure, view->EditTypeProperty,
                                  view->EditTypeTaxation, view->EditPhone, view->EditEmail})
        EXPECT_TRUE(IsMarked(edit)) << edit->objectName().toStdString();
    EXPECT_FALSE(IsMarked(view->EditLegalAddress));
    EXPECT_TRUE(Sent("POST", "/company_profiles").isEmpty());

    // A wrong phone and e-mail are named as wrong; the marks go with the next try.
    FillRequired(view);
    view->EditPhone->setText(QStringLiteral("+7 (495) 000-00-01"));
    view->EditEmail->setText(QStringLiteral("@alpha.ru"));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Пожалуйста укажите правильный номер телефона"));
    EXPECT_FALSE(IsMarked(view->EditCompany));
    EXPECT_TRUE(IsMarked(view->EditPhone));
    EXPECT_TRUE(IsMarked(view->EditEmail));
}

TEST_F(CompanyProfileCardTest, AddressMirrorAndSavingAsAddThenUpdate)
{
    auto *view = Open<TViewCompanyProfile>();
    Settle();
    FillRequired(view);
    TypeText(view->EditLegalAddress, QStringLiteral("Москва, Тверская 1"));
    QTest::mouseClick(view->CheckBoxIsAddressMatchesLegal, Qt::LeftButton);
    EXPECT_EQ(view->EditAddress->text(), QStringLiteral("Москва, Тверская 1"));
    EXPECT_FALSE(view->EditAddress->isEnabled());
    TypeText(view->EditLegalAddress, QStringLiteral(", офис 5"));
    EXPECT_EQ(view->EditAddress->text(), QStringLiteral("Москва, Тверская 1, офис 5"));
    QTest::mouseClick(view->CheckBoxIsAddressMatchesLegal, Qt::LeftButton);
    EXPECT_TRUE(view->EditAddress->isEnabled());
    EXPECT_EQ(view->EditAddress->text(), QStringLiteral("Москва, Тверская 1, офис 5"));
    QTest::mouseClick(view->CheckBoxIsAddressMatchesLegal, Qt::LeftButton);

    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    EXPECT_FALSE(view->ButtonSave->isEnabled()) << "nothing to edit while it saves";
    Settle();
    const std::string added = LastBody("POST", "/company_profiles");
    EXPECT_NE(added.find(R"("company_id":4,"structure_id":2,"type_taxation_id":6,"type_property_id":1,)"
                         R"("phone":"+74950000001","email":"office@alpha.ru")"),
              std::string::npos)
        << added;
    EXPECT_NE(added.find(R"("legal_address":"Москва, Тверская 1, офис 5","actual_address":"Москва, Тверская 1, офис 5",)"
                         R"("actual_address_eq_legal_address":true)"),
              std::string::npos)
        << added;
    EXPECT_EQ(added.find(R"("id")"), std::string::npos) << added;
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Профиль добавлен"));
    const std::int64_t id = view->Profile().Id();
    ASSERT_GE(id, 0);
    // The stand-in keeps the ids it was sent but not the records they name:
    // the picked values are shown again as the service would return them.
    FillRequired(view);

    view->EditPhone->setText(QStringLiteral("+74950000009"));
    view->EditEmail->setText(QStringLiteral("office@alpha.ru"));
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    EXPECT_EQ(Sent("PUT", "/company_profiles/*"), QStringList{QStringLiteral("PUT /company_profiles/%1").arg(id)});
    EXPECT_NE(LastBody("PUT", "/company_profiles/*").find(R"("phone":"+74950000009")"), std::string::npos);
    EXPECT_EQ(FHost.Popups.last(), QStringLiteral("Профиль обновлен"));
}

TEST_F(CompanyProfileCardTest, RemovedItemsGoAsDeletionsAndAVanishedFileStopsTheSave)
{
    const std::int64_t id = AddStoredProfile();
    auto *view = OpenStored(id);
    RunQueued();
    Tick(); // the role has come: the profile is asked for
    ASSERT_EQ(view->GetWaitState(), TViewCompanyProfile::WaitLoad);
    EXPECT_FALSE(view->EditPhone->isEnabled()) << "no typing while the profile loads";
    EXPECT_FALSE(view->ButtonSave->isEnabled());
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/company_profiles/*").at(0).QueryString, "locale=ru&client_system_id=7");
    EXPECT_TRUE(view->EditPhone->isEnabled());
    EXPECT_EQ(view->EditPhone->text(), QStringLiteral("+74950000001"));
    EXPECT_EQ(view->ViewSpecializations->Specializations().Count(), 2);
    EXPECT_EQ(view->ViewSpecializations->ClientSystemId(), 7) << "products of the profile's tenant";
    EXPECT_EQ(view->ViewRegDocs->Attachments().Count(), 1);
    EXPECT_EQ(view->ViewAttorneys->Attachments().Count(), 0);

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    view->ViewSpecializations->DeleteRow(0);
    view->ViewSpecializations->ButtonAddClick();
    view->ViewRegDocs->DeleteFile(0);
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("устав.pdf"));
    view->ViewAttorneys->AddFiles({gone});
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    EXPECT_TRUE(FHost.Popups.last().contains(QStringLiteral("устав.pdf"))) << FHost.Popups.last().toStdString();
    EXPECT_TRUE(Sent("PUT", "/company_profiles/*").isEmpty()) << "no save reported as done without the file";

    QFile file(gone);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    QTest::mouseClick(view->ButtonSave, Qt::LeftButton);
    Settle();
    const std::string body = LastBody("PUT", "/company_profiles/*");
    EXPECT_NE(body.find(R"("specializations_attributes":[{"id":6,"product_id":9,"product":"Двери","city_id":3,)"
                        R"("city":"Тверь","status":"constant"},{"product_id":null,"product":"","city_id":null,)"
                        R"("city":"","status":"no_accredited"},{"id":5,"_destroy":true}])"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(R"("file_attachments_attributes":[{"file":"data:file/pdf;base64,JVBERg==",)"
                        R"("kind":"attorney","description":"устав.pdf","author_id":null},{"id":14,"kind":"regdoc","_destroy":true}])"),
              std::string::npos)
        << body;
}

TEST_F(CompanyProfileCardTest, WithoutTheRightOnlyCancelWorks)
{
    FBroker.Auth().User().SetRoleId(16);
    auto *view = Open<TViewCompanyProfile>(TViewCompanyProfiles::StaticViewClass());
    Settle();
    EXPECT_FALSE(view->IsEditable());
    for (QWidget *control : std::initializer_list<QWidget *>{view->EditPhone, view->EditCompany, view->ButtonSave,
                                                             view->CheckBoxIsShared, view->ViewSpecializations->ButtonAdd})
        EXPECT_FALSE(control->isEnabled() && control->isVisibleTo(view)) << control->objectName().toStdString();
    ASSERT_TRUE(view->ButtonCancel->isEnabled());
    QTest::mouseClick(view->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewCompanyProfiles::StaticViewClass());

    // An administrator of the service edits whatever the role says.
    FBroker.Auth().User().SetIsAdmin(true);
    view = Open<TViewCompanyProfile>();
    Settle();
    EXPECT_TRUE(view->IsEditable());
    EXPECT_TRUE(view->EditPhone->isEnabled());
}

TEST_F(CompanyProfileCardTest, RatingStarsAndSpecializationRows)
{
    auto *view = Open<TViewCompanyProfile>();
    Settle();
    for (const auto &[rating, stars] : {std::pair{3.5, 4}, {0.0, 0}, {7.0, 5}, {1.0, 1}}) {
        TCompanyProfile profile;
        profile.SetRating(rating);
        view->SetProfile(&profile);
        EXPECT_EQ(view->FilledRatingStars(), stars) << rating;
    }

    TViewCompanyProfileSpecializations *grid = view->ViewSpecializations;
    const int emptyHeight = grid->height();
    grid->ButtonAddClick();
    EXPECT_EQ(grid->height(), emptyHeight) << "three rows are always kept";
    EXPECT_EQ(grid->GridEntities->Cells(TViewCompanyProfileSpecializations::ColumnStatus, 1),
              QStringLiteral("Не аккредитован"));
    for (int i = 0; i < 3; ++i)
        grid->ButtonAddClick();
    EXPECT_GT(grid->height(), emptyHeight);

    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->DeleteRow(1);
    EXPECT_EQ(grid->Specializations().Count(), 4);
}

TEST_F(CompanyProfileCardTest, TheSpecializationsLayoutSurvivesInTheCardsConfigAndBadConfigsChangeNothing)
{
    auto *view = Open<TViewCompanyProfile>();
    TGrid *grid = view->ViewSpecializations->GridEntities;
    grid->SetColumnWidths(TViewCompanyProfileSpecializations::ColumnCity, 333);
    const QByteArray stored = view->JsonConfig().ToJson();
    const TJsonValue config = TJsonValue::Parse(stored);
    const TJsonValue *sections = config.Find(u"Config");
    ASSERT_NE(sections, nullptr) << stored.toStdString();
    for (const char *key : {"reg_docs", "specializations", "manager_passports", "appointment_decisions", "attorneys"})
        EXPECT_NE(sections->Find(QLatin1StringView(key)), nullptr) << key;

    grid->SetColumnWidths(TViewCompanyProfileSpecializations::ColumnCity, 150);
    for (const char *bad : {R"({"Config":7})", R"({"Config":{"specializations":{"widths":["x",-5]}}})", "[]"}) {
        const TJsonValue value = TJsonValue::Parse(QByteArray(bad));
        view->SetJsonConfig(&value);
        EXPECT_EQ(grid->ColumnWidths(TViewCompanyProfileSpecializations::ColumnProduct), 200) << bad;
        EXPECT_EQ(grid->ColumnWidths(TViewCompanyProfileSpecializations::ColumnCity), 150) << bad;
    }
    view->SetJsonConfig(&config);
    EXPECT_EQ(grid->ColumnWidths(TViewCompanyProfileSpecializations::ColumnCity), 333);
}

TEST_F(CompanyProfileCardTest, TheSignatoryAndTheOrdersResponsibleArePickedAmongTheProfilesTenantsUsers)
{
    AddUserEndpoints(FService);
    SeedFakeUsers(FService, 7);
    SeedFakeUsers(FService, 8);
    auto *view = OpenStored(AddStoredProfile());
    Settle();
    for (auto [edit, button] : {std::pair{view->EditSignatory, view->ButtonSignatory},
                                {view->EditOrdersResponsible, view->ButtonOrdersResponsible}}) {
        QString chosen;
        QTimer::singleShot(0, view, [this, &chosen] {
            auto *form = dynamic_cast<TFormUsersFind *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(ServeUntil([form] { return form->View()->GetItemsCount() > 0; }));
            chosen = form->View()->GridItems->Cells(1, TGrid::FixedRows);
            form->View()->GridItems->ClickCellControl(0, TGrid::FixedRows);
            QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(chosen.isEmpty());
        EXPECT_EQ(edit->text(), chosen);
        const auto lists = FService.Requests("GET", "/users");
        ASSERT_FALSE(lists.empty());
        EXPECT_EQ(lists.back().Param("filter_client_system"), "7");
    }
}

} // namespace
