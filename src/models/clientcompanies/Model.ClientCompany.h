#pragma once
// Client companies: the customers' legal entities that projects, requests and
// contact persons belong to. A client company is known to users by its
// client's name (ClientStructure) and, where one is registered, the legal
// entity's name (ClientCompany); Title joins the two.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientCompanyError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientCompaniesError, Exception)

class TClientCompany : public TRecordOf<TClientCompany>
{
    CORVANTA_DATA_CLASS(TClientCompany)
    // -1: no client company.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // JSON "client_structure_name".
    CORVANTA_FIELD(QString, ClientStructure, QString())
    // JSON "client_entity_name".
    CORVANTA_FIELD(QString, ClientCompany, QString())

public:
    // The client's name, then ", " and the legal entity's when there is one; trimmed.
    QString Title() const;
    static const TJsonFields<TClientCompany> &Fields();
};

class TClientCompanies : public TBaseListOf<TClientCompany, EClientCompaniesError, EClientCompanyError>
{
    CORVANTA_DATA_CLASS(TClientCompanies)
};
