// The import mapping dialog driven like a user: the file from an injected
// chooser, the rows typed, a column chosen per field and a record picked;
// when OK is allowed, what Enter and Escape do, and what the caller reads.
#include "forms/tools/Form.Import.Excel.h"

#include "components/Component.Controls.h"
#include "platform/Platform.FileDialog.h"
#include "views/base/Core.ViewFactory.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class FormImportExcelTest : public ::testing::Test
{
protected:
    FormImportExcelTest()
    {
        // As the program does at start: the dialog's texts are known.
        RegisterViewImportExcel();
        TViewFactory::LazyRegisterViews();
        FFile = FDir.filePath(QStringLiteral("clients.xlsx"));
        QFile file(FFile);
        file.open(QIODevice::WriteOnly);
        file.write("PK\x03\x04 workbook");
        file.close();
        SetOpenFileChooser([this](const QString &, const QString &AFilter, const QString &) {
            FFilter = AFilter;
            return FFile;
        });
        TViewBase::SetMessageDialogRunner([this](const TMessageDialogRequest &ARequest) {
            FWarnings << ARequest.Content;
            return TModalResult(1);
        });
        FGroups.Add(QStringLiteral("1"), QStringLiteral("Общие"));
        FFields.Add(QStringLiteral("1"), QStringLiteral("cash_box_id"), QStringLiteral("Наш счёт/касса"), true,
                    std::int64_t(-1), QString());
        FFields.Add(QStringLiteral("1"), QStringLiteral("name"), QStringLiteral("Юридическое лицо контрагента"), true,
                    -1);
        FFields.Add(QStringLiteral("1"), QStringLiteral("email"), QStringLiteral("E-mail"), false, 3);
    }
    ~FormImportExcelTest() override
    {
        SetOpenFileChooser({});
        TViewBase::SetMessageDialogRunner(nullptr);
    }

    // Runs the dialog; AUser acts inside its modal loop, then the watch is
    // stepped by hand (the form only closes on a tick).
    bool Run(TFormImportExcel &AForm, const std::function<void(TFormImportExcel &)> &AUser,
             TImportExcelEntityFindEvent AFind = {})
    {
        QPointer<TFormImportExcel> guard(&AForm);
        QTimer::singleShot(0, &AForm, [&AForm, &AUser] {
            AUser(AForm);
            AForm.TimerTasksTimer();
        });
        QTimer::singleShot(5000, qApp, [guard] {
            if (guard && guard->isVisible())
                guard->reject();
        });
        const bool result = AForm.StartModal(&FGroups, &FFields, std::move(AFind));
        EXPECT_FALSE(AForm.isVisible());
        return result;
    }

    // The record picker of the caller: cash box 12.
    TImportExcelEntityFindEvent Picker()
    {
        return [this](QObject *, const QString &ACode, std::int64_t &AId, QString &ATitle) {
            FPicked << ACode;
            AId = 12;
            ATitle = QStringLiteral("Основная касса");
        };
    }

    static void ChooseColumn(TViewImportExcel *AView, int ARow, const QString &ALetter)
    {
        QComboBox *combo = AView->FieldRows()[ARow].ComboBoxColumn;
        combo->setCurrentIndex(combo->findText(ALetter));
    }

    QTemporaryDir FDir;
    QString FFile;
    QString FFilter;
    QStringList FWarnings;
    QStringList FPicked;
    TImportExcelGroups FGroups;
    TImportExcelFields FFields;
};

