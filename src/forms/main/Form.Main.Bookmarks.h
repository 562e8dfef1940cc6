#pragma once
// The main window's tabs: each remembers the class it shows and owns one view
// per class opened in it, so that coming back to a class finds the same view.
#include "core/Core.Exceptions.h"
#include "forms/main/Form.Main.h"

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

CORVANTA_DECLARE_EXCEPTION(ERangeError, Exception)

class TFormMain::TBookmark
{
public:
    explicit TBookmark(TViewFactoryEvent AOnViewCreate);
    // Frees every view of the tab; a failure is logged and the rest still go.
    ~TBookmark();
    TBookmark(const TBookmark &) = delete;
    TBookmark &operator=(const TBookmark &) = delete;

    // Null for a null class; the tab's view of AClass, created on first use.
    TViewBase *GetView(RViewBase AClass);
    // The tab holds AView under its own class.
    bool IsCurrentView(const TViewBase *AView) const;
    TViewBase *CurrentView() { return GetView(FCurrentRView); }
    // The view the tab already holds, without creating one.
    TViewBase *FindView(RViewBase AClass) const;

    RViewBase CurrentRView() const { return FCurrentRView; }
    void SetCurrentRView(RViewBase AValue) { FCurrentRView = AValue; }
    RViewBase StoredPrevRView() const { return FStoredPrevRView; }
    void SetStoredPrevRView(RViewBase AValue) { FStoredPrevRView = AValue; }
    std::vector<TViewBase *> Views() const;

private:
    RViewBase FCurrentRView = nullptr;
    RViewBase FStoredPrevRView = nullptr;
    TViewFactoryEvent FOnViewCreate;
    std::map<RViewBase, QPointer<TViewBase>> FViews;
};

class TFormMain::TBookmarks
{
public:
    explicit TBookmarks(TViewFactoryEvent AOnViewCreate);
    ~TBookmarks();
    TBookmarks(const TBookmarks &) = delete;
    TBookmarks &operator=(const TBookmarks &) = delete;

    // Appends a tab and makes it active: 0; -2 out of memory or a list error; -1 otherwise.
    int Add();
    // Frees the tab and its views: 0; -4 for an index outside the tabs. The
    // active index stays as it was.
    int Delete(int AIndex);
    // Every tab, last first; no active tab afterwards.
    void Clear();
    int Exchange(int AIndex1, int AIndex2);
    int Move(int ACurrIndex, int ANewIndex);
    // Raises ERangeError "Out of bounds." for an index outside the tabs.
    TBookmark &GetItem(int AIndex) const;
    int Count() const { return int(FItems.size()); }

    int ActiveIndex() const { return FActiveIndex; }
    void SetActiveIndex(int AValue) { FActiveIndex = AValue; }
    // Null while the active index points at no tab.
    TBookmark *Active() const;

    // The active tab's; null (reads) or nothing (writes) without one.
    TViewBase *GetView(RViewBase AClass) const;
    TViewBase *CurrentView() const;
    RViewBase CurrentRView() const;
    void SetCurrentRView(RViewBase AValue);
    RViewBase StoredPrevRView() const;
    void SetStoredPrevRView(RViewBase AValue);
    // Every view of every tab.
    std::vector<TViewBase *> AllViews() const;

private:
    std::vector<std::unique_ptr<TBookmark>> FItems;
    int FActiveIndex = -1;
    TViewFactoryEvent FOnViewCreate;
};
