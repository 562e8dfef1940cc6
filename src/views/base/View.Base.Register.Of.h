#pragma once
// TViewRegisterOf<TDecl>: a register (View.Base.Register.h) bound to an
// engine declaration's broker-held tasks (Controller.Broker.Entity.Held.h):
// the list merges into the broker's list, which the screen clears before
// every page; add, save, check and delete report into the broker's objects.
// The entries are those of one tenant, each with an Id and a
// ClientSystemId. A register declares its texts, its columns in order (the
// delete column follows them) and its options:
//
//   class TViewGrades : public TViewRegisterOf<TGradeEntity>
//   {
//       CORVANTA_VIEW_CLASS(TViewGrades)
//   public:
//       explicit TViewGrades(TBroker *ABroker)
//           : TViewRegisterOf(ABroker, {u"РЕЕСТР ГРЕЙДОВ"_s, ...},
//                             {IntegerColumn(u"Level"_s, u"Грейд"_s, 100, &TGrade::Level, &TGrade::SetLevel)
//                                  .Filtered(&TFilterGrades::SetLevel).Sorted(&TFilterGrades::SetIsSortByLevel),
//                              TitleColumn(u"Название"_s, 150),
//                              NumberColumn(u"Salary"_s, u"Оклад"_s, 150, &TGrade::Salary, &TGrade::SetSalary)
//                                  .Filtered(&TFilterGrades::SetSalary).Sorted(&TFilterGrades::SetIsSortBySalary),
//                              CheckColumn(u"Visible"_s, u"Отображение"_s, 140, u"Показывать"_s,
//                                          &TGrade::Visible, &TGrade::SetVisible)}) {}
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewGrades, TViewBaseRegister)     // in its .cpp
//
// Column makers: TitleColumn (the title, filtered and sorted by the held
// filter's Title and IsSortByTitle), TextColumn, LabelColumn (a text shown
// and never changed), IntegerColumn (empty below 0; what does not read as a
// whole number keeps the value), NumberColumn (the locale's decimal
// separator; what does not read keeps the value), CheckColumn, ButtonColumn
// (an action on the entry, saved when it returns true). Modifiers: Filtered
// and Sorted (the held filter's setters), Exclusive (a default flag: a tick
// unticks every other entry of the page on screen, and only the ticked one
// is saved), LockedWhen and LockedBy (the entry's cell cannot be changed, its
// button is off), Viewing (a button that works without the right to edit),
// WithButton (a button at the right of a text cell, acting like a button
// column's).
// Every change sends the whole entry at once; a number that does not read
// sends it unchanged.
//
// Overridable: PrepareNewItem (what a new entry holds; by default visible),
// IsFixed (an entry that cannot be deleted). A new entry is the one the
// service returned when the add reports an entry, else the one sent with the
// id the service gave.
//
// TViewRegisterEntityOf<TDecl> (at the end) binds the same columns to the
// declaration's generic tasks, each reporting into the screen's own status
// objects.
//
// The columns and the entries without the tasks are TViewRegisterColumnsOf:
// a register over an entity with tasks of its own (roles, whose rights
// travel with them) derives from it, states the same columns and answers
// the task steps of TViewBaseRegister and StartItemSave itself.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Entity.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "core/Core.Strings.h"
#include "views/base/View.Base.Register.h"

#include <QLocale>

#include <functional>
#include <vector>

// TSelf: the class a button column's action receives (the register itself).
template <class TEntityType, class TListType, class TFilterType, class TSelf>
class TViewRegisterColumnsOf : public TViewBaseRegister
{
public:
    using TEntity = TEntityType;
    using TList = TListType;
    using TFilter = TFilterType;

    // A column and the entry's accessors behind it.
    struct TColumn
    {
        TRegisterColumn Column;
        std::function<QString(const TEntity &)> Text;
        std::function<void(TEntity &, const QString &)> SetText;
        std::function<bool(const TEntity &)> Check;
        std::function<void(TEntity &, bool)> SetCheck;
        std::function<bool(TSelf &, TEntity &)> Click;
        std::function<void(TFilter &, const QString &)> Filter;
        std::function<void(TFilter &, bool)> Sort;
        std::function<bool(const TEntity &)> IsLocked;
        bool IsExclusive = false;

