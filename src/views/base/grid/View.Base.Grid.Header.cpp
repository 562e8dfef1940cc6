// The header row of list screens: one sorted column at a time, header filters
// that restart the list (a typed filter waits for a pause in the typing), the
// header menu and the column chooser with its live preview.
#include "views/base/grid/View.Base.Grid.h"
#include "helpers/Helper.Properties.h"

#include "core/Core.Strings.h"
#include "forms/Form.Base.Select.h"
#include "helpers/Helper.Align.h"
#include "platform/Platform.Grid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// A typed filter starts the list this long after the last keystroke.

void SetRightMargin(QWidget *AControl, int AValue)
{
    if (!AControl)
        return;
    QMargins margins = MarginsOf(AControl);
    margins.setRight(AValue);
    SetMargins(AControl, margins);
}

int ReservedWidth(const QWidget *AIcon) { return AIcon->width() + MarginsOf(AIcon).left(); }
} // namespace

TGridColumnSort TViewBaseGrid::NextHeaderSort(TGridColumnSort ACurrent)
{
    return ACurrent == TGridColumnSort::Asc ? TGridColumnSort::Desc : TGridColumnSort::Asc;
}

void TViewBaseGrid::HeaderSortCaptionKeys(TValueType AValueType, QString &AAscKey, QString &ADescKey)
{
    const QString kind = IsValueTypeDate(AValueType)     ? QStringLiteral("date_")
                         : IsValueTypeNumber(AValueType) ? QStringLiteral("number_")
                                                         : QString();
    AAscKey = QStringLiteral("base_grid_menu_sort_") + kind + QStringLiteral("asc");
    ADescKey = QStringLiteral("base_grid_menu_sort_") + kind + QStringLiteral("desc");
}

void TViewBaseGrid::RequestDataRetrieve() { SetLastStartDataRetrieve(0); }

void TViewBaseGrid::UpdateSort(const QString &ACode, TGridColumnSort ASort)
{
    if (!Columns())
        return;
    for (TGridColumn *column : Columns()->ToArray()) {
        try {
            int reserved = 0;
            QToolButton *sortIcon = column->HeaderButtonSort();
            QToolButton *filterIcon = column->HeaderButtonFilter();
            if (!ACode.isEmpty() && SameText(ACode, column->Code())) {
                column->SetSort(ASort);
                if (sortIcon) {
                    if (ASort == TGridColumnSort::Desc)
                        InitializeButtonSortDesc(sortIcon);
                    else
                        InitializeButtonSortAsc(sortIcon);
                    const bool isShown = ASort != TGridColumnSort::None;
                    sortIcon->setVisible(isShown);
                    if (isShown)
                        reserved += ReservedWidth(sortIcon);
                }
                // The sort icon takes the filter icon's place.
                if (filterIcon) {
                    const bool isShown = reserved == 0 && column->IsFilter();
                    filterIcon->setVisible(isShown);
                    if (isShown)
                        reserved += ReservedWidth(filterIcon);
                }
            } else {
                column->SetSort(TGridColumnSort::None);
                if (sortIcon)
                    sortIcon->hide();
                if (filterIcon) {
                    filterIcon->setVisible(column->IsFilter());
                    if (column->IsFilter())
                        reserved += ReservedWidth(filterIcon);
                }
            }
            // The title's text must not run under the icon.
            if (QLabel *title = column->HeaderTitle()) {
                SetRightMargin(title, reserved);
                reserved = 0;
            }
            if (reserved == 0) {
                SetRightMargin(column->HeaderEdit(), 0);
                SetRightMargin(column->HeaderButton1(), 0);
                SetRightMargin(column->HeaderButton2(), 0);
            }
        } catch (const std::exception &e) {
            LogGridFailure(QStringLiteral("UpdateSort"), QStringLiteral("code: ") + ACode, e);
        }
    }
}

void TViewBaseGrid::GridColumnHeaderMouseUp(QObject *ASender, QMouseEvent *AEvent)
{
    try {
        if (!AEvent)
            return;
        TGridColumn *column = GetColumn(TagStringOf(ASender));
        if (!column)
            return;
        if (AEvent->button() == Qt::LeftButton) {
            if (!column->IsSort())
                return;
            UpdateSort(column->Code(), NextHeaderSort(column->Sort()));
            RequestDataRetrieve();
        } else if (AEvent->button() == Qt::RightButton) {
            PopupGridHeaderMenu(column, AEvent->globalPosition());
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("GridColumnHeaderMouseUp"), e);
    }
}

