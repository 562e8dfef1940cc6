#pragma once
// The payload base of the request kinds about one employee (career changes,
// absences, motivation, bonuses, payroll): the employee's id and the three
// parts of the name, as the first members of "data":
//   {"user_id", "user_surname", "user_name", "user_patronymic", ...the kind's}
// all four null while no employee is chosen (UserId < 0). The kind code is
// left to the kinds, which derive from TRequestKindOf<TKind, TRequestEmployee>.
#include "models/requests/Model.Request.h"

class TRequestEmployee : public TRequestKindOf<TRequestEmployee>
{
    CORVANTA_DATA_CLASS(TRequestEmployee)
    // -1: none. Read as a 32-bit whole number (a number or its text).
    CORVANTA_FIELD(std::int64_t, UserId, -1)
    CORVANTA_FIELD(QString, UserLastName, QString())
    CORVANTA_FIELD(QString, UserFirstName, QString())
    CORVANTA_FIELD(QString, UserMiddleName, QString())

public:
    // "surname first patronymic", the parts and the whole trimmed (an empty
    // first name leaves two blanks between the others).
    QString User() const;
    // Splits a full name at every blank, empty parts kept: the first three
    // parts (trimmed) are the surname, first name and patronymic; the rest is dropped.
    void SetUser(const QString &AValue);

    static const TJsonFields<TRequestEmployee> &Fields();
};