TEST_F(FormImportExcelTest, MappedFieldsFileAndRowsComeBackAfterEnter)
{
    TFormImportExcel form;
    const bool result = Run(
        form,
        [this](TFormImportExcel &AForm) {
            TViewImportExcel *view = AForm.View();
            EXPECT_FALSE(view->ButtonOk->isEnabled());
            QTest::mouseClick(view->ButtonSourceFileSelect, Qt::LeftButton);
            EXPECT_FALSE(view->ButtonSourceFileSelect->isVisibleTo(view));
            EXPECT_TRUE(view->ButtonSourceFileView->isVisibleTo(view));
            QTest::keyClicks(view->EditFirstRow, QStringLiteral(" 2 "));
            QTest::keyClicks(view->EditLastRow, QStringLiteral("40"));
            ChooseColumn(view, 1, QStringLiteral("C"));
            EXPECT_FALSE(view->ButtonOk->isEnabled()) << "the mandatory record is not picked yet";
            QTest::mouseClick(view->FieldRows()[0].ButtonEntity, Qt::LeftButton);
            EXPECT_EQ(view->FieldRows()[0].EditEntity->text(), QStringLiteral("Основная касса"));
            ASSERT_TRUE(view->ButtonOk->isEnabled());
            QTest::keyClick(view->EditLastRow, Qt::Key_Return);
        },
        Picker());
    EXPECT_TRUE(result);
    EXPECT_EQ(FFilter, QStringLiteral("Microsoft Excel|*.xls;*.xlsx"));
    EXPECT_EQ(FPicked, QStringList{QStringLiteral("cash_box_id")});
    EXPECT_EQ(form.FileName(), FFile);
    EXPECT_EQ(form.FirstRow(), 2);
    EXPECT_EQ(form.LastRow(), 40);
    const TImportExcelFields *selected = form.SelectedFields();
    ASSERT_NE(selected, nullptr);
    ASSERT_EQ(selected->Count(), 3);
    EXPECT_EQ(selected->GetItem(0).EntityId(), 12);
    EXPECT_EQ(selected->GetItem(0).EntityTitle(), QStringLiteral("Основная касса"));
    EXPECT_EQ(selected->GetItem(1).Code(), QStringLiteral("name"));
    EXPECT_EQ(selected->GetItem(1).ExcelColumnNumber(), 2);
    EXPECT_EQ(selected->GetItem(2).ExcelColumnNumber(), 3) << "the preset column D";
    EXPECT_EQ(FFields.GetItem(1).ExcelColumnNumber(), -1) << "the dialog works on its own copy";
}

TEST_F(FormImportExcelTest, WhenOkIsAllowed)
{
    FFields.GetItem(0).SetIsMandatory(false);
    const struct
    {
        const char *Name;
        const char *First;
        const char *Last;
        const char *NameColumn;
        const char *EmailColumn;
        bool IsFile;
        bool IsOk;
    } cases[] = {
        {"all given", "1", "5", "A", "D", true, true},
        {"equal rows", "5", "5", "A", "", true, true},
        {"no file", "1", "5", "A", "D", false, false},
        {"first row empty", "", "5", "A", "D", true, false},
        {"first row not a number", "1a", "5", "A", "D", true, false},
        {"first row 0", "0", "5", "A", "D", true, false},
        {"last row below the first", "6", "5", "A", "D", true, false},
        {"a mandatory column unmapped", "1", "5", "", "D", true, false},
        {"nothing mapped at all", "1", "5", "", "", true, false},
    };
    for (const auto &c : cases) {
        TFormImportExcel form;
        Run(form, [&c](TFormImportExcel &AForm) {
            TViewImportExcel *view = AForm.View();
            if (c.IsFile)
                view->ButtonSourceFileSelectClick();
            QTest::keyClicks(view->EditFirstRow, QLatin1String(c.First));
            QTest::keyClicks(view->EditLastRow, QLatin1String(c.Last));
            ChooseColumn(view, 1, QLatin1String(c.NameColumn));
            ChooseColumn(view, 2, QLatin1String(c.EmailColumn));
            EXPECT_EQ(view->ButtonOk->isEnabled(), c.IsOk) << c.Name;
            view->ButtonCancelClick();
        });
    }
}

