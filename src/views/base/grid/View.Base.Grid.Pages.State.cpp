#include "View.Base.Grid.Pages.h"

TPagesBarState ComputePagesBar(int ATotalPages, int ACurrentPage)
{
    TPagesBarState state;
    const int T = ATotalPages;
    const int C = ACurrentPage;
    if (T <= 0)
        return state;

    state.IsPrevVisible = true;
    state.IsPrevEnabled = C >= 2;
    state.PrevTag = state.IsPrevEnabled ? C - 1 : 0;

    const auto range = [&state](int AFirst, int ALast) {
        for (int p = AFirst; p <= ALast; ++p)
            state.Pages.append(p);
    };
    constexpr int N = TPagesBarState::PageButtonCount;
    constexpr int Gap = TPagesBarState::Gap;
    if (T <= N) {
        range(1, T);
    } else if (C < 8) {
        range(1, 7);
        state.Pages << Gap << T;
    } else if (C <= T - 7) {
        state.Pages << 1 << Gap;
        range(C - 2, C + 2);
        state.Pages << Gap << T;
    } else {
        state.Pages << 1 << Gap;
        range(T - 6, T);
    }

    state.IsNextVisible = true;
    state.IsNextEnabled = C < T;
    state.NextTag = state.IsNextEnabled ? C + 1 : 0;
    return state;
}

QString PageButtonStyle(int APage, int ACurrentPage)
{
    if (APage < 0)
        return QStringLiteral("nonebuttonstyle");
    return APage == ACurrentPage ? QStringLiteral("pageactivebuttonstyle") : QStringLiteral("pagebuttonstyle");
}
