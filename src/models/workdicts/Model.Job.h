#pragma once
// Jobs: the tenant's job positions, each with a job brief (a rich-text
// document kept as text), a flag that shows or hides the brief, a default
// flag and a visibility flag. User and employee cards and career requests
// carry one.
#include "models/workdicts/Model.WorkDict.h"

CORVANTA_DECLARE_EXCEPTION(EJobError, Exception)
CORVANTA_DECLARE_EXCEPTION(EJobsError, Exception)

class TJob : public TWorkDictRecordOf<TJob>
{
    CORVANTA_DATA_CLASS(TJob)
    CORVANTA_FIELD(QString, Brief, QString())
    CORVANTA_FIELD(bool, BriefVisible, false)
    CORVANTA_FIELD(bool, IsDefault, false)

public:
    // The JSON of a job, sent as a body: "id" only when set,
    // "client_system_id" null without a tenant, the brief as Base64 of its
    // UTF-8 text (read back the same way), the flags as JSON booleans.
    static const TJsonFields<TJob> &Fields();
};

class TJobs : public TBaseListOf<TJob, EJobsError, EJobError>
{
    CORVANTA_DATA_CLASS(TJobs)
};