TEST_F(FormImportExcelTest, ColumnsPresetsAndManyFields)
{
    FFields.GetItem(1).SetExcelColumnNumber(0);
    for (int i = 0; i < 9; ++i)
        FFields.Add(QStringLiteral("1"), QStringLiteral("extra%1").arg(i), QStringLiteral("Поле %1").arg(i), false, -1);
    TFormImportExcel form;
    Run(form, [](TFormImportExcel &AForm) {
        TViewImportExcel *view = AForm.View();
        QComboBox *name = view->FieldRows()[1].ComboBoxColumn;
        EXPECT_EQ(name->currentText(), QStringLiteral("A")) << "column 0 is A";
        EXPECT_EQ(name->count(), 27);
        EXPECT_EQ(name->itemText(26), QStringLiteral("Z"));
        EXPECT_EQ(view->FieldRows()[3].ComboBoxColumn->currentText(), QString());
        EXPECT_EQ(view->SelectedFields().Count(), 2) << "column A and the preset D";
        // Choosing the empty entry again unmaps the field.
        ChooseColumn(view, 1, QString());
        EXPECT_EQ(view->SelectedFields().Count(), 1);
        EXPECT_EQ(view->PanelFields->height(), 6 + 10 * 34 + 6) << "ten rows show, the rest scroll";
        EXPECT_EQ(AForm.height(), view->height());
        // Without a picker the drop-down changes nothing.
        QTest::mouseClick(view->FieldRows()[0].ButtonEntity, Qt::LeftButton);
        EXPECT_TRUE(view->FieldRows()[0].EditEntity->text().isEmpty());
        QTest::keyClick(&AForm, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.isVisible());

    // The same dialog with ten fields is 20 narrower: no room for a scroll bar.
    TImportExcelFields few;
    for (int i = 0; i < 10; ++i)
        few.Add(QStringLiteral("1"), QStringLiteral("f%1").arg(i), QStringLiteral("Поле"), false, -1);
    FFields.Assign(&few);
    TFormImportExcel narrow;
    double narrowWidth = 0;
    Run(narrow, [&narrowWidth](TFormImportExcel &AForm) {
        narrowWidth = AForm.View()->RetrieveContentWidth();
        AForm.View()->ButtonCancelClick();
    });
    few.Add(QStringLiteral("1"), QStringLiteral("f10"), QStringLiteral("Поле"), false, -1);
    FFields.Assign(&few);
    TFormImportExcel wide;
    Run(wide, [narrowWidth](TFormImportExcel &AForm) {
        EXPECT_DOUBLE_EQ(AForm.View()->RetrieveContentWidth(), narrowWidth + 20);
        AForm.View()->ButtonCancelClick();
    });
}

TEST_F(FormImportExcelTest, AFileGoneSinceItWasChosenKeepsTheDialogOpen)
{
    TFormImportExcel form;
    const bool result = Run(form, [this](TFormImportExcel &AForm) {
        TViewImportExcel *view = AForm.View();
        view->ButtonSourceFileSelectClick();
        QTest::keyClicks(view->EditFirstRow, QStringLiteral("1"));
        QTest::keyClicks(view->EditLastRow, QStringLiteral("3"));
        ChooseColumn(view, 1, QStringLiteral("B"));
        view->FieldRows()[0].ButtonEntity->click();
        ASSERT_TRUE(view->ButtonOk->isEnabled());
        QFile::remove(FFile);
        QTest::mouseClick(view->ButtonOk, Qt::LeftButton);
        AForm.TimerTasksTimer();
        EXPECT_TRUE(AForm.isVisible());
        EXPECT_EQ(FWarnings.size(), 1);
        // The delete button clears the choice; OK is off again.
        QTest::mouseClick(view->ButtonSourceFileDelete, Qt::LeftButton);
        EXPECT_TRUE(view->FileName().isEmpty());
        EXPECT_FALSE(view->ButtonOk->isEnabled());
        QTest::keyClick(&AForm, Qt::Key_Escape);
    }, Picker());
    EXPECT_FALSE(result);
    ASSERT_EQ(FWarnings.size(), 1);
    EXPECT_TRUE(FWarnings[0].startsWith(QStringLiteral("Не удается открыть файл.")));
}

} // namespace
