#pragma once
// TViewFindV2Of<TDecl>: everything an entity picker on TViewBaseFindV2 does
// with its lists, from a short declaration:
//
//   struct TUsersFindDecl
//   {
//       using TList = TUsers;                // the page model (TListOf with CurrentPage/TotalPages)
//       using TFilter = TFilterUsers;        // a TFilterListBase with SetTitle
//       static QString ItemTitle(const TUser &AItem) { return AItem.Title(); }   // the row text
//       static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TUsers>> &AStatus,
//                                     const TFilterUsers *AFilter) { StartUsersRetrieve(ABroker, AStatus, AFilter); }
//       // optional: static QString ItemCode(const TUser &) for items identified by code (id below 0);
//       // optional: static void SetFilterTitle(TFilterUsers &, const QString &) when the search is no SetTitle.
//       // optional: using TOptions = ...;   options of its own, derived from TFindV2Options<TFilter>;
//       // optional: static void PrepareFilter(TFilterUsers &, const TOptions &) for the fixed request
//       //           fields (order, mode) the caller's filter must not decide;
//       // optional: static QString ItemTitle(const TUser &, const TOptions &) when the row text
//       //           depends on the options, and static QString SelectedItemTitle(const TUser &) when
//       //           the chosen items read otherwise than the rows (cards rebuilt from the choice).
//   };
//   class TViewUsersFind : public TViewFindV2Of<TUsersFindDecl>
//   {
//       CORVANTA_VIEW_CLASS(TViewUsersFind)
//   public:
//       using TViewFindV2Of::TViewFindV2Of;
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewUsersFind, TViewBaseFindV2)     // in its .cpp
//
// The page and the selection are the picker's own copies (UI thread); every
// retrieve reports into a new status object, so the late answer of an
// earlier search never lands in the current one.
#include "controllers/Controller.Broker.Task.h"
#include "core/Model.Data.h"
#include "views/base/View.Base.FindV2.Options.h"
#include "views/base/View.Base.FindV2.h"

#include <concepts>
#include <cstdint>
#include <memory>

// The options of a picker declaration: its own TOptions, else the common ones.
template <class TDecl>
struct TFindV2DeclOptions
{
    using Type = TFindV2Options<typename TDecl::TFilter>;
};
template <class TDecl>
    requires requires { typename TDecl::TOptions; }
struct TFindV2DeclOptions<TDecl>
{
    using Type = typename TDecl::TOptions;
};

template <class TDecl>
class TViewFindV2Of : public TViewBaseFindV2
{
public:
    using TList = typename TDecl::TList;
    using TItem = typename TList::TItemType;
    using TFilter = typename TDecl::TFilter;
    using TOptions = typename TFindV2DeclOptions<TDecl>::Type;
    using TStatus = TBrokerTaskStatus<TList>;

    explicit TViewFindV2Of(TBroker *ABroker) : TViewBaseFindV2(ABroker) {}

    const TOptions &Options() const { return FOptions; }
    // Null restores the defaults.
    void SetOptions(const TOptions *AValue) { FOptions = AValue ? *AValue : TOptions(); }
    // The current page as retrieved.
    const TList &List() const { return FList; }
    const TList &SelectedList() const { return FSelected; }
    // The caller's current choice (copied); null empties it.
    void SetSelectedList(const TList *AValue) { FSelected.Assign(AValue); }
    // The chosen item of a single choice; null when nothing is chosen.
    const TItem *SelectedItem() const { return FSelected.Count() > 0 ? &FSelected.GetItem(0) : nullptr; }
    const std::shared_ptr<TStatus> &StatusListRetrieve() const { return FStatus; }

