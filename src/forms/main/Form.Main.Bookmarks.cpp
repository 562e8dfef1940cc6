#include "forms/main/Form.Main.Bookmarks.h"
#include "core/Core.Logging.h"

#include <new>

// --- Tab -------------------------------------------------------------------------

TFormMain::TBookmark::TBookmark(TViewFactoryEvent AOnViewCreate) : FOnViewCreate(std::move(AOnViewCreate)) {}

TFormMain::TBookmark::~TBookmark()
{
    auto views = std::move(FViews);
    for (auto &[viewClass, view] : views) {
        try {
            if (view) {
                view->setParent(nullptr);
                delete view.data();
            }
        } catch (const std::exception &e) {
            TLogger::Send(QStringLiteral("[SafeFree(TControl)] exception: ") + ExceptionDetail(e), TLogLevel::Error);
        }
    }
}

TViewBase *TFormMain::TBookmark::FindView(RViewBase AClass) const
{
    const auto found = FViews.find(AClass);
    return found == FViews.end() ? nullptr : found->second.data();
}

TViewBase *TFormMain::TBookmark::GetView(RViewBase AClass)
{
    if (!AClass)
        return nullptr;
    if (TViewBase *view = FindView(AClass))
        return view;
    TViewBase *view = nullptr;
    if (FOnViewCreate)
        FOnViewCreate(AClass, view);
    if (view) {
        try {
            FViews[AClass] = view;
        } catch (...) {
            delete view;
            throw;
        }
    }
    return view;
}

bool TFormMain::TBookmark::IsCurrentView(const TViewBase *AView) const
{
    return AView && FindView(AView->ViewClass()) == AView;
}

std::vector<TViewBase *> TFormMain::TBookmark::Views() const
{
    std::vector<TViewBase *> result;
    for (const auto &[viewClass, view] : FViews)
        if (view)
            result.push_back(view.data());
    return result;
}

// --- Tabs ------------------------------------------------------------------------

TFormMain::TBookmarks::TBookmarks(TViewFactoryEvent AOnViewCreate) : FOnViewCreate(std::move(AOnViewCreate)) {}

TFormMain::TBookmarks::~TBookmarks() { Clear(); }

int TFormMain::TBookmarks::Add()
{
    std::unique_ptr<TBookmark> bookmark;
    try {
        bookmark = std::make_unique<TBookmark>([this](RViewBase AClass, TViewBase *&AView) {
            if (FOnViewCreate)
                FOnViewCreate(AClass, AView);
        });
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.TBookmarks.Add.1] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
        return dynamic_cast<const std::bad_alloc *>(&e) ? -2 : -1;
    }
    try {
        FItems.push_back(std::move(bookmark));
        FActiveIndex = Count() - 1;
        return 0;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.TBookmarks.Add.2] exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
        return -2;
    }
}

int TFormMain::TBookmarks::Delete(int AIndex)
{
    if (AIndex < 0 || AIndex >= Count())
        return -4;
    try {
        auto bookmark = std::move(FItems[size_t(AIndex)]);
        FItems.erase(FItems.begin() + AIndex);
        bookmark.reset();
        return 0;
    } catch (const std::exception &e) {
        TLogger::Send(QStringLiteral("[TFormMain.TBookmarks.Delete] index: ") + QString::number(AIndex) +
                          QStringLiteral(", exception: ") + ExceptionDetail(e),
                      TLogLevel::Error);
        return -1;
    }
}

void TFormMain::TBookmarks::Clear()
{
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
    FActiveIndex = -1;
}

int TFormMain::TBookmarks::Exchange(int AIndex1, int AIndex2)
{
    if (AIndex1 < 0 || AIndex1 >= Count() || AIndex2 < 0 || AIndex2 >= Count())
        return -4;
    std::swap(FItems[size_t(AIndex1)], FItems[size_t(AIndex2)]);
    return 0;
}

int TFormMain::TBookmarks::Move(int ACurrIndex, int ANewIndex)
{
    if (ACurrIndex < 0 || ACurrIndex >= Count() || ANewIndex < 0 || ANewIndex >= Count())
        return -4;
    if (ACurrIndex == ANewIndex)
        return 0;
    auto item = std::move(FItems[size_t(ACurrIndex)]);
    FItems.erase(FItems.begin() + ACurrIndex);
    FItems.insert(FItems.begin() + ANewIndex, std::move(item));
    return 0;
}

TFormMain::TBookmark &TFormMain::TBookmarks::GetItem(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        throw ERangeError(QStringLiteral("Out of bounds."));
    return *FItems[size_t(AIndex)];
}

TFormMain::TBookmark *TFormMain::TBookmarks::Active() const
{
    return FActiveIndex >= 0 && FActiveIndex < Count() ? FItems[size_t(FActiveIndex)].get() : nullptr;
}

TViewBase *TFormMain::TBookmarks::GetView(RViewBase AClass) const
{
    TBookmark *active = Active();
    return active && AClass ? active->GetView(AClass) : nullptr;
}

TViewBase *TFormMain::TBookmarks::CurrentView() const
{
    TBookmark *active = Active();
    return active ? active->CurrentView() : nullptr;
}

RViewBase TFormMain::TBookmarks::CurrentRView() const
{
    const TBookmark *active = Active();
    return active ? active->CurrentRView() : nullptr;
}

void TFormMain::TBookmarks::SetCurrentRView(RViewBase AValue)
{
    if (TBookmark *active = Active())
        active->SetCurrentRView(AValue);
}

RViewBase TFormMain::TBookmarks::StoredPrevRView() const
{
    const TBookmark *active = Active();
    return active ? active->StoredPrevRView() : nullptr;
}

void TFormMain::TBookmarks::SetStoredPrevRView(RViewBase AValue)
{
    if (TBookmark *active = Active())
        active->SetStoredPrevRView(AValue);
}

std::vector<TViewBase *> TFormMain::TBookmarks::AllViews() const
{
    std::vector<TViewBase *> result;
    for (const auto &bookmark : FItems)
        for (TViewBase *view : bookmark->Views())
            result.push_back(view);
    return result;
}
