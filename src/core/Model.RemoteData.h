#pragma once
// TRemoteData: TData plus how the last exchange with the service ended.
#include "core/Model.Data.h"

enum class TRemoteDataState : std::uint8_t {
    Idle = 0,
    Waiting = 1,
    Answered = 2,
    Success = 3,
    ConnectFailed = 4,
    ParseFailed = 5
};

struct TRemoteDataStateHelper
{
    static int ToInteger(TRemoteDataState AValue) { return static_cast<int>(AValue); }
    static QString ToString(TRemoteDataState AValue);
};

class TRemoteData : public TData
{
    CORVANTA_DATA_CLASS(TRemoteData)

public:
    TRemoteDataState RemoteState() const;
    void SetRemoteState(TRemoteDataState AValue);
    // The failure text of the last operation; empty when there is none.
    QString RemoteError() const;
    void SetRemoteError(const QString &AValue);

protected:
    // Copies the remote fields only from a TRemoteData (callers pass one).
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    TRemoteDataState FRemoteState = TRemoteDataState::Idle;
    QString FRemoteError;
};
