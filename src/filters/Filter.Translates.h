#pragma once
// The filter of the translation records on the service: the key code, the
// translation group and the order (by code, else by group, else none). The
// paging fields travel but no request carries them: the whole list is asked.
#include "filters/Filter.ListBase.h"

class TFilterTranslates : public TFilterOf<TFilterTranslates>
{
public:
    static constexpr char ClassName[] = "TFilterTranslates";

    CORVANTA_FILTER_FIELD(QString, Code, QString())
    CORVANTA_FILTER_FIELD(QString, Group, QString())
    CORVANTA_FILTER_FIELD(bool, IsSortByCode, true)
    // Used only when IsSortByCode is false.
    CORVANTA_FILTER_FIELD(bool, IsSortByGroup, false)
    CORVANTA_FILTER_FIELD(bool, IsSortAsc, true)
};
