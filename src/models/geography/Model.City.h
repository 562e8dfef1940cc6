#pragma once
// A city of the service's dictionary with its region ("state") and the
// region's country, and a page of cities. Names as for countries: the
// Russian one, the English one only when that is empty. Other payloads
// embed cities in the same form (TCity::Fields reads them). The role-right
// section "cities" is open to every role (RegisterRoleRights).
#include "core/Model.BaseList.h"
#include "core/Model.ListOf.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

class TCity : public TRecordOf<TCity>
{
    CORVANTA_DATA_CLASS(TCity)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(QString, Title, QString())
    CORVANTA_FIELD(QString, Region, QString())
    CORVANTA_FIELD(std::int64_t, CountryId, -1)
    CORVANTA_FIELD(QString, Country, QString())
    // Carried and copied; the service does not send it.
    CORVANTA_FIELD(bool, Visible, false)

public:
    static const TJsonFields<TCity> &Fields();
};

CORVANTA_DECLARE_EXCEPTION(ECitiesError, Exception)
CORVANTA_DECLARE_EXCEPTION(ECityError, Exception)

class TCities : public TBaseListOf<TCity, ECitiesError>
{
    CORVANTA_DATA_CLASS(TCities)

public:
    // The titles in list order joined by ", " (empty ones included).
    QString Titles() const;
};
