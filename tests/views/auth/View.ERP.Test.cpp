// The sign-up wizard in the main window against the stand-in: the four
// steps with their pickers in the sign-up mode, their checks and messages,
// the registrations, the code check and the password screen at the end.
#include "components/Component.Controls.h"
#include "fake_service/FakeService.ClientSystems.h"
#include "fake_service/FakeService.Geography.h"
#include "fake_service/FakeService.SignUp.h"
#include "fake_service/FakeService.WorkDicts.h"
#include "forms/clientsystems/Form.ClientSystems.Find.h"
#include "forms/departmentjobs/Form.DepartmentJobs.Find.h"
#include "forms/geography/Form.Cities.Find.h"
#include "forms/typedicts/Form.TypeDicts.Find.h"
#include "forms/workdicts/Form.WorkDicts.Find.h"
#include "platform/Platform.Grid.h"
#include "support/PickerRows.h"
#include "support/WelcomeRoadFixture.h"
#include "views/auth/View.ERP.h"
#include "views/auth/View.Password.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace {

class ERPWizardTest : public WelcomeRoadFixture
{
protected:
    ERPWizardTest()
    {
        AddFakeGeography(FService);
        SeedFakeGeography(FService);
        AddFakeWorkDicts(FService);
        SeedFakeWorkDicts(FService);
        AddFakeClientSystems(FService);
        SeedFakeClientSystems(FService);
    }

    // The user opens the picker of AButton and takes the row whose text
    // starts with ARow; the picker's title is kept in FPickerTitle.
    template <class TForm>
    void Pick(QAbstractButton *AButton, const QString &ARow)
    {
        FPickerRows.clear();
        QTimer::singleShot(0, FForm.get(), [this, ARow] {
            auto *form = dynamic_cast<TForm *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            const bool isUp = QTest::qWaitFor([form] { return form->View()->GetItemsCount() > 0; }, 5000);
            QTest::qWait(60);
            FPickerRows = PickerRows(form->View());
            if constexpr (std::is_base_of_v<TFormBaseFindV2, TForm>)
                FPickerTitle = form->View()->GetSearchTitle();
            else
                FPickerTitle = form->View()->LabelTitle->text();
            int index = -1;
            for (int i = 0; i < FPickerRows.size() && index < 0; ++i)
                if (FPickerRows[i].startsWith(ARow))
                    index = i;
            if (!isUp || index < 0) {
                ADD_FAILURE() << "no row " << ARow.toStdString() << " in " << FPickerRows.join(u'|').toStdString();
                form->reject();
                return;
            }
            if constexpr (std::is_base_of_v<TFormBaseFindV2, TForm>)
                form->View()->GridItems->ClickCellControl(0, TGrid::FixedRows + index);
            else
                QTest::mouseClick(form->View()->GridRows().at(index).RectangleTitle, Qt::LeftButton);
            QTest::mouseClick(form->View()->ButtonOk, Qt::LeftButton);
        });
        QTest::mouseClick(AButton, Qt::LeftButton);
    }

    QStringList FPickerRows;
    QString FPickerTitle;
};

