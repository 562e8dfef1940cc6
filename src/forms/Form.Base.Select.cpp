#include "forms/Form.Base.Select.h"

#include "helpers/Helper.Align.h"

#include <QPushButton>

#include <cmath>

namespace {
constexpr int ClientWidth = 460;
constexpr int ClientHeight = 560;
constexpr int MinWidthWithoutView = 300;
// DialogMoveToButton marks a form placed above its control with Tag 1.
constexpr int PlacedAboveTag = 1;
} // namespace

TFormBaseSelect::TFormBaseSelect(QWidget *AParent, RViewBase AViewClass)
    : TFormBaseModal(QStringLiteral("FormBaseSelect"), ClientWidth, ClientHeight)
{
    Q_UNUSED(AParent)
    CreateHostedView(AViewClass ? AViewClass : TViewBaseSelect::StaticViewClass(),
                     TViewBaseSelect::StaticViewClass(), nullptr, QStringLiteral("select"), false);
    SetSizedToView(true);
    PlaceView();
}

void TFormBaseSelect::ApplyTheme(const QString &AStyleBook, const QString &ATheme, const QString &ABaseFontName,
                                 int ABaseFontSize, const QString &ALocale)
{
    ApplyHostedTheme(AStyleBook, ATheme, ABaseFontName, ABaseFontSize, ALocale);
}

const TSelectItems *TFormBaseSelect::OrderedItems() const { return View() ? &View()->OrderedItems() : nullptr; }

const TSelectItems *TFormBaseSelect::SelectedItems() const { return View() ? &View()->SelectedItems() : nullptr; }

int TFormBaseSelect::MinClientWidth() const
{
    const TViewBaseSelect *view = View();
    if (!view)
        return MinWidthWithoutView;
    const auto rowWidth = [](const QWidget *ARow) {
        const QMargins m = MarginsOf(ARow);
        return m.left() + m.right();
    };
    const int okRow = rowWidth(view->LayoutButtons2) + view->ButtonOk->width() + view->ButtonCancel->width()
                      + MarginsOf(view->ButtonOk).left();
    const int bulkRow = view->IsMultiSelect() ? rowWidth(view->LayoutButtons1) + view->ButtonSelectAll->width()
                                                    + view->ButtonUnselectAll->width()
                                                    + MarginsOf(view->ButtonUnselectAll).left()
                                              : 0;
    return std::max(okRow, bulkRow) / 2 * 2;
}

void TFormBaseSelect::UpdateClientWidth()
{
    const int newWidth = std::max(MinClientWidth(), View() ? int(std::lround(View()->RetrieveContentWidth())) : 0);
    // The right edge stays where it is.
    move(x() - (newWidth - width()), y());
    resize(newWidth, height());
}

bool TFormBaseSelect::StartModal(const QString &ATitle, const TSelectItems *AItems, bool AIsMultiSelect,
                                 bool AIsUnselect, bool AIsSelectOrder, bool AIsUpDownButtons, TNotifyEvent AOnChange)
{
    bool result = false;
    try {
        TViewBaseSelect *view = View();
        if (!view)
            return false;
        const int oldHeight = height();
        view->SetIsInitialized(true);
        view->ApplyScreenOptions();
        view->ApplyDefaultValues();
        view->SetTitle(ATitle);
        view->SetIsMultiSelect(AIsMultiSelect);
        view->SetIsUnselect(AIsUnselect);
        view->SetIsSelectOrder(AIsSelectOrder);
        view->SetIsUpDownButtons(AIsUpDownButtons);
        view->SetItems(AItems);
        view->SetOnChange(std::move(AOnChange));
        view->EnableClicks();
        // The buttons take their final widths first: the minimum width is made of them.
        view->ResizeView();

        UpdateClientWidth();
        view->UpdateHeight();
        resize(width(), view->height());
        // Placed above its control, the form keeps its bottom edge there.
        if (property("Tag").toInt() == PlacedAboveTag && height() != oldHeight)
            move(x(), y() + oldHeight - height());
        PlaceView();

        view->ResizeView();
        view->BeforeSwitchToView();

        result = RunModal();
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        result = false;
    }
    return result;
}

void TFormBaseSelect::PollView(bool &AIsOk, bool &AIsCancel) { View()->ScreenTasks(AIsOk, AIsCancel); }

void TFormBaseSelect::FormShow() { ShowTitledView(); }
