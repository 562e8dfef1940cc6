#pragma once
// Client people: the contact persons of client companies. Texts are stored
// as the service sends them (untrimmed); Title is the display name.
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <QString>
#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EClientPeopleError, Exception)
CORVANTA_DECLARE_EXCEPTION(EClientPeoplesError, Exception)

class TClientPeople : public TRecordOf<TClientPeople>
{
    CORVANTA_DATA_CLASS(TClientPeople)
    // -1: no person.
    CORVANTA_FIELD(std::int64_t, Id, -1)
    CORVANTA_FIELD(std::int64_t, ClientSystemId, -1)
    // JSON "surname", "name", "patronymic".
    CORVANTA_FIELD(QString, LastName, QString())
    CORVANTA_FIELD(QString, FirstName, QString())
    CORVANTA_FIELD(QString, MiddleName, QString())
    CORVANTA_FIELD(QString, Phone, QString())
    CORVANTA_FIELD(QString, Email, QString())
    // The small photo, JSON "logo_small_url".
    CORVANTA_FIELD(QString, PreviewPhotoUrl, QString())

public:
    // Last, first and middle name, trimmed.
    QString Title() const;
    static const TJsonFields<TClientPeople> &Fields();
};

class TClientPeoples : public TBaseListOf<TClientPeople, EClientPeoplesError, EClientPeopleError>
{
    CORVANTA_DATA_CLASS(TClientPeoples)
};
