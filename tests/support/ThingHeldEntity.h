#pragma once
// The test entity "thing" on the broker-held generations of the entity
// engine: its held objects live here (one set for the process; tests call
// ResetHeldThings first), and HeldForm chooses JSON bodies or the "_OLD"
// query fields.
#include "controllers/Controller.Broker.Entity.Held.h"
#include "controllers/Controller.Broker.Status.h"
#include "support/ThingEntity.h"

class TStatusThingAdd : public TBrokerStatusEntity<TStatusThingAdd, TRemoteData, TThing>
{
    CORVANTA_DATA_CLASS(TStatusThingAdd)
};

// What a broker would hold for things: the list, one thing, and the status
// objects of the operations (an add of the JSON generation keeps the thing,
// one of the query generation only its id).
struct THeldThings
{
    TThings List;
    TThing Entity;
    TStatusThingAdd Add;
    TStatusGradeAdd AddId;
    TStatusGradeUpdate Update;
    TStatusGradeDelete Delete;
    TStatusGradeCheck Check;
};

inline THeldThings &HeldThings()
{
    static THeldThings things;
    return things;
}

inline void ResetHeldThings()
{
    THeldThings &things = HeldThings();
    for (TData *data : std::initializer_list<TData *>{&things.List, &things.Entity, &things.Add, &things.AddId,
                                                       &things.Update, &things.Delete, &things.Check})
        data->Clear();
}

template <TBrokerHeldForm AForm>
struct TThingHeldEntityOf : TThingEntity
{
    static constexpr TBrokerHeldForm HeldForm = AForm;

    static QString HeldListQuery(const TFilterThings &AFilter)
    {
        return QStringLiteral("?page=%1&count=%2").arg(AFilter.Page()).arg(AFilter.Count()) + Query(AFilter);
    }
    static TThings &HeldList(TBroker &) { return HeldThings().List; }
    static TThing &HeldEntity(TBroker &) { return HeldThings().Entity; }
    static auto &HeldAdd(TBroker &)
    {
        if constexpr (AForm == TBrokerHeldForm::Json)
            return HeldThings().Add;
        else
            return HeldThings().AddId;
    }
    static TStatusGradeUpdate &HeldUpdate(TBroker &) { return HeldThings().Update; }
    static TStatusGradeDelete &HeldDelete(TBroker &) { return HeldThings().Delete; }
    static TStatusGradeCheck &HeldCheck(TBroker &) { return HeldThings().Check; }
};

using TThingHeldEntity = TThingHeldEntityOf<TBrokerHeldForm::Json>;
using TThingOldEntity = TThingHeldEntityOf<TBrokerHeldForm::Query>;
