#pragma once
// Which kinds of workflow steps a request fetch asks the service for. A new
// filter asks for all of them, and then nothing is sent: the service returns
// every kind. Belongs to one thread (the task keeps its own copy), so no lock.
#include <QString>

class TFilterRequestActivities
{
public:
    // Always 0; a null source leaves every flag set.
    int Assign(const TFilterRequestActivities *ASource);
    // Every kind.
    void Clear();

    bool IsApproval() const { return FIsApproval; }
    void SetIsApproval(bool AValue) { FIsApproval = AValue; }
    bool IsExecute() const { return FIsExecute; }
    void SetIsExecute(bool AValue) { FIsExecute = AValue; }
    bool IsConfirmation() const { return FIsConfirmation; }
    void SetIsConfirmation(bool AValue) { FIsConfirmation = AValue; }
    // All three set; writing sets or clears all three.
    bool IsAll() const { return FIsApproval && FIsExecute && FIsConfirmation; }
    void SetIsAll(bool AValue) { FIsApproval = FIsExecute = FIsConfirmation = AValue; }

    // What a fetch appends to its query: "&filter_signature_kinds[]=coordinator",
    // "...=executor", "...=checking" for the set flags in that order, with the
    // brackets percent-encoded; empty when every kind is asked for.
    QString ToHttpsParams() const;

private:
    bool FIsApproval = true;
    bool FIsExecute = true;
    bool FIsConfirmation = true;
};
