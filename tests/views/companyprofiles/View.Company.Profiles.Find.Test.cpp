// The company profile picker on the stand-in: rows read as the structures the
// profiles present, the search goes to the structure filter, and with "new"
// allowed every page starts with "Новый профиль" (id 0).
#include "fake_service/FakeService.CompanyProfiles.h"
#include "forms/companyprofiles/Form.Company.Profiles.Find.h"
#include "support/ModalRun.h"
#include "support/PickerRows.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

class CompanyProfilesFindTest : public ScreenFixture
{
protected:
    CompanyProfilesFindTest()
    {
        AddFakeCompanyProfiles(FService);
        SeedFakeCompanyProfiles(FService, 1);
        AddFakeCompanyProfile(FService, 2, "Чужой", "ООО «Чужое»", "+7", true);
    }

    // Runs the picker's form with AOptions, chooses the row ARowIndex (0-based) and confirms.
    const TCompanyProfile *Choose(TFormCompanyProfilesFind &AForm, const TCompanyProfilesFindOptions &AOptions,
                                  int ARowIndex, QStringList &ARows)
    {
        const bool isOk = RunModal<TFormCompanyProfilesFind>(
            AForm, [&] { return AForm.StartModal(&AOptions, nullptr); }, [&](TFormCompanyProfilesFind &AOpen) {
                ASSERT_TRUE(ServeUntil([&AOpen] { return AOpen.View()->GetItemsCount() > 1; }));
                ARows = PickerRows(AOpen.View());
                AOpen.View()->GridItems->ClickCellControl(0, 1 + ARowIndex);
                QTest::mouseClick(AOpen.View()->ButtonOk, Qt::LeftButton);
            });
        return isOk ? AForm.SelectedItem() : nullptr;
    }
};

TEST_F(CompanyProfilesFindTest, NewProfileRowLeadsEveryPage)
{
    TFormCompanyProfilesFind form(nullptr, &FBroker);
    TCompanyProfilesFindOptions options;
    options.FIsUnselect = false;
    options.FIsNewSelect = true;
    options.FFilter.SetClientSystemId(1);
    QStringList rows;

    const TCompanyProfile *chosen = Choose(form, options, 2, rows);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Новый профиль"), QStringLiteral("Альфа"), QStringLiteral("Бета"),
                                 QStringLiteral("Гамма")}));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Structure(), QStringLiteral("Бета"));
    const QUrlQuery first(QString::fromStdString(FService.Requests("GET", "/company_profiles").front().QueryString));
    EXPECT_EQ(first.toString().toStdString(), "locale=ru&filter_client_system_id=1&page=1&count=50");

    options.FIsNewSelect = false;
    chosen = Choose(form, options, 0, rows);
    EXPECT_EQ(rows.size(), 3) << "no row of the picker's own";
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Structure(), QStringLiteral("Альфа"));
}

TEST_F(CompanyProfilesFindTest, SearchWithoutMatchesLeavesOnlyTheNewProfile)
{
    auto *view = OpenPicker<TViewCompanyProfilesFind>([](TViewCompanyProfilesFind *AView) {
        TCompanyProfilesFindOptions options;
        options.FIsUnselect = false;
        options.FIsNewSelect = true;
        options.FFilter.SetClientSystemId(1);
        AView->SetOptions(&options);
    });
    Settle();
    TypeText(view->EditFilter, QStringLiteral("Омега"));
    Step(1.1);
    Settle();
    const QUrlQuery last(QString::fromStdString(FService.Requests("GET", "/company_profiles").back().QueryString));
    EXPECT_EQ(last.queryItemValue(QStringLiteral("filter_structure_name"), QUrl::FullyDecoded), QStringLiteral("Омега"));
    ASSERT_EQ(PickerRows(view), QStringList{QStringLiteral("Новый профиль")});
    view->GridItems->ClickCellControl(0, 1);
    ASSERT_EQ(view->GetSelectedCount(), 1);
    EXPECT_EQ(view->GetSelectedItemId(0), 0);
    EXPECT_TRUE(view->ButtonOk->isEnabled());
}

} // namespace
