#pragma once
// What the small tenant dictionaries share (industries, lead sources, lead
// ways, type properties, and the grades and jobs on top of it): an id, the
// tenant, a title and a visibility flag, read and written as the service's
// older dictionary resources do.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

template <class TModel>
class TWorkDictRecordOf : public TRecordOf<TModel>
{
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // As typed: never trimmed.
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(bool, Visible, false)

public:
    // Ids read as 32-bit numbers (beyond them: -1, so a list leaves the
    // record out), "visible" as text ("true", "on", "1"). The id is never
    // written: it stands in the path; the tenant is written as it is, a
    // negative one too.
    static const TJsonFields<TModel> &Fields()
    {
        using F = TJsonFields<TModel>;
        using T = TModel;
        static const F fields{
            F::Field(u"id", &T::Id, &T::SetId, TJsonRead::Int32Id, TJsonWrite::Never),
            F::Field(u"client_system_id", &T::ClientSystemId, &T::SetClientSystemId, TJsonRead::Int32Id),
            F::Field(u"name", &T::Title, &T::SetTitle, TJsonRead::Text),
            F::Field(u"visible", &T::Visible, &T::SetVisible, TJsonRead::TextBoolean),
        };
        return fields;
    }
};