    // ---- TViewBaseFindV2 ----
    TRemoteData *GetStatusListRetrieve() const override { return FStatus.get(); }
    QString GetSearchTitle() const override { return FOptions.FSearchTitle; }
    bool GetIsMultiSelect() const override { return FOptions.FIsMultiSelect; }
    bool GetIsUnselect() const override { return FOptions.FIsUnselect; }
    int GetCurrentPage() const override { return FList.CurrentPage(); }
    int GetItemsCount() const override { return FList.Count(); }
    int GetTotalPages() const override { return FList.TotalPages(); }
    std::int64_t GetItemId(int AIndex) const override
    {
        return IsIndex(FList, AIndex) ? Id(FList.GetItem(AIndex)) : -1;
    }
    QString GetItemCode(int AIndex) const override
    {
        return IsIndex(FList, AIndex) ? Code(FList.GetItem(AIndex)) : QString();
    }
    QString GetItemTitle(int AIndex) const override
    {
        return IsIndex(FList, AIndex) ? ItemTitle(FList.GetItem(AIndex)) : QString();
    }
    const TData *GetSelectedItems() const override { return &FSelected; }
    int GetSelectedCount() const override { return FSelected.Count(); }
    std::int64_t GetSelectedItemId(int AIndex) const override
    {
        return IsIndex(FSelected, AIndex) ? Id(FSelected.GetItem(AIndex)) : -1;
    }
    QString GetSelectedItemCode(int AIndex) const override
    {
        return IsIndex(FSelected, AIndex) ? Code(FSelected.GetItem(AIndex)) : QString();
    }
    QString GetSelectedItemTitle(int AIndex) const override
    {
        if (!IsIndex(FSelected, AIndex))
            return QString();
        if constexpr (requires(const TItem &AItem) { TDecl::SelectedItemTitle(AItem); })
            return TDecl::SelectedItemTitle(FSelected.GetItem(AIndex));
        else
            return ItemTitle(FSelected.GetItem(AIndex));
    }
    int AddItemToSelected(std::int64_t AId) override { return AddSelected(IndexById(FList, AId), AId >= 0); }
    int AddItemToSelected(const QString &ACode) override
    {
        return AddSelected(IndexByCode(FList, ACode), !ACode.isEmpty());
    }
    void ClearSelected() override { FSelected.Clear(); }
    int DeleteItemFromSelected(std::int64_t AId) override { return DeleteSelected(IndexById(FSelected, AId)); }
    int DeleteItemFromSelected(const QString &ACode) override
    {
        return DeleteSelected(IndexByCode(FSelected, ACode));
    }
    bool IsInList(std::int64_t AId) const override { return IndexById(FList, AId) >= 0; }
    bool IsInList(const QString &ACode) const override { return IndexByCode(FList, ACode) >= 0; }
    bool IsSelected(std::int64_t AId) const override { return IndexById(FSelected, AId) >= 0; }
    bool IsSelected(const QString &ACode) const override { return IndexByCode(FSelected, ACode) >= 0; }
    void AssignListRetrieve() override
    {
        if (FStatus)
            FList.Assign(&FStatus->Entity());
    }
    void ClearList() override
    {
        TViewBaseFindV2::ClearList();
        FList.Clear();
    }
    void StartListRetrieve(int APage, int APerPage) override
    {
        TViewBaseFindV2::StartListRetrieve(APage, APerPage);
        TFilter filter = FOptions.FFilter;
        if constexpr (requires(TFilter &AFilter, const TOptions &AOptions) { TDecl::PrepareFilter(AFilter, AOptions); })
            TDecl::PrepareFilter(filter, FOptions);
        filter.SetPage(APage < 1 ? SelectedPage() : APage);
        filter.SetCount(APerPage < 1 ? ItemsPerPage() : APerPage);
        if constexpr (requires(TFilter &AFilter, const QString &AText) { TDecl::SetFilterTitle(AFilter, AText); })
            TDecl::SetFilterTitle(filter, TrimmedSearchText());
        else
            filter.SetTitle(TrimmedSearchText());
        FStatus = std::make_shared<TStatus>();
        TDecl::StartListRetrieve(Broker(), FStatus, &filter);
    }

protected:
    // What a declaration's options the caller cannot reach change (the city picker's country).
    TOptions &MutableOptions() { return FOptions; }

private:
    QString ItemTitle(const TItem &AItem) const
    {
        if constexpr (requires(const TItem &AValue, const TOptions &AOptions) { TDecl::ItemTitle(AValue, AOptions); })
            return TDecl::ItemTitle(AItem, FOptions);
        else
            return TDecl::ItemTitle(AItem);
    }
    static bool IsIndex(const TList &AList, int AIndex) { return AIndex >= 0 && AIndex < AList.Count(); }
    static std::int64_t Id(const TItem &AItem) { return std::int64_t(AItem.Id()); }
    static QString Code(const TItem &AItem)
    {
        if constexpr (requires { TDecl::ItemCode(AItem); })
            return TDecl::ItemCode(AItem);
        else
            return QString();
    }
    static int IndexById(const TList &AList, std::int64_t AId)
    {
        if (AId < 0)
            return -5;
        TObjectLock lock(AList);
        for (int i = 0; lock && i < AList.Count(); ++i)
            if (Id(AList.GetItem(i)) == AId)
                return i;
        return -5;
    }
    static int IndexByCode(const TList &AList, const QString &ACode)
    {
        if (ACode.isEmpty())
            return -5;
        TObjectLock lock(AList);
        for (int i = 0; lock && i < AList.Count(); ++i)
            if (Id(AList.GetItem(i)) < 0 && Code(AList.GetItem(i)) == ACode)
                return i;
        return -5;
    }
    int AddSelected(int AIndex, bool AIsKey)
    {
        TObjectLock lock(FList);
        if (!AIsKey || AIndex < 0)
            return -5;
        const TItem &item = FList.GetItem(AIndex);
        const std::int64_t id = Id(item);
        if (id < 0 ? IsSelected(Code(item)) : IsSelected(id))
            return -3;
        return FSelected.Add(&item);
    }
    int DeleteSelected(int AIndex)
    {
        if (AIndex < 0)
            return -5;
        return FSelected.Delete(AIndex);
    }

    TOptions FOptions;
    TList FList;
    TList FSelected;
    std::shared_ptr<TStatus> FStatus;
};
