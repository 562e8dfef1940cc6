#pragma once
// TViewRegisterOf<TDecl>: a register (View.Base.Register.h) bound to an
// engine declaration's broker-held tasks (Controller.Broker.Entity.Held.h):
// the list merges into the broker's list, which the screen clears before
// every page; add, save, check and delete report into the broker's objects.
// The entries are those of the signed-in user's client system, each with an
// Id, a ClientSystemId, a Title and flags; a new one is visible. A register
// states its texts and its flag columns:
//
//   class TViewProducts : public TViewRegisterOf<TProductEntity>
//   {
//       CORVANTA_VIEW_CLASS(TViewProducts)
//   public:
//       explicit TViewProducts(TBroker *ABroker)
//           : TViewRegisterOf(ABroker, {u"РЕЕСТР ТОВАРОВ И УСЛУГ", ...},
//                             {{u"Отображение", u"Показывать", &TProduct::Visible, &TProduct::SetVisible}}) {}
//   };
//   CORVANTA_VIEW_CLASS_IMPL(TViewProducts, TViewBaseRegister)     // in its .cpp
//
// The declaration's held list filter (THeldFilter) takes the client system,
// page, count, title, visible, sort-by-id, sort-by-title and direction.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Status.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.StatusWatch.h"
#include "views/base/View.Base.Register.h"

#include <initializer_list>

template <class TDecl>
class TViewRegisterOf : public TViewBaseRegister
{
public:
    using TEntity = typename TDecl::TEntity;
    using TList = typename TDecl::TList;

    // A flag column and the record's accessors behind it.
    struct TCheck
    {
        TRegisterCheckColumn Column;
        bool (TEntity::*Get)() const;
        void (TEntity::*Set)(const bool &);
    };

    TViewRegisterOf(TBroker *ABroker, TRegisterTexts ATexts, std::initializer_list<TCheck> AChecks)
        : TViewBaseRegister(ABroker, std::move(ATexts), Columns(AChecks)), FChecks(AChecks)
    {
    }

    // The entries on screen.
    const TList &Items() const { return FItems; }

protected:
    int ItemCount() const override { return FItems.Count(); }
    std::int64_t ItemId(int AIndex) const override { return FItems.GetItem(AIndex).Id(); }
    QString ItemTitle(int AIndex) const override { return FItems.GetItem(AIndex).Title(); }
    bool ItemCheck(int AIndex, int AColumn) const override
    {
        return (FItems.GetItem(AIndex).*FChecks[AColumn].Get)();
    }
    int CurrentPage() const override { return FItems.CurrentPage(); }
    int TotalPages() const override { return FItems.TotalPages(); }

    void SaveItemTitle(int AIndex, const QString &ATitle) override
    {
        FItems.GetItem(AIndex).SetTitle(ATitle);
        StartHeldEntityUpdate<TDecl>(*Broker(), FItems.GetItem(AIndex));
    }
    void SaveItemCheck(int AIndex, int AColumn, bool AValue) override
    {
        (FItems.GetItem(AIndex).*FChecks[AColumn].Set)(AValue);
        StartHeldEntityUpdate<TDecl>(*Broker(), FItems.GetItem(AIndex));
    }

    void StartItemsRetrieve(int APage, int ACount, const QString &ATitle, bool AIsSortAsc) override
    {
        typename TDecl::THeldFilter filter;
        filter.SetClientSystemId(RetrieveClientSystemId());
        filter.SetPage(APage);
        filter.SetCount(ACount);
        filter.SetTitle(ATitle);
        filter.SetVisible(false);
        filter.SetIsSortById(false);
        filter.SetIsSortByTitle(true);
        filter.SetIsSortAsc(AIsSortAsc);
        // The shared list keeps what other screens merged into it: only this page may show.
        TDecl::HeldList(*Broker()).Clear();
        StartHeldEntitiesRetrieve<TDecl>(*Broker(), filter);
    }
    TStatusOutcome WaitItemsRetrieve() override
    {
        TList &held = TDecl::HeldList(*Broker());
        return WatchStatus(&held, QStringLiteral("#list"), [&] { FItems.Assign(&held); });
    }

    void StartItemAdd() override
    {
        TEntity entity;
        entity.SetClientSystemId(RetrieveClientSystemId());
        entity.SetVisible(true);
        StartHeldEntityAdd<TDecl>(*Broker(), entity);
    }
    TStatusOutcome WaitItemAdd() override
    {
        auto &held = TDecl::HeldAdd(*Broker());
        std::int64_t id = -1;
        const TStatusOutcome outcome = WatchStatus(&held, QStringLiteral("#add"), [&] { id = held.Id(); });
        if (outcome.IsSuccess()) {
            TEntity entity;
            entity.SetId(id);
            entity.SetClientSystemId(RetrieveClientSystemId());
            entity.SetVisible(true);
            FItems.Add(&entity);
        }
        return outcome;
    }

    void StartItemCheck(std::int64_t AId) override { StartHeldEntityCheck<TDecl>(*Broker(), AId); }
    TStatusOutcome WaitItemCheck(bool &AIsUsed) override
    {
        auto &held = TDecl::HeldCheck(*Broker());
        return WatchStatus(&held, QStringLiteral("#check"), [&] { AIsUsed = held.IsUsed(); });
    }

    void StartItemDelete(std::int64_t AId) override
    {
        FDeletedId = AId;
        StartHeldEntityDelete<TDecl>(*Broker(), AId);
    }
    TStatusOutcome WaitItemDelete() override
    {
        const TStatusOutcome outcome = WatchStatus(&TDecl::HeldDelete(*Broker()), QStringLiteral("#delete"));
        if (outcome.IsSuccess())
            if (const int index = FItems.IndexOfById(FDeletedId, false); index >= 0)
                FItems.Delete(index);
        return outcome;
    }

    TStatusOutcome WaitItemSave() override
    {
        return WatchStatus(&TDecl::HeldUpdate(*Broker()), QStringLiteral("#update"));
    }

private:
    static std::vector<TRegisterCheckColumn> Columns(std::initializer_list<TCheck> AChecks)
    {
        std::vector<TRegisterCheckColumn> columns;
        for (const TCheck &check : AChecks)
            columns.push_back(check.Column);
        return columns;
    }

    std::vector<TCheck> FChecks;
    TList FItems;
    std::int64_t FDeletedId = -1;
};
