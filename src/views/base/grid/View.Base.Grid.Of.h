#pragma once
// TViewGridOf<TDecl>: a list screen bound to an engine declaration
// (Controller.Broker.Entity.h). It owns the page on screen and the status
// object of the running retrieve, builds the task's filter from the selected
// page, the page size, the header filters and the sort, and answers the page
// counters. A screen states its columns and the filter fields the header
// edits and the sort go to; the rest is an override where it differs:
//
//   class TViewGadgets : public TViewGridOf<TGadgetEntity>
//   {
//       CORVANTA_VIEW_CLASS(TViewGadgets)
//   public:
//       explicit TViewGadgets(TBroker *ABroker) : TViewGridOf(ABroker, {
//           {u"title", u"Название", 300, Text(&TGadget::Title), u"title", &TFilterGadgets::SetTitle},
//           {u"price", u"Цена", 120, Money(&TGadget::Price), u"price"},
//           ...}) {}
//   protected:
//       void ApplySort(TFilterGadgets &AFilter, const QString &AKey, bool AIsAsc) const override
//       { AFilter.SetSortBy(AKey); AFilter.SetIsSortAsc(AIsAsc); }
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewGadgets, TViewBaseGridBound)     // in its .cpp
//
// A declaration that is no engine entity states TEntity, TList, TFilter and
// its list's start routine, StartList(broker, status, &filter).
//
// Every retrieve reports into a new status object, so the late answer of an
// earlier page or filter never lands on the screen. TBase is the bound grid
// or a descendant of it that adds what a family of screens shares
// (View.Base.Grid.Tenant.h).
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.Common.h"
#include "core/Core.StatusWatch.h"
#include "views/base/grid/View.Base.Grid.Bound.h"

#include <initializer_list>
#include <memory>

template <class TDecl, class TBase = TViewBaseGridBound>
class TViewGridOf : public TBase
{
public:
    using TEntity = typename TDecl::TEntity;
    using TList = typename TDecl::TList;
    using TFilter = typename TDecl::TFilter;
    using TGetter = std::function<QVariant(const TEntity &)>;
    using TFilterSetter = std::function<void(TFilter &, const QString &)>;
    using TClick = std::function<void(int ARow, bool AChecked)>;

    // One row of a screen's column table.
    struct TColumn
    {
        QStringView Code;
        QStringView Title;
        double Width = 120;
        TGridValueKind Kind = TGridValueKind::Text;
        TGetter Value;
        // Empty: the column does not sort.
        QStringView SortKey = {};
        // Set: the column has a header filter edit and its text goes here.
        TFilterSetter Filter = {};
        TGridColumnVisibility Visibility = TGridColumnVisibility::Changeable;
        // Check and Button columns: what a click on the cell's control does.
        TClick OnClick = {};
        // The control carries its record's id, and a click acts on that
        // record while it is on the page (TGridColumnDef::Key).
        bool IsKeyed = false;
    };

    // Getters of the usual kinds from a record's accessor.
    template <class TGet>
    static TGetter Value(TGet AGet)
    {
        return [AGet](const TEntity &AItem) { return QVariant::fromValue(std::invoke(AGet, AItem)); };
    }

    TViewGridOf(TBroker *ABroker, std::initializer_list<TColumn> AColumns) : TBase(ABroker)
    {
        for (const TColumn &column : AColumns) {
            TGridColumnDef def;
            def.Code = column.Code.toString();
            def.Title = column.Title.toString();
            def.Width = column.Width;
            def.Kind = column.Kind;
            def.SortKey = column.SortKey.toString();
            def.IsFilter = bool(column.Filter);
            def.Visibility = column.Visibility;
            def.OnClick = column.OnClick;
            if (column.Value)
                def.Value = [this, get = column.Value](int ARow) {
                    return ARow >= 0 && ARow < FList.Count() ? get(FList.GetItem(ARow)) : QVariant();
                };
            if constexpr (requires(const TEntity &AItem) { AItem.Id(); })
                if (column.IsKeyed)
                    def.Key = [this](int ARow) {
                        return ARow >= 0 && ARow < FList.Count() ? IdToStr(FList.GetItem(ARow).Id()) : QString();
                    };
            FDefs.push_back(std::move(def));
            FFilterSetters.push_back(column.Filter);
        }
    }

