#pragma once
// One finance indicator of the finance indicators report: a month's figures
// of one of our structures and legal entities. A list filtered by it shows
// the projects behind the figures.
#include "core/Core.DateTime.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

class TReportFinanceIndicator : public TRecordOf<TReportFinanceIndicator>
{
    CORVANTA_DATA_CLASS(TReportFinanceIndicator)
    // -1: no indicator.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // The first day of the indicator's month.
    CORVANTA_FIELD(TDate, Month, 0)
    CORVANTA_FIELD(std::int64_t, StructureId, -1)
    CORVANTA_FIELD(QString, Structure, QString())
    CORVANTA_FIELD(std::int64_t, CompanyId, -1)
    CORVANTA_FIELD(QString, Company, QString())

public:
    // Copied and cleared only: the report reads its indicators itself.
    static const TJsonFields<TReportFinanceIndicator> &Fields();
};
