#pragma once
// The list side of a picker declaration (View.Base.FindV2.Of.h) taken from an
// engine declaration: a picker over an entity then states only its row text.
//
//   struct TGadgetsFindDecl : TFindV2EntityDecl<TGadgetEntity>
//   {
//       static QString ItemTitle(const TGadget &AItem) { return AItem.Title(); }
//   };
//   class TViewGadgetsFind : public TViewFindV2Of<TGadgetsFindDecl> { ... };
#include "controllers/Controller.Broker.Entity.h"

#include <memory>

template <class TEntityDecl>
struct TFindV2EntityDecl
{
    using TList = typename TEntityDecl::TList;
    using TFilter = typename TEntityDecl::TFilter;

    static void StartListRetrieve(TBroker *ABroker, const std::shared_ptr<TBrokerTaskStatus<TList>> &AStatus,
                                  const TFilter *AFilter)
    {
        StartEntitiesRetrieve<TEntityDecl>(ABroker, AStatus, AFilter);
    }
};
