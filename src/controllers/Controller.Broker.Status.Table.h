#pragma once
// The broker's result and operation status objects, in declaration order: one
// row each, X(Property, Class, Shape, A1, A2). The broker makes one field, one
// reader and one writer per row and clears them in this order.
//
// Shapes: RESULT  a shared entity or list, its class from the entity's model unit;
//         STATE   outcome only;
//         ID      Id (Int64): the id the service gave the new entity;
//         USERID  UserId (Int64): the id of the new user;
//         ISUSED  IsUsed (Boolean): the entity is still referenced elsewhere;
//         URL     PreviewPhotoUrl (string);
//         ENTITY  the entity the service returned, class A1, property A2;
//         CALC    like ENTITY on TData (a state, no remote outcome);
//         DERIVED a subclass of A1 with A1's payload.
// Included on its own by the broker's header: it includes nothing.

#define CORVANTA_BROKER_STATUS_OBJECTS(X) \
    X(Auth, TAuth, RESULT, , ) \
    X(Assignment, TAssignment, RESULT, , ) \
    X(Assignments, TAssignments, RESULT, , ) \
    X(StatusAssignmentAdd, TStatusAssignmentAdd, ENTITY, TAssignment, Assignment) \
    X(StatusAssignmentCheck, TStatusAssignmentCheck, ISUSED, , ) \
    X(StatusAssignmentDelete, TStatusAssignmentDelete, STATE, , ) \
    X(StatusAssignmentUpdate, TStatusAssignmentUpdate, STATE, , ) \
    X(Bets, TBets, RESULT, , ) \
    X(StatusBetAdd, TStatusBetAdd, ENTITY, TBet, Bet) \
    X(StatusBetCheck, TStatusBetCheck, ISUSED, , ) \
    X(StatusBetDelete, TStatusBetDelete, STATE, , ) \
    X(StatusBetUpdate, TStatusBetUpdate, STATE, , ) \
    X(ClientRequest, TClientRequest, RESULT, , ) \
    X(StatusClientRequestAdd, TStatusClientRequestAdd, ENTITY, TClientRequest, ClientRequest) \
    X(StatusClientRequestUpdate, TStatusClientRequestUpdate, ENTITY, TClientRequest, ClientRequest) \
    X(ClientSystems, TClientSystems, RESULT, , ) \
    X(Companies, TCompanies, RESULT, , ) \
    X(StatusCompanyAdd, TStatusCompanyAdd_OLD, ID, , ) \
    X(StatusCompanyCheck, TStatusCompanyCheck_OLD, ISUSED, , ) \
    X(StatusCompanyDelete, TStatusCompanyDelete_OLD, STATE, , ) \
    X(StatusCompanyUpdate, TStatusCompanyUpdate_OLD, STATE, , ) \
    X(Contract, TContract, RESULT, , ) \
    X(StatusContractAdd, TStatusContractAdd, ENTITY, TContract, Contract) \
    X(StatusContractDelete, TStatusContractDelete, STATE, , ) \
    X(StatusContractUpdate, TStatusContractUpdate, STATE, , ) \
    X(DepartmentJobs, TDepartmentJobs, RESULT, , ) \
    X(StatusDepartmentJobAdd, TStatusDepartmentJobAdd, ID, , ) \
    X(StatusDepartmentJobCheck, TStatusDepartmentJobCheck, ISUSED, , ) \
    X(StatusDepartmentJobDelete, TStatusDepartmentJobDelete, STATE, , ) \
    X(StatusDepartmentJobUpdate, TStatusDepartmentJobUpdate, STATE, , ) \
    X(DocumentTemplates, TDocumentTemplates, RESULT, , ) \
    X(StatusDocumentTemplateAdd, TStatusDocumentTemplateAdd, ENTITY, TDocumentTemplate, DocumentTemplate) \
    X(StatusDocumentTemplateCheck, TStatusDocumentTemplateCheck, ISUSED, , ) \
    X(StatusDocumentTemplateDelete, TStatusDocumentTemplateDelete, STATE, , ) \
    X(StatusDocumentTemplateUpdate, TStatusDocumentTemplateUpdate, DERIVED, TStatusDocumentTemplateAdd, ) \
    X(Estimate, TEstimate, RESULT, , ) \
    X(Estimates, TEstimates, RESULT, , ) \
    X(StatusEstimateCalc, TStatusEstimateCalc_OLD, CALC, TEstimate, Estimate) \
    X(StatusEstimateClone, TStatusEstimateClone_OLD, DERIVED, TStatusEstimateCopy_OLD, ) \
    X(StatusEstimateCopy, TStatusEstimateCopy_OLD, ENTITY, TEstimate, Estimate) \
    X(StatusEstimateDelete, TStatusEstimateDelete_OLD, STATE, , ) \
    X(StatusEstimateExcel, TStatusEstimateExcel_OLD, DERIVED, TStatusEstimateCopy_OLD, ) \
    X(StatusEstimateUpdate, TStatusEstimateUpdate_OLD, STATE, , ) \
    X(Grades, TGrades, RESULT, , ) \
    X(StatusGradeAdd, TStatusGradeAdd, ID, , ) \
    X(StatusGradeCheck, TStatusGradeCheck, ISUSED, , ) \
    X(StatusGradeDelete, TStatusGradeDelete, STATE, , ) \
    X(StatusGradeUpdate, TStatusGradeUpdate, STATE, , ) \
    X(Industries, TIndustries, RESULT, , ) \
    X(StatusIndustryAdd, TStatusIndustryAdd, ID, , ) \
    X(StatusIndustryCheck, TStatusIndustryCheck, ISUSED, , ) \
    X(StatusIndustryDelete, TStatusIndustryDelete, STATE, , ) \
    X(StatusIndustryUpdate, TStatusIndustryUpdate, STATE, , ) \
    X(Jobs, TJobs, RESULT, , ) \
    X(StatusJobAdd, TStatusJobAdd, ENTITY, TJob, Job) \
    X(StatusJobCheck, TStatusJobCheck, ISUSED, , ) \
    X(StatusJobDelete, TStatusJobDelete, STATE, , ) \
    X(StatusJobUpdate, TStatusJobUpdate, STATE, , ) \
    X(Leadsources, TLeadsources, RESULT, , ) \
    X(StatusLeadsourceAdd, TStatusLeadsourceAdd, ID, , ) \
    X(StatusLeadsourceCheck, TStatusLeadsourceCheck, ISUSED, , ) \
    X(StatusLeadsourceDelete, TStatusLeadsourceDelete, STATE, , ) \
    X(StatusLeadsourceUpdate, TStatusLeadsourceUpdate, STATE, , ) \
    X(Leadways, TLeadways, RESULT, , ) \
    X(StatusLeadwayAdd, TStatusLeadwayAdd, ID, , ) \
    X(StatusLeadwayCheck, TStatusLeadwayCheck, ISUSED, , ) \
    X(StatusLeadwayDelete, TStatusLeadwayDelete, STATE, , ) \
    X(StatusLeadwayUpdate, TStatusLeadwayUpdate, STATE, , ) \
    X(Products, TProducts, RESULT, , ) \
    X(StatusProductAdd, TStatusProductAdd_OLD, ID, , ) \
    X(StatusProductCheck, TStatusProductCheck_OLD, ISUSED, , ) \
    X(StatusProductDelete, TStatusProductDelete_OLD, STATE, , ) \
    X(StatusProductUpdate, TStatusProductUpdate_OLD, STATE, , ) \
    X(Project, TProject, RESULT, , ) \
    X(StatusProjectUpdate, TStatusProjectUpdate, STATE, , ) \
    X(Request, TRequest, RESULT, , ) \
    X(StatusRequestAdd, TStatusRequestAdd_OLD, ENTITY, TRequest, Request) \
    X(StatusRequestReject, TStatusRequestReject_OLD, DERIVED, TStatusRequestAdd_OLD, ) \
    X(StatusRequestReopen, TStatusRequestReopen_OLD, DERIVED, TStatusRequestAdd_OLD, ) \
    X(StatusRequestSign, TStatusRequestSign_OLD, DERIVED, TStatusRequestAdd_OLD, ) \
    X(StatusRequestUpdate, TStatusRequestUpdate_OLD, DERIVED, TStatusRequestAdd_OLD, ) \
    X(Role, TRole, RESULT, , ) \
    X(Roles, TRoles, RESULT, , ) \
    X(Structures, TStructures, RESULT, , ) \
    X(StatusStructureAdd, TStatusStructureAdd_OLD, ID, , ) \
    X(StatusStructureCheck, TStatusStructureCheck_OLD, ISUSED, , ) \
    X(StatusStructureDelete, TStatusStructureDelete_OLD, STATE, , ) \
    X(StatusStructureUpdate, TStatusStructureUpdate_OLD, STATE, , ) \
    X(TypeContracts, TTypeContracts, RESULT, , ) \
    X(StatusTypeContractAdd, TStatusTypeContractAdd, ENTITY, TTypeContract, TypeContract) \
    X(StatusTypeContractCheck, TStatusTypeContractCheck, ISUSED, , ) \
    X(StatusTypeContractDelete, TStatusTypeContractDelete, STATE, , ) \
    X(StatusTypeContractUpdate, TStatusTypeContractUpdate, STATE, , ) \
    X(TypeDocument, TTypeDocument, RESULT, , ) \
    X(TypeDocuments, TTypeDocuments, RESULT, , ) \
    X(StatusTypeDocumentAdd, TStatusTypeDocumentAdd, ENTITY, TTypeDocument, TypeDocument) \
    X(StatusTypeDocumentCheck, TStatusTypeDocumentCheck, ISUSED, , ) \
    X(StatusTypeDocumentDelete, TStatusTypeDocumentDelete, STATE, , ) \
    X(StatusTypeDocumentUpdate, TStatusTypeDocumentUpdate, DERIVED, TStatusTypeDocumentAdd, ) \
    X(TypeExpenses, TTypeExpenses, RESULT, , ) \
    X(StatusTypeExpenseAdd, TStatusTypeExpenseAdd_OLD, ID, , ) \
    X(StatusTypeExpenseCheck, TStatusTypeExpenseCheck_OLD, ISUSED, , ) \
    X(StatusTypeExpenseDelete, TStatusTypeExpenseDelete_OLD, STATE, , ) \
    X(StatusTypeExpenseUpdate, TStatusTypeExpenseUpdate_OLD, STATE, , ) \
    X(TypeProperties, TTypeProperties, RESULT, , ) \
    X(StatusTypePropertyAdd, TStatusTypePropertyAdd, ID, , ) \
    X(StatusTypePropertyCheck, TStatusTypePropertyCheck, ISUSED, , ) \
    X(StatusTypePropertyDelete, TStatusTypePropertyDelete, STATE, , ) \
    X(StatusTypePropertyUpdate, TStatusTypePropertyUpdate, STATE, , ) \
    X(TypeTaxations, TTypeTaxations, RESULT, , ) \
    X(StatusTypeTaxationAdd, TStatusTypeTaxationAdd_OLD, ID, , ) \
    X(StatusTypeTaxationCheck, TStatusTypeTaxationCheck_OLD, ISUSED, , ) \
    X(StatusTypeTaxationDelete, TStatusTypeTaxationDelete_OLD, STATE, , ) \
    X(StatusTypeTaxationUpdate, TStatusTypeTaxationUpdate_OLD, STATE, , ) \
    X(User, TUser, RESULT, , ) \
    X(Users, TUsers, RESULT, , ) \
    X(StatusUserAdd, TStatusUserAdd_OLD, USERID, , ) \
    X(StatusUserFire, TStatusUserFire_OLD, STATE, , ) \
    X(StatusUserUpdate, TStatusUserUpdate_OLD, URL, , ) \
    X(WorkProcedures, TWorkProcedures, RESULT, , ) \
    X(StatusWorkProcedureAdd, TStatusWorkProcedureAdd, ENTITY, TWorkProcedure, WorkProcedure) \
    X(StatusWorkProcedureCheck, TStatusWorkProcedureCheck, ISUSED, , ) \
    X(StatusWorkProcedureDelete, TStatusWorkProcedureDelete, STATE, , ) \
    X(StatusWorkProcedureUpdate, TStatusWorkProcedureUpdate, DERIVED, TStatusWorkProcedureAdd, )

// The number of rows above.
inline constexpr int BrokerStatusObjectCount = 124;
