#pragma once
// A system process: the service's approval workflow for one request kind,
// with the tenant's configuration of it (Model.SystemProcess.Config.h).
// Request, client-request and tender screens read the configuration of
// their kind; the list screen and the process picker show the list.
// The role-right section of these screens is "process".
#include "core/Model.BaseList.h"
#include "core/Model.Record.Trimmed.h"
#include "core/Model.Record.h"
#include "models/systemprocess/Model.SystemProcess.Config.h"

#include <QString>
#include <cstdint>
#include <memory>

CORVANTA_DECLARE_EXCEPTION(ESystemProcessesError, Exception)

class TSystemProcess : public TRecordOf<TSystemProcess>
{
    CORVANTA_DATA_CLASS(TSystemProcess)
    CORVANTA_FIELD(std::int64_t, Id, -1)
    // The request kind the process governs ("contractor_accreditation").
    CORVANTA_TRIMMED_FIELD(SystemProcessType)
    CORVANTA_TRIMMED_FIELD(Title)
    CORVANTA_TRIMMED_FIELD(Description)
    CORVANTA_TRIMMED_FIELD(Comment)

public:
    TSystemProcess();
    ~TSystemProcess() override;

    // The owned configuration, edited in place; writing copies AValue in
    // (null clears it).
    TSystemProcessConfig &Config() const { return *FConfig; }
    void SetConfig(const TSystemProcessConfig *AValue);

    static const TJsonFields<TSystemProcess> &Fields();

private:
    const std::unique_ptr<TSystemProcessConfig> FConfig;
};

// The service's order; there is no sort.
class TSystemProcesses : public TBaseListOf<TSystemProcess, ESystemProcessesError>
{
    CORVANTA_DATA_CLASS(TSystemProcesses)

public:
    // ASCII letters folded.
    int IndexOfBySystemProcessType(const QString &ASystemProcessType, bool AIsQuickFind) const
    {
        return IndexOfByKey(ASystemProcessType, AIsQuickFind, &TSystemProcess::SystemProcessType);
    }
};
