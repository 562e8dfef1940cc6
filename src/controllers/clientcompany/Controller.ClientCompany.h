#pragma once
// Client companies on the service; the pickers list them through the
// generic task (a status object the caller owns):
//   list  GET  /client_companies?locale=..[&filter_client_system=..]&page=..&count=..
//              [&filter_client_structure_name=..][&order_by=client_structure_name&sort_direction=..]
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.ClientCompanies.h"
#include "models/clientcompanies/Model.ClientCompany.h"

#include <QString>

struct TClientCompanyEntity : TBrokerEntity<TClientCompany, TClientCompanies, TFilterClientCompanies>
{
    static constexpr char Name[] = "ClientCompany";
    static constexpr char Names[] = "ClientCompanies";
    static constexpr char Path[] = "/client_companies";
    static constexpr char Wrapper[] = "client_company";
    static const TJsonFields<TClientCompany> &Fields() { return TClientCompany::Fields(); }
    // A reply without an array of records is an empty page.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    // The tenant comes before the paging, so the query states both.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterClientCompanies &AFilter);
};
