#pragma once
// The filter of the currency list: one id or several (comma-separated), one
// code or several. The list is always paged.
#include "filters/Filter.ListBase.h"

class TFilterCurrencies : public TFilterOf<TFilterCurrencies>
{
public:
    static constexpr char ClassName[] = "TFilterCurrencies";

    CORVANTA_FILTER_FIELD(QString, IDs, QString())
    CORVANTA_FILTER_FIELD(QString, Codes, QString())
};