void TViewBaseGrid::PopupGridHeaderMenu(TGridColumn *AColumn, const QPointF &AScreenPos)
{
    const QString code = AColumn->Code();
    const bool isSort = AColumn->IsSort();
    MenuItemGridSortColumnAscToDesc->setVisible(isSort);
    MenuItemGridSortColumnDescToAsc->setVisible(isSort);
    MenuItemGridHeaderSep1->setVisible(isSort);
    if (isSort) {
        QString ascKey, descKey;
        HeaderSortCaptionKeys(AColumn->ValueType(), ascKey, descKey);
        MenuItemGridSortColumnAscToDesc->setText(TranslateDefault(ascKey));
        SetTagString(MenuItemGridSortColumnAscToDesc, code);
        MenuItemGridSortColumnAscToDesc->setChecked(AColumn->Sort() == TGridColumnSort::Asc);
        MenuItemGridSortColumnDescToAsc->setText(TranslateDefault(descKey));
        SetTagString(MenuItemGridSortColumnDescToAsc, code);
        MenuItemGridSortColumnDescToAsc->setChecked(AColumn->Sort() == TGridColumnSort::Desc);
    }
    SetTagString(MenuItemGridColumnClearFilter, code);
    MenuItemGridColumnClearFilter->setVisible(AColumn->IsFilter());
    MenuItemGridHeaderSep2->setVisible(AColumn->IsFilter());
    MenuItemGridColumns->setVisible(true);
    UpdatePopupMenuGridHeader(code);
    PopupMenuGridHeader->popup(AScreenPos.toPoint());
}

void TViewBaseGrid::SortFromMenu(QObject *ASender, TGridColumnSort ASort)
{
    auto *item = qobject_cast<QAction *>(ASender);
    if (!item)
        return;
    const TGridColumn *column = GetColumn(TagStringOf(item));
    if (!column)
        return;
    MenuItemGridSortColumnAscToDesc->setChecked(ASort == TGridColumnSort::Asc);
    MenuItemGridSortColumnDescToAsc->setChecked(ASort == TGridColumnSort::Desc);
    UpdateSort(column->Code(), ASort);
    StartDataRetrieve();
}

void TViewBaseGrid::MenuItemGridSortColumnAscToDescClick(QObject *ASender)
{
    try {
        SortFromMenu(ASender, TGridColumnSort::Asc);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("MenuItemGridSortColumnAscToDescClick"), e);
    }
}

void TViewBaseGrid::MenuItemGridSortColumnDescToAscClick(QObject *ASender)
{
    try {
        SortFromMenu(ASender, TGridColumnSort::Desc);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("MenuItemGridSortColumnDescToAscClick"), e);
    }
}

// ---- header filters ----

void TViewBaseGrid::GridColumnHeaderEditChange(QObject *ASender)
{
    Q_UNUSED(ASender)
    SetSelectedPage(1);
    RequestDataRetrieve();
}

void TViewBaseGrid::GridColumnHeaderEditTyping(QObject *ASender)
{
    Q_UNUSED(ASender)
    SetSelectedPage(1);
    // Every keystroke pushes the periodic retrieve back to the delay after it.
    SetLastStartDataRetrieve(CurrentTime() - PeriodicallyDataRetrieveInterval() + HeaderTypingDelay() / 86400.0);
}

void TViewBaseGrid::ClearGridColumnHeader(const QString &ACode)
{
    try {
        const TGridColumn *column = GetColumn(ACode);
        if (!column || column->HeaderType() != TGridColumnHeaderType::Auto)
            return;
        if (QLineEdit *edit = column->HeaderEdit()) {
            const QSignalBlocker blocker(edit);
            edit->clear();
            edit->setProperty(CommittedTextProperty, QString());
        }
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ClearGridColumnHeader"), QStringLiteral("code: ") + ACode, e);
    }
}

void TViewBaseGrid::MenuItemGridColumnClearFilterClick(QObject *ASender)
{
    try {
        ClearGridColumnHeader(TagStringOf(ASender));
        StartDataRetrieve();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("MenuItemGridColumnClearFilterClick"), e);
    }
}

