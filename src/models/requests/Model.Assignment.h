#pragma once
// An assignment: one row of the service's request register, a flat picture
// of a request (number, name, kind, status, amount, the people on it, its
// dates, project and companies), and a page of such rows. Rows are read by
// ParseAssignment (Controller.Assignment); the contractor fields and the
// client's structure id never travel and are only copied and cleared.
#include "core/Core.DateTime.h"
#include "core/Model.BaseList.h"
#include "core/Model.Record.h"

#include <cstdint>

CORVANTA_DECLARE_EXCEPTION(EAssignmentError, Exception)
CORVANTA_DECLARE_EXCEPTION(EAssignmentsError, Exception)

#define CORVANTA_ASSIGNMENT_FIELDS(X)                                                                       \
    X(QString, RequestType, QString())                                                                      \
    X(std::int64_t, Id, -1)                                                                                 \
    X(std::int64_t, ClientSystemId, -1)                                                                     \
    X(std::int64_t, SystemProcessConfigId, -1)                                                              \
    X(QString, Number, QString())                                                                           \
    X(QString, Title, QString())                                                                            \
    X(bool, IsProject, false)                                                                               \
    X(std::int64_t, ProjectId, -1)                                                                          \
    X(QString, ProjectTitle, QString())                                                                     \
    X(QString, StatusId, QString())                                                                         \
    X(double, Amount, 0)                                                                                    \
    X(std::int64_t, AuthorId, -1)                                                                           \
    X(QString, Author, QString())                                                                           \
    X(QString, AuthorPhotoUrl, QString())                                                                   \
    X(std::int64_t, ExecutorId, -1)                                                                         \
    X(QString, Executor, QString())                                                                         \
    X(QString, ExecutorPhotoUrl, QString())                                                                 \
    X(std::int64_t, SignerId, -1)                                                                           \
    X(QString, Signer, QString())                                                                           \
    X(QString, SignerPhotoUrl, QString())                                                                   \
    X(TDateTime, Activated, 0)                                                                              \
    X(TDateTime, Executed, 0)                                                                               \
    X(std::int64_t, ClientStructureId, -1)                                                                  \
    X(QString, ClientStructure, QString())                                                                  \
    X(std::int64_t, ClientCompanyId, -1)                                                                    \
    X(QString, ClientCompany, QString())                                                                    \
    X(bool, IsContractor, false)                                                                            \
    X(std::int64_t, ContractorStructureId, -1)                                                              \
    X(QString, ContractorStructure, QString())                                                              \
    X(std::int64_t, ContractorCompanyId, -1)                                                                \
    X(QString, ContractorCompany, QString())                                                                \
    X(std::int64_t, StructureId, -1)                                                                        \
    X(QString, Structure, QString())                                                                        \
    X(std::int64_t, CompanyId, -1)                                                                          \
    X(QString, Company, QString())

class TAssignment : public TRecordOf<TAssignment>
{
    CORVANTA_DATA_CLASS(TAssignment)
    CORVANTA_ASSIGNMENT_FIELDS(CORVANTA_FIELD)

public:
    // Every field of the row; the current signer is read apart
    // (ParseAssignment), as it depends on the status.
    static const TJsonFields<TAssignment> &Fields();
};

// A page of rows; the page counters come from the reply's paging headers.
class TAssignments : public TBaseListOf<TAssignment, EAssignmentsError, EAssignmentError>
{
    CORVANTA_DATA_CLASS(TAssignments)
};
