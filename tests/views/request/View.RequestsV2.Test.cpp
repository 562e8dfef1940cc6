// The second requests list: its columns, that it never shows rows, and the
// status filter chosen in the select dialog.
#include "components/Component.Controls.h"
#include "forms/Form.Base.Select.h"
#include "platform/Platform.Grid.h"
#include "support/ScreenFixture.h"
#include "support/TypeText.h"
#include "views/request/View.RequestsV2.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class RequestsV2Test : public ScreenFixture
{
protected:
    // AOpen asks for the status dialog; AUser acts in it once it is up.
    // False when no dialog opened.
    static bool ChooseStatuses(TViewRequestsV2 *AView, const std::function<void()> &AOpen,
                               const std::function<void(TFormBaseSelect &)> &AUser)
    {
        bool isOpened = false;
        QTimer::singleShot(0, AView, [&] {
            if (auto *form = qobject_cast<TFormBaseSelect *>(QApplication::activeModalWidget())) {
                isOpened = true;
                AUser(*form);
                form->TimerTasksTimer();
            }
        });
        AOpen();
        QCoreApplication::processEvents();
        return isOpened;
    }
    static void ClickStatusButton(TViewRequestsV2 *AView)
    {
        QTest::mouseClick(AView->GetColumnHeaderEditButton(TViewRequestsV2::StatusColumn), Qt::LeftButton);
    }
};

TEST_F(RequestsV2Test, ThirteenTitledColumnsAndNeverARow)
{
    auto *view = Open<TViewRequestsV2>();
    Step(2);
    const struct
    {
        const char *Code;
        const char *Title;
        bool IsEdit;
        bool IsSort;
    } columns[] = {
        {"number", "№", true, true},
        {"detail", "Подробно", false, false},
        {"request", "Задача", true, true},
        {"status", "Статус", true, false},
        {"activated", "Активация", false, true},
        {"executed", "Завершение", false, true},
        {"partner_structure", "Название контрагента", true, true},
        {"partner_company", "Юр.лицо контрагента", true, true},
        {"project_title", "Название проекта", true, true},
        {"amount", "Сумма без НДС", false, true},
        {"author", "Автор", true, true},
        {"signer", "Подписант", true, true},
        {"delete", "Удаление", false, false},
    };
    ASSERT_EQ(view->GetColumnsCount(), 13);
    ASSERT_EQ(view->GridEntities->ColumnCount(), 13);
    for (int i = 0; i < 13; ++i) {
        const QString code = QString::fromLatin1(columns[i].Code);
        EXPECT_EQ(view->GetColumnOrder(code), i) << columns[i].Code;
        ASSERT_TRUE(view->GetColumnHeaderTitle(code)) << columns[i].Code;
        EXPECT_EQ(view->GetColumnHeaderTitle(code)->text(), QString::fromUtf8(columns[i].Title)) << columns[i].Code;
        EXPECT_EQ(view->GetColumnHeaderEdit(code) != nullptr, columns[i].IsEdit) << columns[i].Code;
        EXPECT_EQ(view->GetColumn(code)->IsSort(), columns[i].IsSort) << columns[i].Code;
    }
    EXPECT_EQ(view->GetColumnHeaderSorts(QStringLiteral("number")), TGridColumnSort::Desc);
    // The status is chosen, never typed.
    EXPECT_EQ(view->GetColumnHeaderEdit(TViewRequestsV2::StatusColumn)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(view->GetColumnHeaderEdit(TViewRequestsV2::StatusColumn)->text(), "Все");
    EXPECT_FALSE(view->IsFooterVisible());

    view->HideGridColumn(QStringLiteral("request"), true);
    view->HideGridColumn(QStringLiteral("signer"), true);
    EXPECT_TRUE(view->IsColumnVisible(QStringLiteral("request")));
    EXPECT_FALSE(view->IsColumnVisible(QStringLiteral("signer")));

    // Typing a filter asks for nothing and shows nothing.
    TypeText(view->GetColumnHeaderEdit(QStringLiteral("author")), QStringLiteral("Ли"));
    Step(2);
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows);
    EXPECT_TRUE(FService.Requests("GET", "/requests").empty());
}

TEST_F(RequestsV2Test, TheStatusDialogStoresTheChosenCodes)
{
    auto *view = Open<TViewRequestsV2>();
    // The dialog's entries at Toggled are clicked, then OK (or Cancel).
    const struct
    {
        const char *Name;
        const char *Before;
        QList<bool> Shown;
        QList<int> Toggled;
        bool IsOk;
        const char *After;
        const char *Header;
    } cases[] = {
        {"every status shown ticked; all six stay all", "", {true, true, true, true, true, true}, {}, true, "",
         "Все"},
        {"nothing ticked is none", "", {true, true, true, true, true, true}, {0, 1, 2, 3, 4, 5}, true, "none",
         "Фильтр"},
        {"two in the dialog's order", "", {true, true, true, true, true, true}, {5, 0, 2, 3}, true,
         "executed,rejected", "Фильтр"},
        {"the stored codes are ticked", "executed,rejected", {false, true, false, false, true, false}, {3}, true,
         "executed,completed,rejected", "Фильтр"},
        {"none ticks nothing; ticking all is all again", "none", {false, false, false, false, false, false},
         {0, 1, 2, 3, 4, 5}, true, "", "Все"},
        {"cancel changes nothing", "verified", {false, false, true, false, false, false}, {0}, false, "verified",
         "Фильтр"},
    };
    for (const auto &c : cases) {
        view->SetFilterStatus(QString::fromLatin1(c.Before));
        view->SetLastStartDataRetrieve(1);
        QList<bool> shown;
        ASSERT_TRUE(ChooseStatuses(view, [view] { ClickStatusButton(view); }, [&](TFormBaseSelect &AForm) {
            const TSelectItems &items = AForm.View()->OrderedItems();
            for (const TSelectItem &item : items)
                shown << item.IsSelected;
            EXPECT_EQ(items.size(), 6);
            EXPECT_EQ(items.value(5).Title, "Удалённая");
            for (int row : c.Toggled)
                QTest::mouseClick(AForm.View()->MarkAt(row), Qt::LeftButton);
            QTest::mouseClick(c.IsOk ? AForm.View()->ButtonOk : AForm.View()->ButtonCancel, Qt::LeftButton);
        })) << c.Name;
        EXPECT_EQ(shown, c.Shown) << c.Name;
        EXPECT_EQ(view->FilterStatus(), QString::fromLatin1(c.After)) << c.Name;
        EXPECT_EQ(view->GetColumnHeaderEdit(TViewRequestsV2::StatusColumn)->text(), QString::fromUtf8(c.Header))
            << c.Name;
        // A confirmed choice makes the next tick ask again.
        EXPECT_EQ(view->LastStartDataRetrieve() == 0, c.IsOk) << c.Name;
    }

    // Clearing the filters empties the status filter too.
    view->SetFilterStatus(QStringLiteral("none"));
    view->ClearFilters();
    EXPECT_EQ(view->FilterStatus(), QString());
    EXPECT_EQ(view->GetColumnHeaderEdit(TViewRequestsV2::StatusColumn)->text(), "Все");

    // A click without a control opens nothing.
    EXPECT_FALSE(ChooseStatuses(
        view, [view] { view->GridColumnHeaderStatusClick(nullptr); },
        [](TFormBaseSelect &AForm) { QTest::mouseClick(AForm.View()->ButtonCancel, Qt::LeftButton); }));
}

} // namespace
