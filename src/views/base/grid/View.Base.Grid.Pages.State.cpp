#include "views/base/grid/View.Base.Grid.Pages.h"

TPagesBarState ComputePagesBar(int ATotalPages, int ACurrentPage)
{
    const int T = ATotalPages;
    const int C = ACurrentPage;
    return FramePagesBar(T, C, [T, C](TPagesBarState &AState) {
        constexpr int N = TPagesBarState::PageButtonCount;
        constexpr int Gap = TPagesBarState::Gap;
        if (T <= N) {
            AppendPageRange(AState, 1, T);
        } else if (C < 8) {
            AppendPageRange(AState, 1, 7);
            AState.Pages << Gap << T;
        } else if (C <= T - 7) {
            AState.Pages << 1 << Gap;
            AppendPageRange(AState, C - 2, C + 2);
            AState.Pages << Gap << T;
        } else {
            AState.Pages << 1 << Gap;
            AppendPageRange(AState, T - 6, T);
        }
    });
}

QString PageButtonStyle(int APage, int ACurrentPage)
{
    if (APage < 0)
        return QStringLiteral("nonebuttonstyle");
    return APage == ACurrentPage ? QStringLiteral("pageactivebuttonstyle") : QStringLiteral("pagebuttonstyle");
}