        TColumn Filtered(void (TFilter::*ASet)(const QString &)) const
        {
            TColumn column = *this;
            column.Column.IsFilter = true;
            column.Filter = [ASet](TFilter &AFilter, const QString &AText) { (AFilter.*ASet)(AText); };
            return column;
        }
        TColumn Sorted(void (TFilter::*ASet)(const bool &)) const
        {
            TColumn column = *this;
            column.Column.IsSortable = true;
            column.Sort = [ASet](TFilter &AFilter, bool AIsSorted) { (AFilter.*ASet)(AIsSorted); };
            return column;
        }
        TColumn Exclusive() const
        {
            TColumn column = *this;
            column.IsExclusive = true;
            return column;
        }
        template <class TGet>
        TColumn LockedWhen(TGet AGet) const
        {
            TColumn column = *this;
            column.IsLocked = [AGet](const TEntity &AEntity) { return bool((AEntity.*AGet)()); };
            return column;
        }
        // The same from any test of the entry (a button without anything to act on).
        TColumn LockedBy(std::function<bool(const TEntity &)> AIsLocked) const
        {
            TColumn column = *this;
            column.IsLocked = std::move(AIsLocked);
            return column;
        }
        TColumn Viewing() const
        {
            TColumn column = *this;
            column.Column.IsEditing = false;
            return column;
        }
        // Shown only: never changed from the register.
        TColumn ReadOnly() const
        {
            TColumn column = *this;
            column.IsLocked = [](const TEntity &) { return true; };
            return column;
        }
        // A button at the right of a text cell, acting like a button column's.
        TColumn WithButton(const QString &ACaption, std::function<bool(TSelf &, TEntity &)> AClick) const
        {
            TColumn column = *this;
            column.Column.SideButton = ACaption;
            column.Click = std::move(AClick);
            return column;
        }
    };

    template <class TGet, class TSet>
    static TColumn TextColumn(const QString &ACode, const QString &AHeader, int AWidth, TGet AGet, TSet ASet)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Text, QString());
        column.Text = [AGet](const TEntity &AEntity) { return (AEntity.*AGet)(); };
        column.SetText = [ASet](TEntity &AEntity, const QString &AText) { (AEntity.*ASet)(AText); };
        return column;
    }
    // A text the register shows and never changes.
    static TColumn LabelColumn(const QString &ACode, const QString &AHeader, int AWidth,
                               std::function<QString(const TEntity &)> AText)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Text, QString());
        column.Text = std::move(AText);
        return column.ReadOnly();
    }
    static TColumn TitleColumn(const QString &AHeader, int AWidth)
    {
        return TextColumn(QStringLiteral("Title"), AHeader, AWidth, &TEntity::Title, &TEntity::SetTitle)
            .Filtered(&TFilter::SetTitle)
            .Sorted(&TFilter::SetIsSortByTitle);
    }
    template <class TGet, class TSet>
    static TColumn IntegerColumn(const QString &ACode, const QString &AHeader, int AWidth, TGet AGet, TSet ASet)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Number, QString());
        column.Text = [AGet](const TEntity &AEntity) {
            const auto value = (AEntity.*AGet)();
            return value < 0 ? QString() : QString::number(value);
        };
        column.SetText = [ASet](TEntity &AEntity, const QString &AText) {
            bool isNumber = false;
            const std::int32_t value = Trim(AText).toInt(&isNumber);
            if (isNumber)
                (AEntity.*ASet)(value);
        };
        return column;
    }
    template <class TGet, class TSet>
    static TColumn NumberColumn(const QString &ACode, const QString &AHeader, int AWidth, TGet AGet, TSet ASet)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Number, QString());
        column.Text = [AGet](const TEntity &AEntity) {
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            return locale.toString(double((AEntity.*AGet)()), 'g', 15);
        };
        column.SetText = [ASet](TEntity &AEntity, const QString &AText) {
            QLocale locale;
            locale.setNumberOptions(QLocale::RejectGroupSeparator);
            bool isNumber = false;
            const double value = locale.toDouble(Trim(AText), &isNumber);
            if (isNumber)
                (AEntity.*ASet)(value);
        };
        return column;
    }
    template <class TGet, class TSet>
    static TColumn CheckColumn(const QString &ACode, const QString &AHeader, int AWidth, const QString &ACaption,
                               TGet AGet, TSet ASet)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Check, ACaption);
        column.Check = [AGet](const TEntity &AEntity) { return bool((AEntity.*AGet)()); };
        column.SetCheck = [ASet](TEntity &AEntity, bool AValue) { (AEntity.*ASet)(AValue); };
        return column;
    }
    static TColumn ButtonColumn(const QString &ACode, const QString &AHeader, int AWidth, const QString &ACaption,
                                std::function<bool(TSelf &, TEntity &)> AClick)
    {
        TColumn column;
        column.Column = Describe(ACode, AHeader, AWidth, TRegisterCellKind::Button, ACaption);
        column.Click = std::move(AClick);
        return column;
    }

    TViewRegisterColumnsOf(TBroker *ABroker, TRegisterTexts ATexts, std::vector<TColumn> AColumns,
                           TRegisterOptions AOptions = {})
        : TViewBaseRegister(ABroker, std::move(ATexts), Columns(AColumns), std::move(AOptions)),
          FColumns(std::move(AColumns))
    {
    }

    // The entries on screen.
    const TList &Items() const { return FItems; }

