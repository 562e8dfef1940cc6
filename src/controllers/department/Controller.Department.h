#pragma once
// Departments on the service, through the generic tasks into status objects
// the calling screen owns:
//
//   list      GET    /departments?locale=..[&filter_client_system=..]&page=..&count=..  (or &skip_pagination=true)
//                    [&filter_name=..][&filter_visible=true][&order_by=name&sort_direction=ASC|DESC]
//   add       POST   /departments?locale=..         {"department": {...}}
//   update    PUT    /departments/<id>?locale=..    the same body, under the caller's mask
//   delete    DELETE /departments/<id>?locale=..&id=<id>[&client_system_id=..]
//
// The JSON is the record's field table (Model.Department.h); the departments
// screen adds with "#ClientSystemId#|#Title#|#Visible#" and updates one field
// at a time ("#Title#" or "#Visible#").
#include "controllers/Controller.Broker.Entity.h"
#include "filters/Filter.Departments.h"
#include "models/structure/Model.Department.h"

struct TDepartmentEntity : TBrokerEntity<TDepartment, TDepartments, TFilterDepartments>
{
    static constexpr char Name[] = "Department";
    static constexpr char Names[] = "Departments";
    static constexpr char Path[] = "/departments";
    static constexpr char Wrapper[] = "department";
    // A reply without a list is an empty page; elements that are no objects are skipped.
    static constexpr TBrokerListRead ListRead = TBrokerListRead::Lenient;
    static bool Read(TDepartment &ADepartment, const TJsonValue &AData)
    {
        return TDepartment::Fields().Read(ADepartment, AData);
    }
    // An empty mask sends every member.
    static TJsonValue Write(const TDepartment &ADepartment, const QString &AMask)
    {
        const auto &fields = TDepartment::Fields();
        return AMask.isEmpty() ? fields.WriteEvery(ADepartment) : fields.Write(ADepartment, AMask);
    }
    // The tenant comes before the paging.
    static QString ListTemplate() { return QStringLiteral("?#locale#"); }
    static QString Query(const TFilterDepartments &AFilter);
    static QString DeleteQuery(const TDepartment &ADepartment);
};

using TBrokerTaskDepartmentsRetrieve = TBrokerTaskEntitiesRetrieve<TDepartmentEntity>;
using TBrokerTaskDepartmentAdd = TBrokerTaskEntityAdd<TDepartmentEntity>;
using TBrokerTaskDepartmentUpdate = TBrokerTaskEntityUpdate<TDepartmentEntity>;
using TBrokerTaskDepartmentDelete = TBrokerTaskEntityDelete<TDepartmentEntity>;

// The screens' part masks.
inline constexpr char DepartmentAddMask[] = "#ClientSystemId#|#Title#|#Visible#";
inline constexpr char DepartmentTitleMask[] = "#Title#";
inline constexpr char DepartmentVisibleMask[] = "#Visible#";
