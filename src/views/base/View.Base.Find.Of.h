#pragma once
// TViewBaseFindOf: a first-generation picker over a paged list task of the
// broker. It owns the page, the filter and the status object, and answers
// every hook of TViewBaseFind from them; an entity picker states its list
// and filter classes, its start routine and its row text:
//
//   class TViewUsersFind : public TViewBaseFindOf<TUsers, TFilterUsers>
//   {
//       CORVANTA_VIEW_CLASS(TViewUsersFind)
//   public:
//       explicit TViewUsersFind(TBroker *ABroker) : TViewBaseFindOf(ABroker, &StartUsersRetrieve) {}
//       QString GetItemTitle(int AIndex) const override { return ItemAt(AIndex) ? ItemAt(AIndex)->Title() : QString(); }
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewUsersFind, TViewBaseFind)
//
// The typed text goes into the filter's SetTitle when it has one; a picker
// searching another field overrides ApplyFilterText.
#include "controllers/Controller.Broker.Task.h"
#include "views/base/View.Base.Find.h"

#include <algorithm>
#include <functional>
#include <memory>

template <class TList, class TFilter>
class TViewBaseFindOf : public TViewBaseFind
{
public:
    using TItem = typename TList::TItemType;
    using TStatus = TBrokerTaskStatus<TList>;
    using TStart = std::function<void(TBroker *ABroker, const std::shared_ptr<TStatus> &AStatus,
                                      const TFilter *AFilter)>;

    TViewBaseFindOf(TBroker *ABroker, TStart AStart) : TViewBaseFind(ABroker), FStart(std::move(AStart)) {}

    // The caller's options (client system, mode...); page, count and the
    // typed text are set on every retrieve.
    TFilter &Filter() { return FFilter; }
    const TFilter &Filter() const { return FFilter; }
    const TList &List() const { return FList; }
    // Item AIndex of the page; null out of range.
    const TItem *ItemAt(int AIndex) const
    {
        return AIndex >= 0 && AIndex < FList.Count() ? &FList.GetItem(AIndex) : nullptr;
    }
    // The item selected by id, when it is on the current page.
    const TItem *SelectedItem() const
    {
        const std::int64_t id = GetSelectedItemId();
        for (int i = 0; id >= 0 && i < FList.Count(); ++i)
            if (FList.GetItem(i).Id() == id)
                return &FList.GetItem(i);
        return nullptr;
    }

    TRemoteData *GetStatusListRetrieve() const override { return FStatus.get(); }
    int GetCurrentPage() const override { return FList.CurrentPage(); }
    int GetItemsCount() const override { return FList.Count(); }
    int GetTotalPages() const override { return FList.TotalPages(); }
    std::int64_t GetItemId(int AIndex) const override
    {
        const TItem *item = ItemAt(AIndex);
        return item ? item->Id() : -1;
    }
    // Runs with the status object locked.
    void AssignListRetrieve() override
    {
        if (FStatus)
            FList.Assign(&FStatus->Entity());
    }
    void ClearList() override
    {
        TViewBaseFind::ClearList();
        FList.Clear();
    }
    void StartListRetrieve(int APage, int APerPage) override
    {
        TViewBaseFind::StartListRetrieve(APage, APerPage);
        FFilter.SetPage(std::max(1, APage));
        FFilter.SetCount(APerPage < 1 ? GetItemsPerPage() : APerPage);
        ApplyFilterText(FFilter, FilterText());
        // A fresh status object every time: a retrieve still running for an
        // earlier page reports into its own and cannot merge into this one.
        FStatus = std::make_shared<TStatus>();
        if (Broker() && FStart)
            FStart(Broker(), FStatus, &FFilter);
    }
    void AfterSwitchToView() override
    {
        WaitListRetrieve();
        UpdateWait();
        TViewBaseFind::AfterSwitchToView();
    }

protected:
    virtual void ApplyFilterText(TFilter &AFilter, const QString &AText)
    {
        if constexpr (requires { AFilter.SetTitle(AText); })
            AFilter.SetTitle(AText);
    }

private:
    TStart FStart;
    TFilter FFilter;
    TList FList;
    std::shared_ptr<TStatus> FStatus;
};