protected:
    virtual bool IsFixed(const TEntity &AEntity) const { Q_UNUSED(AEntity) return false; }
    // Sends the changed entry.
    virtual void StartItemSave(TEntity &AEntity) = 0;
    TList &MutableItems() { return FItems; }
    // The list filter of AQuery: the tenant, hidden entries too, the columns' filters and sort.
    TFilter BuildFilter(const TRegisterQuery &AQuery) const
    {
        TFilter filter;
        filter.SetClientSystemId(RetrieveClientSystemId());
        filter.SetPage(AQuery.Page);
        filter.SetCount(AQuery.Count);
        filter.SetVisible(false);
        if constexpr (requires { filter.SetIsSortById(false); })
            filter.SetIsSortById(false);
        for (int i = 0; i < int(FColumns.size()); ++i) {
            if (FColumns[i].Filter)
                FColumns[i].Filter(filter, i < int(AQuery.Filters.size()) ? AQuery.Filters[i] : QString());
            if (FColumns[i].Sort)
                FColumns[i].Sort(filter, i == AQuery.SortColumn);
        }
        filter.SetIsSortAsc(AQuery.IsSortAsc);
        return filter;
    }

    void ClearItems() override { FItems.Clear(); }
    int ItemCount() const override { return FItems.Count(); }
    std::int64_t ItemId(int AIndex) const override { return FItems.GetItem(AIndex).Id(); }
    QString ItemText(int AIndex, int AColumn) const override
    {
        return FColumns[AColumn].Text ? FColumns[AColumn].Text(FItems.GetItem(AIndex)) : QString();
    }
    bool ItemCheck(int AIndex, int AColumn) const override
    {
        return FColumns[AColumn].Check && FColumns[AColumn].Check(FItems.GetItem(AIndex));
    }
    bool IsItemCellLocked(int AIndex, int AColumn) const override
    {
        return FColumns[AColumn].IsLocked && FColumns[AColumn].IsLocked(FItems.GetItem(AIndex));
    }
    bool IsItemFixed(int AIndex) const override { return IsFixed(FItems.GetItem(AIndex)); }
    int CurrentPage() const override { return FItems.CurrentPage(); }
    int TotalPages() const override { return FItems.TotalPages(); }

    void SaveItemText(int AIndex, int AColumn, const QString &AText) override
    {
        if (!FColumns[AColumn].SetText)
            return;
        FColumns[AColumn].SetText(FItems.GetItem(AIndex), AText);
        StartItemSave(FItems.GetItem(AIndex));
    }
    void SaveItemCheck(int AIndex, int AColumn, bool AValue) override
    {
        const TColumn &column = FColumns[AColumn];
        if (!column.SetCheck)
            return;
        column.SetCheck(FItems.GetItem(AIndex), AValue);
        if (column.IsExclusive && AValue)
            for (int i = 0; i < FItems.Count(); ++i)
                if (i != AIndex && FItems.GetItem(i).Id() != FItems.GetItem(AIndex).Id())
                    column.SetCheck(FItems.GetItem(i), false);
        StartItemSave(FItems.GetItem(AIndex));
    }
    void ItemButtonClick(int AIndex, int AColumn) override
    {
        if (FColumns[AColumn].Click && FColumns[AColumn].Click(static_cast<TSelf &>(*this), FItems.GetItem(AIndex)))
            StartItemSave(FItems.GetItem(AIndex));
    }

private:
    static TRegisterColumn Describe(const QString &ACode, const QString &AHeader, int AWidth, TRegisterCellKind AKind,
                                    const QString &ACaption)
    {
        TRegisterColumn column;
        column.Code = ACode;
        column.Header = AHeader;
        column.Width = AWidth;
        column.Kind = AKind;
        column.Caption = ACaption;
        return column;
    }
    static std::vector<TRegisterColumn> Columns(const std::vector<TColumn> &AColumns)
    {
        std::vector<TRegisterColumn> columns;
        for (const TColumn &column : AColumns)
            columns.push_back(column.Column);
        return columns;
    }

    std::vector<TColumn> FColumns;
    TList FItems;
};

