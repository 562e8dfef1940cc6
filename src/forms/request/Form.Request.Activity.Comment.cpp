#include "forms/request/Form.Request.Activity.Comment.h"

#include <QPushButton>

#include <cmath>

namespace {
constexpr int DesignWidth = 460;
constexpr int DesignHeight = 560;
constexpr int CommentMinWidthWithoutView = 500;
} // namespace

TFormRequestActivityComment::TFormRequestActivityComment(QWidget *AParent, TBroker *ABroker)
    : TFormBaseModal(QStringLiteral("FormRequestActivityComment"), DesignWidth, DesignHeight)
{
    Q_UNUSED(AParent)
    CreateHostedView(TViewRequestActivityComment::StaticViewClass(), TViewRequestActivityComment::StaticViewClass(),
                     ABroker, QStringLiteral("comment"), false);
    SetSizedToView(true);
    PlaceView();
}

void TFormRequestActivityComment::ApplyTheme(const QString &AStyleBook, const QString &ATheme,
                                             const QString &ABaseFontName, int ABaseFontSize, const QString &ALocale)
{
    ApplyHostedTheme(AStyleBook, ATheme, ABaseFontName, ABaseFontSize, ALocale);
    if (View())
        View()->ApplyScreenOptions();
}

QString TFormRequestActivityComment::Comment() const { return View() ? View()->Comment() : QString(); }

int TFormRequestActivityComment::MinClientWidth() const
{
    const TViewRequestActivityComment *view = View();
    return view ? ButtonRowWidth(view->LayoutButtons, view->ButtonOk, view->ButtonCancel) : CommentMinWidthWithoutView;
}

void TFormRequestActivityComment::UpdateClientWidth()
{
    FitWidthCentred(View() ? int(std::trunc(View()->RetrieveContentWidth())) : CommentMinWidthWithoutView);
}

bool TFormRequestActivityComment::StartModal(const QString &AComment, bool AIsReadOnly)
{
    try {
        TViewRequestActivityComment *view = View();
        if (!view)
            return false;
        view->SetIsInitialized(true);
        view->ApplyDefaultValues();
        view->SetComment(AComment);
        view->SetIsReadOnly(AIsReadOnly);
        view->EnableClicks();
        UpdateClientWidth();
        view->UpdateHeight();
        resize(width(), view->height());
        PlaceView();
        view->ResizeView();
        UpdateClientWidth();
        return RunModal();
    } catch (const std::exception &e) {
        LogFailure("StartModal", e);
        return false;
    }
}

void TFormRequestActivityComment::PollView(bool &AIsOk, bool &AIsCancel) { View()->ScreenTasks(AIsOk, AIsCancel); }

void TFormRequestActivityComment::FormShow() { ShowTitledView(); }