void TViewBaseGrid::ClearFilters()
{
    try {
        if (!Columns())
            return;
        const std::vector<TGridColumn *> columns = Columns()->ToArray();
        for (size_t i = 0; i < columns.size(); ++i) {
            // One failing column does not keep the others from clearing.
            try {
                ClearGridColumnHeader(columns[i]->Code());
            } catch (const std::exception &e) {
                LogGridFailure(QStringLiteral("ClearFilters.1"), QStringLiteral("index: %1").arg(i), e);
            }
        }
        SetSelectedPage(1);
        RequestDataRetrieve();
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ClearFilters.2"), e);
    }
}

// ---- column chooser ----

void TViewBaseGrid::MenuItemGridColumnsClick(QObject *ASender)
{
    Q_UNUSED(ASender)
    bool isShadow = false;
    try {
        ResetErrors();
        ResetEditFocuses();
        auto form = std::make_unique<TFormBaseSelect>(nullptr, nullptr);
        form->ApplyTheme(window()->styleSheet(), Theme(), BaseFontName(), BaseFontSize(), Locale());
        TSelectItems items;
        for (TGridColumn *column : Columns() ? Columns()->ToArray() : std::vector<TGridColumn *>{}) {
            const TGridColumnVisibility visibility = column->Visibility();
            if (!column->IsCustomizable() || visibility == TGridColumnVisibility::AlwaysInvisible)
                continue;
            const bool isVisible = IsColumnVisible(column);
            // The rebuild after the dialog keeps the user's widths.
            if (isVisible && column->Order() >= 0 && column->Order() < GridEntities->ColumnCount())
                column->SetWidth(GridEntities->ColumnWidths(column->Order()));
            if (const QLabel *title = column->HeaderTitle())
                items.Add(column->DefaultOrder(), title->text(), isVisible,
                          visibility == TGridColumnVisibility::AlwaysVisible);
        }
        form->resize(form->MinClientWidth(), form->height());
        DialogMoveToCenter(form.get());
        ShowShadow();
        isShadow = true;
        const bool isOk = form->StartModal(TranslateDefault(QStringLiteral("base_grid_select_columns")), &items, true,
                                           false, true, false, [this](QObject *AView) { GridColumnsChange(AView); });
        // Cancel undoes the live preview.
        const TSelectItems *chosen = isOk ? form->OrderedItems() : nullptr;
        ChangeGridColumns(chosen ? *chosen : items);
        HideShadow();
        isShadow = false;
        form->setStyleSheet(QString());
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("MenuItemGridColumnsClick"), e);
        if (isShadow)
            HideShadow();
    }
}

void TViewBaseGrid::GridColumnsChange(QObject *ASender)
{
    try {
        if (const auto *view = qobject_cast<const TViewBaseSelect *>(ASender))
            ChangeGridColumns(view->OrderedItems());
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("GridColumnsChange"), e);
    }
}

void TViewBaseGrid::ChangeGridColumns(const TSelectItems &AItems)
{
    try {
        if (!Columns())
            return;
        // Only the offered columns change: they take the places they held
        // among themselves, in the chosen order; every other column keeps
        // its place and its visibility.
        std::vector<TGridColumn *> offered;
        std::vector<const TSelectItem *> choices;
        for (const TSelectItem &item : AItems) {
            const int index = Columns()->IndexOfByDefaultOrder(int(item.Id));
            if (index < 0)
                continue;
            TGridColumn *column = Columns()->Items(index);
            if (std::find(offered.begin(), offered.end(), column) != offered.end())
                continue;
            offered.push_back(column);
            choices.push_back(&item);
        }
        std::vector<int> places;
        for (const TGridColumn *column : offered)
            places.push_back(column->Order());
        std::sort(places.begin(), places.end());
        for (size_t j = 0; j < offered.size(); ++j) {
            TGridColumn *column = offered[j];
            column->SetOrder(places[j]);
            if (column->Visibility() == TGridColumnVisibility::Changeable)
                column->SetVisible(choices[j]->IsSelected);
        }
        Columns()->ReArrangeByOrder();
        ApplyColumnsToGrid(0);
    } catch (const std::exception &e) {
        LogGridFailure(QStringLiteral("ChangeGridColumns"), e);
    }
}
