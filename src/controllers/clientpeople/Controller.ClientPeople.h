#pragma once
// Client people on the service; the pickers list them through the generic
// task (a status object the caller owns):
//   list  GET  /client_people?locale=..[&filter_client_system=..]&page=..&count=..
//              [&filter_client_company=..][&filter_full_fio=..][&order_by=fio&sort_direction=..]
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.ClientPeoples.h"
#include "models/clientpeople/Model.ClientPeople.h"

#include <QString>

struct TClientPeopleEntity : TBrokerEntity<TClientPeople, TClientPeoples, TFilterClientPeoples>
{
    static constexpr char Name[] = "ClientPeople";
    static constexpr char Names[] = "ClientPeoples";
    static constexpr char Path[] = "/client_people";
    static constexpr char Wrapper[] = "client_people";
    static const TJsonFields<TClientPeople> &Fields() { return TClientPeople::Fields(); }
    // A reply without an array of records is an empty page.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    // The tenant comes before the paging, so the query states both.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterClientPeoples &AFilter);
};
