#pragma once
// A country of the service's dictionary (id, code "RU", title) and a page of
// them. The service names it twice ("name_ru", "name_en"); the title is the
// Russian name and the English one only when that is empty, whatever the
// user's locale. Countries guard no role-right section: anyone may read them.
#include "core/Model.BaseList.h"
#include "core/Model.ListOf.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

class TCountry : public TRecordOf<TCountry, TData>
{
    CORVANTA_DATA_CLASS(TCountry)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Code, QString())
    CORVANTA_FIELD(QString, Title, QString())

public:
    static const TJsonFields<TCountry> &Fields();
};

CORVANTA_DECLARE_EXCEPTION(ECountryError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECountriesError, Exception)

class TCountries : public TBaseListOf<TCountry, ECountriesError, ECountryError>
{
    CORVANTA_DATA_CLASS(TCountries)

public:
    // Codes compare with ASCII letters folded ("ru" finds "RU").
    int IndexOfByCode(const QString &ACode, bool AIsSorted) const
    {
        return IndexOfByKey(ACode, AIsSorted, &TCountry::Code);
    }
};
