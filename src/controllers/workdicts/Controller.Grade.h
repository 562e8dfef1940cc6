#pragma once
// Grades on the service ("/grades", wrapper "grade"), as the small
// dictionaries go (Controller.WorkDicts.h), with their own list filter:
//
//   list      GET    /grades?filter_client_system=[..]&page=..&count=..[&filter_lvl=..][&filter_name=..]
//                    [&filter_salary=..][&filter_travel_sum=..][&filter_visible=true]
//                    [&order_by=id|lvl|name|salary|travel_sum&sort_direction=..]
//   add       POST   /grades?grade[client_system_id]=..&grade[name]=..&grade[visible]=..
//   update    PUT    /grades/<id>?grade[client_system_id]=..&grade[lvl]=..&grade[name]=..
//                    &grade[salary]=..&grade[travel_sum]=..&grade[visible]=..
//   delete    DELETE /grades/<id>?id=<id>
//   check     GET    /grades/entity_link_check?id=<id>
//
// Amounts travel with a point under every locale ("1234.5"), in the filter too.
#include "controllers/workdicts/Controller.WorkDicts.h"
#include "filters/Filter.Grades.h"
#include "models/workdicts/Model.Grade.h"

struct TGradeEntity : TBrokerEntity<TGrade, TGrades, TFilterGrades>
{
    static constexpr char Name[] = "Grade";
    static constexpr char Names[] = "Grades";
    static constexpr char Path[] = "/grades";
    static constexpr char Wrapper[] = "grade";
    static constexpr char HeldListError[] = "Add new grade to list failed.";
    static const TJsonFields<TGrade> &Fields() { return TGrade::Fields(); }

    static constexpr TBrokerHeldForm HeldForm = TBrokerHeldForm::Query;
    // An added grade has no level or amounts yet.
    static QString HeldUpdateMask() { return QStringLiteral("#amounts#"); }
    static QString HeldListQuery(const TFilterGrades &AFilter);
    static TGrades &HeldList(TBroker &ABroker) { return ABroker.Grades(); }
    static TStatusGradeAdd &HeldAdd(TBroker &ABroker) { return ABroker.StatusGradeAdd(); }
    static TStatusGradeUpdate &HeldUpdate(TBroker &ABroker) { return ABroker.StatusGradeUpdate(); }
    static TStatusGradeDelete &HeldDelete(TBroker &ABroker) { return ABroker.StatusGradeDelete(); }
    static TStatusGradeCheck &HeldCheck(TBroker &ABroker) { return ABroker.StatusGradeCheck(); }
};

using TBrokerTaskGradesRetrieve = TBrokerTaskHeldEntitiesRetrieve<TGradeEntity>;
using TBrokerTaskGradeAdd = TBrokerTaskHeldEntityAdd<TGradeEntity>;
using TBrokerTaskGradeUpdate = TBrokerTaskHeldEntityUpdate<TGradeEntity>;
using TBrokerTaskGradeDelete = TBrokerTaskHeldEntityDelete<TGradeEntity>;
using TBrokerTaskGradeCheck = TBrokerTaskHeldEntityCheck<TGradeEntity>;
