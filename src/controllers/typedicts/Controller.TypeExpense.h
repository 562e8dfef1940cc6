#pragma once
// Expense types on the service. The expense-type picker reads them through
// the generic list task into a status object it owns:
//
//   list      GET    /type_expenses?locale=..[&filter_client_system=..]&page=..&count=..
//                    [&filter_name=..][&filter_project=true][&filter_office=true][&filter_visible=true]
//                    [&order_by=name&sort_direction=..]
//
// Its "success" is read as a JSON boolean.
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.TypeExpenses.h"
#include "models/typedicts/Model.TypeExpense.h"

struct TTypeExpenseEntity : TBrokerEntity<TTypeExpense, TTypeExpenses, TFilterTypeExpenses>
{
    static constexpr char Name[] = "TypeExpense";
    static constexpr char Names[] = "TypeExpenses";
    static constexpr char Path[] = "/type_expenses";
    static constexpr char Wrapper[] = "type_expense";
    // A reply without a list of records is an empty page.
    static constexpr TBrokerListData ListData = TBrokerListData::Lenient;
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static const TJsonFields<TTypeExpense> &Fields() { return TTypeExpense::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterTypeExpenses &AFilter);
};

using TBrokerTaskTypeExpensesRetrieve = TBrokerTaskEntitiesRetrieve<TTypeExpenseEntity>;