template <class TDecl>
class TViewRegisterOf
    : public TViewRegisterColumnsOf<typename TDecl::TEntity, typename TDecl::TList, typename TDecl::THeldFilter,
                                    TViewRegisterOf<TDecl>>
{
    using TBase = TViewRegisterColumnsOf<typename TDecl::TEntity, typename TDecl::TList,
                                         typename TDecl::THeldFilter, TViewRegisterOf<TDecl>>;

public:
    using typename TBase::TEntity;
    using typename TBase::TList;
    using typename TBase::TFilter;
    using typename TBase::TColumn;
    using TBase::TBase;

protected:
    // What a new entry holds besides its tenant.
    virtual void PrepareNewItem(TEntity &AEntity) const { AEntity.SetVisible(true); }
    void StartItemSave(TEntity &AEntity) override { StartHeldEntityUpdate<TDecl>(*this->Broker(), AEntity); }

    void StartItemsRetrieve(const TRegisterQuery &AQuery) override
    {
        const TFilter filter = this->BuildFilter(AQuery);
        // The shared list keeps what other screens merged into it: only this page may show.
        TDecl::HeldList(*this->Broker()).Clear();
        StartHeldEntitiesRetrieve<TDecl>(*this->Broker(), filter);
    }
    TStatusOutcome WaitItemsRetrieve() override
    {
        TList &held = TDecl::HeldList(*this->Broker());
        return WatchStatus(&held, QStringLiteral("#list"), [&] { this->MutableItems().Assign(&held); });
    }

    void StartItemAdd() override
    {
        FNewItem.Clear();
        FNewItem.SetClientSystemId(this->RetrieveClientSystemId());
        PrepareNewItem(FNewItem);
        StartHeldEntityAdd<TDecl>(*this->Broker(), FNewItem);
    }
    TStatusOutcome WaitItemAdd() override
    {
        auto &held = TDecl::HeldAdd(*this->Broker());
        TEntity entity;
        entity.Assign(&FNewItem);
        const TStatusOutcome outcome = WatchStatus(&held, QStringLiteral("#add"), [&] {
            if constexpr (requires { held.Id(); })
                entity.SetId(held.Id());
            else
                entity.Assign(&held.Entity());
        });
        if (outcome.IsSuccess()) {
            entity.SetClientSystemId(this->RetrieveClientSystemId());
            this->MutableItems().Add(&entity);
        }
        return outcome;
    }

    void StartItemCheck(std::int64_t AId) override { StartHeldEntityCheck<TDecl>(*this->Broker(), AId); }
    TStatusOutcome WaitItemCheck(bool &AIsUsed) override
    {
        auto &held = TDecl::HeldCheck(*this->Broker());
        return WatchStatus(&held, QStringLiteral("#check"), [&] { AIsUsed = held.IsUsed(); });
    }

    void StartItemDelete(std::int64_t AId) override
    {
        FDeletedId = AId;
        StartHeldEntityDelete<TDecl>(*this->Broker(), AId);
    }
    TStatusOutcome WaitItemDelete() override
    {
        const TStatusOutcome outcome = WatchStatus(&TDecl::HeldDelete(*this->Broker()), QStringLiteral("#delete"));
        if (outcome.IsSuccess())
            if (const int index = this->MutableItems().IndexOfById(FDeletedId, false); index >= 0)
                this->MutableItems().Delete(index);
        return outcome;
    }

    TStatusOutcome WaitItemSave() override
    {
        return WatchStatus(&TDecl::HeldUpdate(*this->Broker()), QStringLiteral("#update"));
    }

private:
    TEntity FNewItem;
    std::int64_t FDeletedId = -1;
};

