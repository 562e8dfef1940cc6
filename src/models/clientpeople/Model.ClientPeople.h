#pragma once
// A client's contact person and a list of them. Names and contacts are kept
// as received; Title is the display name.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientPeopleError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientPeoplesError, Exception)

class TClientPeople : public TRecordOf<TClientPeople>
{
    CORVANTA_DATA_CLASS(TClientPeople)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    CORVANTA_FIELD(QString, LastName, QString())
    CORVANTA_FIELD(QString, FirstName, QString())
    CORVANTA_FIELD(QString, MiddleName, QString())
    CORVANTA_FIELD(QString, Phone, QString())
    CORVANTA_FIELD(QString, Email, QString())
    // The small photo ("logo_small_url").
    CORVANTA_FIELD(QString, PreviewPhotoUrl, QString())

public:
    // "<surname> <name> <middle name>", trimmed.
    QString Title() const;

    static const TJsonFields<TClientPeople> &Fields();
};

class TClientPeoples : public TBaseListOf<TClientPeople, EClientPeoplesError, EClientPeopleError>
{
    CORVANTA_DATA_CLASS(TClientPeoples)
};

// Clears APeoples and appends a person per object element of the array
// AValue; false without a list, or (the list cleared) when a person cannot
// be added.
bool ParseClientPeoples(const TJsonValue *AValue, TClientPeoples *APeoples);