TEST_F(ERPWizardTest, FromTheFirstStartToTheSignInScreen)
{
    Open();
    ASSERT_TRUE(Reach("TViewWelcome"));
    Child<QRadioButton>("RadioButtonAdmin")->setChecked(true);
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep1"));

    // Step 1: a city must be chosen; its country goes on.
    auto *step1 = Screen<TViewERPStep1>();
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пожалуйста укажите город."));
    EXPECT_TRUE(step1->IsMarked(step1->EditCity));
    Pick<TFormCitiesFind>(step1->ButtonCity, QStringLiteral("Омск"));
    EXPECT_EQ(step1->EditCity->text(), QStringLiteral("Омск"));
    EXPECT_FALSE(FService.Requests("GET", "/sign_up/cities").empty()) << "the sign-up list, before sign-in";
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep2"));

    // Step 2: every field but the template; the pickers list the country's entries.
    auto *step2 = Screen<TViewERPStep2>();
    EXPECT_EQ(step2->CountryId(), 1);
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пожалуйста укажите название Вашей компании (бренд)."));
    for (QLineEdit *edit : {step2->EditStructure, step2->EditCompany, step2->EditTypeProperty, step2->EditIndustry})
        EXPECT_TRUE(step2->IsMarked(edit)) << edit->objectName().toStdString();
    step2->EditStructure->setText(QStringLiteral(" Ромашка "));
    EXPECT_FALSE(step2->LabelError->isVisible()) << "typing takes the message away";
    step2->EditCompany->setText(QStringLiteral("ООО Ромашка"));
    Pick<TFormTypePropertiesFind>(step2->ButtonTypeProperty, QStringLiteral("ООО"));
    EXPECT_EQ(FPickerTitle, QStringLiteral("Выберите тип собственности:"));
    Pick<TFormIndustriesFind>(step2->ButtonIndustry, QStringLiteral("Логистика"));
    Pick<TFormClientSystemsFind>(step2->ButtonERPTemplate, QStringLiteral("Шаблон: торговля"));
    EXPECT_EQ(FPickerRows, QStringList{QStringLiteral("Шаблон: торговля, Россия")});
    EXPECT_EQ(FService.Requests("GET", "/sign_up/client_system_templates").back().Param("filter_country_id"), "1");
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep3"));
    EXPECT_EQ(Child<QLabel>("LabelMessageInfo")->text(), QStringLiteral("ERP создано успешно."));
    const auto tenantSent = FService.Requests("POST", "/sign_up/register_client_system");
    ASSERT_EQ(tenantSent.size(), 1u);
    const auto tenant = FakeObject::Parse(*FakeObject::Parse(tenantSent[0].Body)->Find("client_system"));
    EXPECT_EQ(tenant->Text("name"), "Ромашка");
    EXPECT_EQ(tenant->Text("country_id"), "1");
    EXPECT_EQ(tenant->Text("template_id"), "4");
    EXPECT_NE(tenant->Find("industry_id"), nullptr);

    // Step 3: Next waits for the consent.
    auto *step3 = Screen<TViewERPStep3>();
    const std::int64_t tenantId = step3->ClientSystemId();
    EXPECT_GE(tenantId, 5);
    EXPECT_EQ(step3->StructureId(), 100 + tenantId);
    EXPECT_FALSE(step3->ButtonNext->isEnabled());
    step3->CheckBoxPersonal->setChecked(true);
    EXPECT_TRUE(step3->ButtonNext->isEnabled());
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пожалуйста укажите отдел."));
    for (QLineEdit *edit : {step3->EditDepartment, step3->EditJob, step3->EditLastName, step3->EditFirstName,
                            step3->EditPhone, step3->EditEmail})
        EXPECT_TRUE(step3->IsMarked(edit)) << edit->objectName().toStdString();
    EXPECT_FALSE(step3->IsMarked(step3->EditMiddleName));
    // The position button without a department opens the department picker.
    Pick<TFormDepartmentJobsFind>(step3->ButtonJob, QStringLiteral("Бухгалтерия"));
    EXPECT_EQ(FPickerTitle, QStringLiteral("Выберите отдел:"));
    EXPECT_EQ(step3->EditDepartment->text(), QStringLiteral("Бухгалтерия"));
    Pick<TFormDepartmentJobsFind>(step3->ButtonJob, QStringLiteral("Главный бухгалтер"));
    EXPECT_EQ(FPickerTitle, QStringLiteral("Выберите должность:"));
    EXPECT_EQ(FPickerRows, (QStringList{QStringLiteral("Главный бухгалтер"), QStringLiteral("Бухгалтер")}));
    EXPECT_EQ(step3->EditJob->text(), QStringLiteral("Главный бухгалтер"));
    EXPECT_GE(step3->DepartmentId(), 0);
    step3->EditLastName->setText(QStringLiteral("Иванова"));
    step3->EditFirstName->setText(QStringLiteral("Анна"));
    QTest::keyClicks(step3->EditPhone, "+7 900");
    QTest::keyClicks(step3->EditEmail, "anna@romashka");
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пожалуйста укажите правильный номер телефона."));
    EXPECT_TRUE(step3->IsMarked(step3->EditEmail)) << "the wrong e-mail is marked too";
    step3->EditPhone->setText(QStringLiteral("+79001234567"));
    step3->EditEmail->setText(QStringLiteral("anna@romashka.test"));
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep4"));
    auto admins = FService.Requests("POST", "/sign_up/register_user_admin");
    ASSERT_EQ(admins.size(), 1u);
    EXPECT_NE(admins[0].Body.find("\"client_system_id\":" + std::to_string(tenantId)), std::string::npos)
        << admins[0].Body;

    // Back from step 4 keeps the tenant: the same e-mail again is refused,
    // another one registers for the same tenant.
    auto *step4 = Screen<TViewERPStep4>();
    QTest::mouseClick(step4->LabelBack, Qt::LeftButton);
    ASSERT_TRUE(Reach("TViewERPStep3"));
    EXPECT_EQ(step3->ClientSystemId(), tenantId);
    Pick<TFormDepartmentJobsFind>(step3->ButtonDepartment, QStringLiteral("Администрация"));
    Pick<TFormDepartmentJobsFind>(step3->ButtonJob, QStringLiteral("Офис-менеджер"));
    step3->EditLastName->setText(QStringLiteral("Иванова"));
    step3->EditFirstName->setText(QStringLiteral("Анна"));
    QTest::keyClicks(step3->EditPhone, "+79001234567");
    QTest::keyClicks(step3->EditEmail, "anna@romashka.test");
    step3->CheckBoxPersonal->setChecked(true);
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пользователь с указанным номером телефона либо e-mail уже существует."));
    step3->EditEmail->setText(QStringLiteral("boss@romashka.test"));
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep4"));
    admins = FService.Requests("POST", "/sign_up/register_user_admin");
    ASSERT_EQ(admins.size(), 3u);
    EXPECT_NE(admins[2].Body.find("\"client_system_id\":" + std::to_string(tenantId)), std::string::npos)
        << admins[2].Body;

    // Step 4: the code mailed to that address.
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Пожалуйста укажите код."));
    EXPECT_TRUE(FService.Requests("POST", "/passwords/check").empty());
    QTest::keyClicks(step4->EditCode, "1111");
    ClickNext();
    EXPECT_EQ(ErrorText(), QStringLiteral("Указан неверный код восстановления."));
    EXPECT_EQ(step4->EditCode->text(), QStringLiteral("1111"));
    step4->EditCode->setText(QStringLiteral("4821"));
    ClickNext();
    ASSERT_TRUE(Reach("TViewPasswordChange"));
    EXPECT_EQ(FService.Requests("POST", "/passwords/check").back().Param("email"), "boss@romashka.test");

    // The password screen, prefilled, ends on the sign-in screen.
    auto *change = Screen<TViewPasswordChange>();
    EXPECT_EQ(change->Email(), QStringLiteral("boss@romashka.test"));
    EXPECT_EQ(change->Code(), QStringLiteral("4821"));
    QTest::keyClicks(change->EditPassword, "secret1");
    QTest::keyClicks(change->EditPasswordVerify, "secret1");
    ClickNext();
    ASSERT_TRUE(Reach("TViewAuth"));
    EXPECT_EQ(FService.Requests("POST", "/passwords/reset").back().Param("password"), "secret1");
}

