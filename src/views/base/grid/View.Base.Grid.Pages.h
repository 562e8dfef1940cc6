#pragma once
// What the pages bar under a list shows for a page count and a current page:
// the previous/next buttons and up to nine page buttons with gaps, so that the
// first, the last and the pages around the current one are always reachable.
#include <QList>
#include <QString>

class QPushButton;
class TViewBase;

struct TPagesBarState
{
    static constexpr int PageButtonCount = 9;
    // A page button showing no page.
    static constexpr int Gap = -1;

    bool IsPrevVisible = false;
    bool IsPrevEnabled = false;
    int PrevTag = 0; // the page the button selects; 0 when disabled
    // One entry per shown page button, left to right: a page number or Gap.
    QList<int> Pages;
    bool IsNextVisible = false;
    bool IsNextEnabled = false;
    int NextTag = 0;
};

// ATotalPages 0 (or less) shows no page buttons at all.
TPagesBarState ComputePagesBar(int ATotalPages, int ACurrentPage);

// The frame every pages bar shares: nothing for no pages, else previous and
// next around the page buttons AFillPages(state) appends.
template <class TFill>
TPagesBarState FramePagesBar(int ATotalPages, int ACurrentPage, TFill AFillPages)
{
    TPagesBarState state;
    if (ATotalPages <= 0)
        return state;
    state.IsPrevVisible = true;
    state.IsPrevEnabled = ACurrentPage >= 2;
    state.PrevTag = state.IsPrevEnabled ? ACurrentPage - 1 : 0;
    AFillPages(state);
    state.IsNextVisible = true;
    state.IsNextEnabled = ACurrentPage < ATotalPages;
    state.NextTag = state.IsNextEnabled ? ACurrentPage + 1 : 0;
    return state;
}

// Appends the pages AFirst..ALast.
inline void AppendPageRange(TPagesBarState &AState, int AFirst, int ALast)
{
    for (int page = AFirst; page <= ALast; ++page)
        AState.Pages.append(page);
}

// "nonebuttonstyle" for a gap, "pageactivebuttonstyle" for the current page,
// "pagebuttonstyle" for the others.
QString PageButtonStyle(int APage, int ACurrentPage);

// Shows APrev, the page buttons of AState (from the first of APages on) and
// ANext left to right from AX on, with their pages, states and looks; AX
// ends past ANext. Nothing when AState shows no pages (the caller hides them).
void ShowPagesBar(TViewBase &AView, const TPagesBarState &AState, int ACurrentPage, QPushButton *APrev,
                  const QList<QPushButton *> &APages, QPushButton *ANext, int &AX);
