// The pages bar under the grid and the footer above it.
#include "views/base/grid/View.Base.Grid.h"

#include "core/Core.Strings.h"
#include "helpers/Helper.Align.h"
#include "helpers/Helper.UpdateBracket.h"
#include "views/base/View.Base.Build.h"
#include "views/base/grid/View.Base.Grid.Pages.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace ViewBuild;

bool TViewBaseGrid::IsFooterVisible() const { return !LayoutFooter->isHidden(); }

void TViewBaseGrid::SetIsFooterVisible(bool AValue)
{
    // Above the pages bar: both are bottom-aligned, ordered by position.
    if (AValue && !LayoutPages->isHidden() && LayoutFooter->isHidden())
        LayoutFooter->move(LayoutFooter->x(), LayoutPages->y() - LayoutFooter->height());
    LayoutFooter->setVisible(AValue);
    RealignChildren(LayoutArea);
}

void TViewBaseGrid::SetIsPagesEnabled(bool AValue)
{
    FIsPagesEnabled = AValue;
    UpdatePages();
}

void TViewBaseGrid::SetTotalTitle(const QString &AText)
{
    LabelTotal->hide();
    LabelTotalTitle->setText(AText);
    LabelTotalTitle->adjustSize();
    LabelTotal->move(NextX(LabelTotalTitle) + MarginsOf(LabelTotal).left(), LabelTotal->y());
    LabelTotalTitle->show();
    RealignChildren(LayoutPagesAdditional);
}

void TViewBaseGrid::InitializeFooter()
{
    UpdateButtonItemsPerPageCaption();
    InitializeButton(ButtonItemsPerPage, ButtonItemsPerPage->text(), false);
    FIsPagesEnabled = true;
    SetIsButtonExportToExcel(false);
    SetIsButtonImportFromExcel(false);
    InitializeButton(ButtonExportToExcel, Translate(QStringLiteral("button_export_to_excel")), false);
    InitializeButton(ButtonImportFromExcel, Translate(QStringLiteral("button_import_from_excel")), false);
    MenuItemExportToExcelAll->setText(QStringLiteral("Все"));
    MenuItemExportToExcelSelectedOnly->setText(QStringLiteral("Только отмеченные данные"));
    for (QLabel *label : {LabelTotalTitle, LabelTotal}) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(14);
        label->setFont(font);
        label->setWordWrap(false);
    }
    SetStyleName(LabelTotalTitle, QStringLiteral("labelstyle"));
    SetStyleName(LabelTotal, QStringLiteral("labelvaluestyle"));
}

void TViewBaseGrid::ResizeFooter()
{
    UpdateButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
    UpdateButtonWidth(ButtonExportToExcel, 6, QStringLiteral("WW"));
    UpdateButtonWidth(ButtonImportFromExcel, 6, QStringLiteral("WW"));
}

void TViewBaseGrid::UpdatePages()
{
    TUpdateBracket bracket(LayoutPages);
    LabelTotal->hide();
    LabelTotalTitle->hide();
    ButtonPrevPage->hide();
    for (QPushButton *button : PageButtons())
        button->hide();
    ButtonNextPage->hide();
    ButtonItemsPerPage->hide();
    ButtonItemsPerPage->move(0, ButtonItemsPerPage->y());

    if (FIsPagesEnabled) {
        ButtonItemsPerPage->show();
        int x = NextX(ButtonItemsPerPage);
        const TPagesBarState state = ComputePagesBar(GetTotalPages(), GetCurrentPage());
        if (state.IsPrevVisible) {
            const auto buttons = PageButtons();
            ShowPagesBar(*this, state, GetCurrentPage(), ButtonPrevPage,
                         QList<QPushButton *>(buttons.begin(), buttons.end()), ButtonNextPage, x);
            LabelTotalTitle->show();
            LabelTotal->move(NextX(LabelTotalTitle) + MarginsOf(LabelTotal).left(), LabelTotal->y());
            LabelTotal->setVisible(!Trim(LabelTotalTitle->text()).isEmpty());
        }
    }
    LabelTotal->setText(QString::number(GetTotalItems()));
    LabelTotal->adjustSize();
    LabelTotalTitle->adjustSize();

    LayoutPages->setVisible(FIsPagesEnabled || IsButtonExportToExcel() || IsButtonImportFromExcel());
    RealignChildren(LayoutPages);
    RealignChildren(LayoutPagesAdditional);
    RealignChildren(LayoutArea);
}

void TViewBaseGrid::ButtonPageClick(QObject *ASender)
{
    try {
        const int page = TagOf(ASender);
        // A disabled arrow or a gap carries no page; the current page's
        // button does not react.
        if (page < 1 || page == GetCurrentPage())
            return;
        FSelectedPage = page;
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ButtonPageClick"), e);
    }
}

void TViewBaseGrid::ButtonItemsPerPageClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    for (QAction *item : PopupMenuItemsPerPage->actions())
        item->setChecked(TagOf(item) == FItemsPerPage);
    PopupMenuItemsPerPage->popup(QCursor::pos());
}

void TViewBaseGrid::MenuItemItemsPerPageClick(QObject *ASender)
{
    try {
        SetItemsPerPage(TagOf(ASender));
        for (QAction *item : PopupMenuItemsPerPage->actions())
            item->setChecked(TagOf(item) == FItemsPerPage);
        FSelectedPage = 1;
        UpdateButtonItemsPerPageCaption();
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("MenuItemItemsPerPageClick"), e);
    }
}