    // The page on screen.
    const TList &List() const { return FList; }
    TList &List() { return FList; }
    // The record of data row ARow (0-based); null out of range.
    const TEntity *ItemAt(int ARow) const { return ARow >= 0 && ARow < FList.Count() ? &FList.GetItem(ARow) : nullptr; }
    // Options every retrieve starts from (a tenant, a mode); page, count,
    // header filters and sort are set on top of them.
    TFilter &BaseFilter() { return FBaseFilter; }
    const std::shared_ptr<TBrokerTaskStatus<TList>> &StatusListRetrieve() const { return FStatus; }

    int GetCurrentPage() const override { return FList.CurrentPage(); }
    int GetTotalItems() const override { return FList.TotalItems(); }
    int GetTotalPages() const override { return FList.TotalPages(); }

protected:
    // The page on screen for screens that change it in place (an added row, an edited cell).
    TList &MutableList() { return FList; }
    // The sort of the retrieve; without an override the list is not sorted by the service.
    virtual void ApplySort(TFilter &AFilter, const QString &AKey, bool AIsAsc) const
    {
        Q_UNUSED(AFilter) Q_UNUSED(AKey) Q_UNUSED(AIsAsc)
    }
    // The filter of the next retrieve, from the base filter and the screen's state.
    virtual TFilter BuildFilter() const
    {
        TFilter filter;
        filter.Assign(&FBaseFilter);
        filter.SetPage(std::max(1, this->SelectedPage()));
        filter.SetCount(this->ItemsPerPage());
        const QMap<QString, QString> texts = this->HeaderFilters();
        for (std::size_t i = 0; i < FDefs.size(); ++i)
            if (FFilterSetters[i])
                FFilterSetters[i](filter, texts.value(FDefs[i].Code));
        if (const QString key = this->SortKey(); !key.isEmpty())
            ApplySort(filter, key, this->IsSortAsc());
        return filter;
    }

    // The page on screen, for a screen that changes it in place (an edit sent
    // at once, a record added or deleted); FillGrid shows it again.
    TList &EditableList() { return FList; }

    const std::vector<TGridColumnDef> &ColumnDefs() const override { return FDefs; }
    int RowOfKey(const QString &AKey) const override
    {
        if constexpr (requires(const TEntity &AItem) { AItem.Id(); }) {
            const std::int64_t id = SafeInt64(AKey);
            return id < 0 ? -1 : std::max(-1, FList.IndexOfById(id, false));
        } else {
            Q_UNUSED(AKey)
            return -1;
        }
    }
    int ListCount() const override { return FList.Count(); }
    void StartListRetrieve() override
    {
        const TFilter filter = BuildFilter();
        FStatus = std::make_shared<TBrokerTaskStatus<TList>>();
        // A list with a task of its own (not the engine's) names its start routine.
        if constexpr (requires { TDecl::StartList(this->Broker(), FStatus, &filter); })
            TDecl::StartList(this->Broker(), FStatus, &filter);
        else
            StartEntitiesRetrieve<TDecl>(this->Broker(), FStatus, &filter);
    }
    TStatusOutcome WaitListRetrieve() override
    {
        return WatchStatus(FStatus.get(), QStringLiteral("#list"), [this] { FList.Assign(&FStatus->Entity()); });
    }

private:
    std::vector<TGridColumnDef> FDefs;
    std::vector<TFilterSetter> FFilterSetters;
    TFilter FBaseFilter;
    TList FList;
    std::shared_ptr<TBrokerTaskStatus<TList>> FStatus;
};