TEST_F(ERPWizardTest, BackLeadsWhereTheWizardCameFrom)
{
    SeedSettings();
    Open();
    ASSERT_TRUE(Reach("TViewAuth"));
    QTest::mouseClick(Child<QLabel>("LabelCreateERP"), Qt::LeftButton);
    ASSERT_TRUE(Reach("TViewERPStep1"));
    QTest::mouseClick(Screen<TViewERPStep1>()->LabelBack, Qt::LeftButton);
    ASSERT_TRUE(Reach("TViewAuth"));

    // A refused registration shows the service's code.
    QTest::mouseClick(Child<QLabel>("LabelCreateERP"), Qt::LeftButton);
    ASSERT_TRUE(Reach("TViewERPStep1"));
    auto *step1 = Screen<TViewERPStep1>();
    Pick<TFormCitiesFind>(step1->ButtonCity, QStringLiteral("Омск"));
    ClickNext();
    ASSERT_TRUE(Reach("TViewERPStep2"));
    auto *step2 = Screen<TViewERPStep2>();
    step2->EditStructure->setText(QStringLiteral("Ромашка"));
    step2->EditCompany->setText(QStringLiteral("ООО Ромашка"));
    Pick<TFormTypePropertiesFind>(step2->ButtonTypeProperty, QStringLiteral("АО"));
    Pick<TFormIndustriesFind>(step2->ButtonIndustry, QStringLiteral("Строительство"));
    FService.AddFault("POST", "/sign_up/register_client_system", FakeFault::Refuse(422), 1);
    ClickNext();
    EXPECT_TRUE(ErrorText().startsWith(QStringLiteral("Не удается создать ERP (")));
    EXPECT_TRUE(ErrorText().contains(QStringLiteral("422")));
    EXPECT_EQ(Current(), QStringLiteral("TViewERPStep2"));
    const auto sent = FService.Requests("POST", "/sign_up/register_client_system");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].Body.find(R"("template_id":null)"), std::string::npos) << "no template chosen";
    QTest::mouseClick(step2->LabelBack, Qt::LeftButton);
    ASSERT_TRUE(Reach("TViewERPStep1"));
    EXPECT_TRUE(step1->EditCity->text().isEmpty());
}

} // namespace