// TViewRegisterEntityOf<TDecl>: a register bound to an engine declaration's
// generic tasks (Controller.Broker.Entity.h), each reporting into a status
// object of the screen's own: the list (a fresh status object per page, so
// a late page never lands), the add, every change of a row (each watched to
// its end, so no failed save hides behind another's success) and the delete.
// A register whose declaration has no use check sets IsUseChecked off in
// its options.
template <class TDecl>
class TViewRegisterEntityOf
    : public TViewRegisterColumnsOf<typename TDecl::TEntity, typename TDecl::TList, typename TDecl::TFilter,
                                    TViewRegisterEntityOf<TDecl>>
{
    using TBase = TViewRegisterColumnsOf<typename TDecl::TEntity, typename TDecl::TList, typename TDecl::TFilter,
                                         TViewRegisterEntityOf<TDecl>>;

public:
    using typename TBase::TEntity;
    using typename TBase::TList;
    using typename TBase::TFilter;
    using typename TBase::TColumn;
    using TBase::TBase;

protected:
    // What a new entry holds besides its tenant.
    virtual void PrepareNewItem(TEntity &AEntity) const { AEntity.SetVisible(true); }

    void StartItemsRetrieve(const TRegisterQuery &AQuery) override
    {
        const TFilter filter = this->BuildFilter(AQuery);
        FStatusList = std::make_shared<TBrokerTaskStatus<TList>>();
        StartEntitiesRetrieve<TDecl>(this->Broker(), FStatusList, &filter);
    }
    TStatusOutcome WaitItemsRetrieve() override
    {
        const TStatusOutcome outcome = WatchStatus(FStatusList.get(), QStringLiteral("#list"),
                                                   [this] { this->MutableItems().Assign(&FStatusList->Entity()); });
        if (outcome.IsDone())
            FStatusList.reset();
        return outcome;
    }

    void StartItemSave(TEntity &AEntity) override
    {
        auto status = std::make_shared<TBrokerTaskStatus<TEntity>>();
        StartEntityUpdate<TDecl>(this->Broker(), status, &AEntity);
        FStatusSaves.push_back(std::move(status));
    }
    TStatusOutcome WaitItemSave() override
    {
        WatchEach<TBrokerTaskStatus<TEntity>>(FStatusSaves, QStringLiteral("#update"),
                                              [this](const TStatusOutcome &AOutcome) {
                                                  if (AOutcome.IsFailed())
                                                      this->MakeError(AOutcome.Errors);
                                              });
        return {};
    }

    void StartItemAdd() override
    {
        TEntity entity;
        entity.SetClientSystemId(this->RetrieveClientSystemId());
        PrepareNewItem(entity);
        FStatusAdd = std::make_shared<TBrokerTaskStatus<TEntity>>();
        StartEntityAdd<TDecl>(this->Broker(), FStatusAdd, &entity);
    }
    // The entry the service returned goes below the page.
    TStatusOutcome WaitItemAdd() override
    {
        TEntity entity;
        const TStatusOutcome outcome =
            WatchStatus(FStatusAdd.get(), QStringLiteral("#add"), [&] { entity.Assign(&FStatusAdd->Entity()); });
        if (outcome.IsDone())
            FStatusAdd.reset();
        if (outcome.IsSuccess())
            this->MutableItems().Add(&entity);
        return outcome;
    }

    void StartItemCheck(std::int64_t AId) override
    {
        FStatusCheck = std::make_shared<TBrokerTaskStatus<TEntityCheck>>();
        StartEntityCheck<TDecl>(this->Broker(), FStatusCheck, AId);
    }
    TStatusOutcome WaitItemCheck(bool &AIsUsed) override
    {
        const TStatusOutcome outcome = WatchStatus(FStatusCheck.get(), QStringLiteral("#check"),
                                                   [&] { AIsUsed = FStatusCheck->Entity().IsUsed(); });
        if (outcome.IsDone())
            FStatusCheck.reset();
        return outcome;
    }

    void StartItemDelete(std::int64_t AId) override
    {
        FDeletedId = AId;
        FStatusDelete = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
        StartEntityDelete<TDecl>(this->Broker(), FStatusDelete, AId);
    }
    // The entry leaves the page; the page is not asked for again.
    TStatusOutcome WaitItemDelete() override
    {
        const TStatusOutcome outcome = WatchStatus(FStatusDelete.get(), QStringLiteral("#delete"));
        if (!outcome.IsDone())
            return outcome;
        FStatusDelete.reset();
        if (outcome.IsSuccess())
            if (const int index = this->MutableItems().IndexOfById(FDeletedId, false); index >= 0)
                this->MutableItems().Delete(index);
        return outcome;
    }

private:
    // Shared with the running tasks: leaving the screen never frees one under them.
    std::shared_ptr<TBrokerTaskStatus<TList>> FStatusList;
    std::shared_ptr<TBrokerTaskStatus<TEntity>> FStatusAdd;
    std::vector<std::shared_ptr<TBrokerTaskStatus<TEntity>>> FStatusSaves;
    std::shared_ptr<TBrokerTaskStatus<TEntityCheck>> FStatusCheck;
    std::shared_ptr<TBrokerTaskStatus<TRemoteData>> FStatusDelete;
    std::int64_t FDeletedId = -1;
};
