#pragma once
// The first-generation pickers over a paged list of records with ids, from
// a short class each:
//
// TViewBaseFindOf<TList, TFilter>: over a list task of the generic
// generation; it owns the page, the filter and the status object, and
// answers every hook of TViewBaseFind from them. An entity picker states its
// start routine and its row text:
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
// TViewBaseFindHeldOf<TDecl>: over the broker-held list of an engine
// declaration (Controller.Broker.Entity.Held.h): every retrieve clears the
// broker's list, so it holds exactly the page asked for, and the picker
// copies it once the task has finished. The same two lines declare it:
//
//   class TViewGradesFind : public TViewBaseFindHeldOf<TGradeEntity> { ... GetItemTitle ... };
//
// The typed text goes into the filter's SetTitle when it has one; a picker
// searching another field overrides ApplyFilterText. The chosen record is
// SelectedItem: the row of the page shown, or, when the user chose it on
// another page (or the caller preselected it) and it is not on the page
// shown, the copy the picker kept of it.
//
// Records without an id (a kind code and its title) are chosen by a code
// the picker states (ItemCode, ASCII letters folded); such lists come
// whole, so a choice is only ever a row of the list shown.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Task.h"
#include "core/Core.Strings.h"
#include "views/base/View.Base.Find.h"

#include <algorithm>
#include <functional>
#include <memory>

// The page, the filter and the chosen record of a first-generation picker.
template <class TList, class TFilter>
class TViewBaseFindListOf : public TViewBaseFind
{
public:
    using TItem = typename TList::TItemType;
    using TFilterType = TFilter;
    static constexpr bool IsKeyedById = requires(const TItem &AItem) { AItem.Id(); };

    explicit TViewBaseFindListOf(TBroker *ABroker) : TViewBaseFind(ABroker) {}

    // The caller's options (client system, mode...) and the picker's fixed
    // ones; page, count and the typed text are set on every retrieve.
    TFilter &Filter() { return FFilter; }
    const TFilter &Filter() const { return FFilter; }
    const TList &List() const { return FList; }
    // Item AIndex of the page; null out of range.
    const TItem *ItemAt(int AIndex) const
    {
        return AIndex >= 0 && AIndex < FList.Count() ? &FList.GetItem(AIndex) : nullptr;
    }
    // The chosen record: its row on the page shown, else the copy kept of it;
    // null when nothing is chosen.
    const TItem *SelectedItem() const
    {
        if constexpr (!IsKeyedById) {
            const QString code = GetSelectedItemCode();
            for (int i = 0; !code.isEmpty() && i < FList.Count(); ++i)
                if (SameText(ItemCode(FList.GetItem(i)), code))
                    return &FList.GetItem(i);
            return nullptr;
        } else {
            const std::int64_t id = GetSelectedItemId();
            if (id < 0)
                return nullptr;
            if (const TItem *item = PageItem(id))
                return item;
            return FSelectedCopy.Id() == id ? &FSelectedCopy : nullptr;
        }
    }
    // Preselects the caller's record (a copy is kept, so it is returned even
    // when it is on no page the user looks at); null, or an id below 0,
    // chooses nothing.
    void SetSelectedItem(const TItem *AItem)
    {
        if constexpr (IsKeyedById) {
            FSelectedCopy.Assign(AItem && AItem->Id() >= 0 ? AItem : nullptr);
            this->SetSelectedItemId(FSelectedCopy.Id());
        } else {
            this->SetSelectedItemCode(AItem ? ItemCode(*AItem) : QString());
        }
        this->UpdateSelection();
    }

    int GetCurrentPage() const override { return FList.CurrentPage(); }
    int GetItemsCount() const override { return FList.Count(); }
    int GetTotalPages() const override { return FList.TotalPages(); }
    std::int64_t GetItemId(int AIndex) const override
    {
        if constexpr (IsKeyedById) {
            const TItem *item = ItemAt(AIndex);
            return item ? item->Id() : -1;
        } else {
            Q_UNUSED(AIndex)
            return -1;
        }
    }
    QString GetItemCode(int AIndex) const override
    {
        const TItem *item = ItemAt(AIndex);
        return item ? ItemCode(*item) : QString();
    }
    void ClearList() override
    {
        KeepSelected();
        TViewBaseFind::ClearList();
        FList.Clear();
    }

protected:
    // The key of a record without an id; empty: the records are chosen by id.
    virtual QString ItemCode(const TItem &AItem) const
    {
        Q_UNUSED(AItem)
        return {};
    }
    // Replaces the page (a descendant's AssignListRetrieve, under the source's lock).
    void AssignList(const TList *ASource)
    {
        KeepSelected();
        FList.Assign(ASource);
    }
    // The base's start of a retrieve, then the filter of APage (at least 1)
    // with APerPage items (the page size when below 1) and the typed text.
    TFilter &FilterOfPage(int APage, int APerPage)
    {
        TViewBaseFind::StartListRetrieve(APage, APerPage);
        FFilter.SetPage(std::max(1, APage));
        FFilter.SetCount(APerPage < 1 ? GetItemsPerPage() : APerPage);
        ApplyFilterText(FFilter, FilterText());
        return FFilter;
    }
    virtual void ApplyFilterText(TFilter &AFilter, const QString &AText)
    {
        if constexpr (requires { AFilter.SetTitle(AText); })
            AFilter.SetTitle(AText);
    }

private:
    const TItem *PageItem(std::int64_t AId) const
        requires IsKeyedById
    {
        for (int i = 0; i < FList.Count(); ++i)
            if (FList.GetItem(i).Id() == AId)
                return &FList.GetItem(i);
        return nullptr;
    }
    // Before the page goes: the chosen row, when it is on it, outlives it.
    void KeepSelected()
    {
        if constexpr (!IsKeyedById)
            return;
        else if (const TItem *item = GetSelectedItemId() < 0 ? nullptr : PageItem(GetSelectedItemId()))
            FSelectedCopy.Assign(item);
    }

