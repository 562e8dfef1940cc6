#pragma once
// A small entity for the tests and benchmarks of the entity engine: a "thing"
// with an id, a title, a flag, a price, a parent and a note, its paged list,
// its filter (by title) and its declarations on the stand-in's "/things"
// collection.
#include "controllers/Controller.Broker.Entity.h"
#include "core/Core.Common.h"
#include "filters/Filter.ListBase.h"
#include "core/Model.BaseList.h"

class TThing : public TRemoteData
{
    CORVANTA_DATA_CLASS(TThing)

public:
    std::int64_t Id() const { return LockedRead(FId); }
    void SetId(std::int64_t AValue) { LockedWrite(FId, AValue); }
    QString Title() const { return LockedRead(FTitle); }
    void SetTitle(const QString &AValue) { LockedWrite(FTitle, AValue); }
    bool IsActive() const { return LockedRead(FIsActive); }
    void SetIsActive(bool AValue) { LockedWrite(FIsActive, AValue); }
    double Price() const { return LockedRead(FPrice); }
    void SetPrice(double AValue) { LockedWrite(FPrice, AValue); }
    std::int64_t ParentId() const { return LockedRead(FParentId); }
    void SetParentId(std::int64_t AValue) { LockedWrite(FParentId, AValue); }
    QString Note() const { return LockedRead(FNote); }
    void SetNote(const QString &AValue) { LockedWrite(FNote, AValue); }

protected:
    int AssignFields(const TData &ASource) override
    {
        const int result = TRemoteData::AssignFields(ASource);
        const auto source = dynamic_cast<const TThing *>(&ASource);
        if (result != 0 || !source)
            return result;
        FId = source->FId;
        FTitle = source->FTitle;
        FIsActive = source->FIsActive;
        FPrice = source->FPrice;
        FParentId = source->FParentId;
        FNote = source->FNote;
        return 0;
    }
    void ClearFields() override
    {
        TRemoteData::ClearFields();
        FId = -1;
        FTitle.clear();
        FIsActive = false;
        FPrice = 0;
        FParentId = -1;
        FNote.clear();
    }

private:
    std::int64_t FId = -1;
    QString FTitle;
    bool FIsActive = false;
    double FPrice = 0;
    std::int64_t FParentId = -1;
    QString FNote;
};

CORVANTA_DECLARE_EXCEPTION(EThingsError, Exception)

class TThings : public TBaseListOf<TThing, EThingsError>
{
    CORVANTA_DATA_CLASS(TThings)
};

class TFilterThings : public TFilterListBase
{
public:
    TFilterThings() { Clear(); }

    int Assign(const TFilterListBase *ASource) override
    {
        const int result = TFilterListBase::Assign(ASource);
        if (const auto source = dynamic_cast<const TFilterThings *>(ASource); result == 0 && source)
            FTitle = source->FTitle;
        return result;
    }
    void Clear() override
    {
        TFilterListBase::Clear();
        FTitle.clear();
    }

    QString Title() const { return FTitle; }
    void SetTitle(const QString &AValue) { FTitle = AValue; }

private:
    QString FTitle;
};

// The flag travels as a JSON boolean; the note only under the "#data#" mask.
inline const TJsonFields<TThing> &ThingFields()
{
    using F = TJsonFields<TThing>;
    static const F fields{
        F::Field(u"id", &TThing::Id, &TThing::SetId, TJsonWrite::Never),
        F::Field(u"title", &TThing::Title, &TThing::SetTitle),
        F::Field(u"is_active", &TThing::IsActive, &TThing::SetIsActive),
        F::Field(u"price", &TThing::Price, &TThing::SetPrice),
        F::Field(u"parent_id", &TThing::ParentId, &TThing::SetParentId, TJsonWrite::NullWhenNegative),
        F::Field(u"note", &TThing::Note, &TThing::SetNote, TJsonWrite::NullWhenEmpty, u"#data#"),
    };
    return fields;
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

    static const TJsonFields<TThing> &Fields() { return ThingFields(); }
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
