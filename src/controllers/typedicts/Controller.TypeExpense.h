#pragma once
// Expense types on the service. The expense-type picker reads them through
// the generic list task into a status object it owns:
//
//   list      GET    /type_expenses?locale=..[&filter_client_system=..]&page=..&count=..
//                    [&filter_name=..][&filter_project=true][&filter_office=true][&filter_visible=true]
//                    [&order_by=name&sort_direction=..]
//
// Its "success" is read as a JSON boolean. The dictionary screen works
// through the older generation: the list merges each page into the broker's
// TypeExpenses, the rest report into its StatusTypeExpense* objects, and the
// fields travel in the query ("type_expense[name]=A%26B"):
//
//   list      GET    /type_expenses?filter_client_system=[..]&page=..&count=..[&filter_name=..]
//                    [&filter_visible=true][&order_by=id|name&sort_direction=..]
//   add       POST   /type_expenses?type_expense[client_system_id]=..&type_expense[mandatory]=..&...
//   update    PUT    /type_expenses/<id>?type_expense[...]=..
//   delete    DELETE /type_expenses/<id>?id=<id>
//   check     GET    /type_expenses/entity_link_check?id=<id>
#include "controllers/Controller.Broker.Entity.Held.h"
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
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static constexpr TBrokerSuccessTest SuccessTest = TBrokerSuccessTest::Boolean;
    static const TJsonFields<TTypeExpense> &Fields() { return TTypeExpense::Fields(); }
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterTypeExpenses &AFilter);

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    // The older list sends the name as typed.
    static QString HeldListQuery(const TFilterTypeExpenses &AFilter);
    static TTypeExpenses &HeldList(TBroker &ABroker) { return ABroker.TypeExpenses(); }
    static TStatusTypeExpenseAdd_OLD &HeldAdd(TBroker &ABroker) { return ABroker.StatusTypeExpenseAdd(); }
    static TStatusTypeExpenseUpdate_OLD &HeldUpdate(TBroker &ABroker) { return ABroker.StatusTypeExpenseUpdate(); }
    static TStatusTypeExpenseDelete_OLD &HeldDelete(TBroker &ABroker) { return ABroker.StatusTypeExpenseDelete(); }
    static TStatusTypeExpenseCheck_OLD &HeldCheck(TBroker &ABroker) { return ABroker.StatusTypeExpenseCheck(); }
};

using TBrokerTaskTypeExpensesRetrieve = TBrokerTaskEntitiesRetrieve<TTypeExpenseEntity>;
using TBrokerTaskTypeExpensesRetrieve_OLD = TBrokerTaskHeldEntitiesRetrieve<TTypeExpenseEntity>;
using TBrokerTaskTypeExpenseAdd_OLD = TBrokerTaskHeldEntityAdd<TTypeExpenseEntity>;
using TBrokerTaskTypeExpenseUpdate_OLD = TBrokerTaskHeldEntityUpdate<TTypeExpenseEntity>;
using TBrokerTaskTypeExpenseDelete_OLD = TBrokerTaskHeldEntityDelete<TTypeExpenseEntity>;
using TBrokerTaskTypeExpenseCheck_OLD = TBrokerTaskHeldEntityCheck<TTypeExpenseEntity>;
