// Laying out a pages bar's buttons (the list screens' and the pickers').
#include "views/base/View.Base.Build.h"
#include "views/base/grid/View.Base.Grid.Pages.h"
#include "views/base/View.Base.h"

#include <QPushButton>

namespace {
void SetPageButton(TViewBase &AView, QPushButton *AButton, int &AX, int APage, int ACurrentPage)
{
    SetStyleName(AButton, PageButtonStyle(APage, ACurrentPage));
    if (APage < 0) {
        AButton->setText(QString());
        SetHitTest(AButton, true);
        AView.DisableButton(AButton);
        AButton->resize(AButton->height(), AButton->height());
    } else {
        AButton->setText(QString::number(APage));
        AView.EnableButton(AButton);
        // The current page's button shows where the user is; clicking it does nothing.
        SetHitTest(AButton, APage != ACurrentPage);
        AButton->setCursor(APage == ACurrentPage ? Qt::ArrowCursor : Qt::PointingHandCursor);
        TViewBase::UpdateButtonWidth(AButton, 1, QStringLiteral("WW"));
    }
    SetTag(AButton, APage);
    ViewBuild::PlaceAt(AButton, AX);
}
} // namespace

void ShowPagesBar(TViewBase &AView, const TPagesBarState &AState, int ACurrentPage, QPushButton *APrev,
                  const QList<QPushButton *> &APages, QPushButton *ANext, int &AX)
{
    if (!AState.IsPrevVisible)
        return;
    SetTag(APrev, AState.PrevTag);
    AState.IsPrevEnabled ? AView.EnableButton(APrev) : AView.DisableButton(APrev);
    ViewBuild::PlaceAt(APrev, AX);
    for (int i = 0; i < int(AState.Pages.size()) && i < int(APages.size()); ++i)
        SetPageButton(AView, APages[i], AX, AState.Pages[i], ACurrentPage);
    SetTag(ANext, AState.NextTag);
    AState.IsNextEnabled ? AView.EnableButton(ANext) : AView.DisableButton(ANext);
    ViewBuild::PlaceAt(ANext, AX);
}