    TFilter FFilter;
    TList FList;
    TItem FSelectedCopy;
};

template <class TList, class TFilter>
class TViewBaseFindOf : public TViewBaseFindListOf<TList, TFilter>
{
public:
    using TStatus = TBrokerTaskStatus<TList>;
    using TStart = std::function<void(TBroker *ABroker, const std::shared_ptr<TStatus> &AStatus,
                                      const TFilter *AFilter)>;

    TViewBaseFindOf(TBroker *ABroker, TStart AStart)
        : TViewBaseFindListOf<TList, TFilter>(ABroker), FStart(std::move(AStart))
    {
    }

    TRemoteData *GetStatusListRetrieve() const override { return FStatus.get(); }
    // Runs with the status object locked.
    void AssignListRetrieve() override
    {
        if (FStatus)
            this->AssignList(&FStatus->Entity());
    }
    void StartListRetrieve(int APage, int APerPage) override
    {
        const TFilter &filter = this->FilterOfPage(APage, APerPage);
        // A fresh status object every time: a retrieve still running for an
        // earlier page reports into its own and cannot merge into this one.
        FStatus = std::make_shared<TStatus>();
        if (this->Broker() && FStart)
            FStart(this->Broker(), FStatus, &filter);
    }
    void AfterSwitchToView() override
    {
        this->WaitListRetrieve();
        this->UpdateWait();
        TViewBaseFind::AfterSwitchToView();
    }

private:
    TStart FStart;
    std::shared_ptr<TStatus> FStatus;
};

// A TViewBaseFindOf whose rows are the records' titles, searched by the
// typed title and listed by title ascending whatever the caller's filter says.
template <class TList, class TFilter>
class TViewBaseFindTitleOf : public TViewBaseFindOf<TList, TFilter>
{
public:
    using TViewBaseFindOf<TList, TFilter>::TViewBaseFindOf;

    QString GetItemTitle(int AIndex) const override
    {
        const auto *item = this->ItemAt(AIndex);
        return item ? item->Title() : QString();
    }

protected:
    void ApplyFilterText(TFilter &AFilter, const QString &AText) override
    {
        AFilter.SetTitle(AText);
        AFilter.SetIsSortByTitle(true);
        AFilter.SetIsSortAsc(true);
    }
};

template <class TDecl>
class TViewBaseFindHeldOf : public TViewBaseFindListOf<typename TDecl::TList, typename TDecl::THeldFilter>
{
public:
    explicit TViewBaseFindHeldOf(TBroker *ABroker)
        : TViewBaseFindListOf<typename TDecl::TList, typename TDecl::THeldFilter>(ABroker)
    {
    }

    // The broker's list is the retrieve's status object too.
    TRemoteData *GetStatusListRetrieve() const override
    {
        return this->Broker() ? &TDecl::HeldList(*this->Broker()) : nullptr;
    }
    // Runs with the broker's list locked.
    void AssignListRetrieve() override
    {
        if (this->Broker())
            this->AssignList(&TDecl::HeldList(*this->Broker()));
    }
    void StartListRetrieve(int APage, int APerPage) override
    {
        const auto &filter = this->FilterOfPage(APage, APerPage);
        if (!this->Broker())
            return;
        // The task merges its page into the list and never removes a record.
        TDecl::HeldList(*this->Broker()).Clear();
        StartHeldEntitiesRetrieve<TDecl>(*this->Broker(), filter);
    }
    // Waits while the first page is on its way; takes it when it is there.
    void AfterSwitchToView() override
    {
        const TRemoteData *status = GetStatusListRetrieve();
        if (status && status->State() != TDataState::Success && status->State() != TDataState::Failed) {
            this->ShowWait();
            this->DisableClicks();
        } else {
            this->WaitListRetrieve();
            this->HideWait();
            this->EnableClicks();
        }
        TViewBaseFind::AfterSwitchToView();
    }
};
