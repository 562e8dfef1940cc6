#pragma once
// A small entity for the tests and benchmarks of the entity engine: a "thing"
// with an id, a title, a flag, a price, a parent and a note, its paged list,
// its filter (by title) and its declarations on the stand-in's "/things"
// collection.
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.Common.h"
#include "filters/Filter.ListBase.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

class TThing : public TRecordOf<TThing>
{
    CORVANTA_DATA_CLASS(TThing)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, IsActive, false)
    CORVANTA_FIELD(double, Price, 0)
    CORVANTA_FIELD(std::int64_t, ParentId, -1)
    CORVANTA_FIELD(QString, Note, QString())

public:
    // The flag travels as a JSON boolean; the note only under the "#data#" mask.
    static const TJsonFields<TThing> &Fields()
    {
        using F = TJsonFields<TThing>;
        static const F fields{
            F::Field(u"id", &TThing::FId, TJsonRead::Int64Id, TJsonWrite::Never),
            F::Field(u"title", &TThing::FTitle, TJsonRead::Text),
            F::Field(u"is_active", &TThing::FIsActive, TJsonRead::JsonBoolean),
            F::Field(u"price", &TThing::FPrice, TJsonRead::Number),
            F::Field(u"parent_id", &TThing::FParentId, TJsonRead::Int64Id, TJsonWrite::NullWhenNegative),
            F::Field(u"note", &TThing::FNote, TJsonRead::Text, TJsonWrite::NullWhenEmpty, u"#data#"),
        };
        return fields;
    }
};

CORVANTA_DECLARE_EXCEPTION(EThingsError, Exception)

class TThings : public TBaseListOf<TThing, EThingsError> { CORVANTA_DATA_CLASS(TThings) };

class TFilterThings : public TFilterOf<TFilterThings>
{
public:
    static constexpr char ClassName[] = "TFilterThings";
    CORVANTA_FILTER_FIELD(QString, Title, QString())
};

inline const TJsonFields<TThing> &ThingFields()
{
    return TThing::Fields();
}

template <TBrokerSuccessTest ASuccessTest, TBrokerListTakeOver AListTakeOver>
struct TThingEntityOf : TBrokerEntity<TThing, TThings, TFilterThings>
{
    static constexpr char Name[] = "Thing";
    static constexpr char Names[] = "Things";
    static constexpr char Path[] = "/things";
    static constexpr char Wrapper[] = "thing";
    static constexpr TBrokerSuccessTest SuccessTest = ASuccessTest;
    static constexpr TBrokerListTakeOver ListTakeOver = AListTakeOver;

    static const TJsonFields<TThing> &Fields() { return TThing::Fields(); }
    static QString Query(const TFilterThings &AFilter)
    {
        return AFilter.Title().isEmpty() ? QString() : QStringLiteral("&filter_title=") + PercentEncode(AFilter.Title());
    }
};

// Success read as a JSON boolean, pages merged by id.
using TThingEntity = TThingEntityOf<TBrokerSuccessTest::Boolean, TBrokerListTakeOver::MergeById>;
// Success read as text, pages copied.
using TThingTextEntity = TThingEntityOf<TBrokerSuccessTest::Text, TBrokerListTakeOver::Copy>;

using TThingStatus = TBrokerTaskStatus<TThing>;
using TThingsStatus = TBrokerTaskStatus<TThings>;
