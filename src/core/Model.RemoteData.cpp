#include "core/Model.RemoteData.h"

QString TRemoteDataStateHelper::ToString(TRemoteDataState AValue)
{
    static const char *const texts[] = {"Idle", "Waiting", "Answered", "Success", "Connect failed", "Parse failed"};
    return QString::fromLatin1(texts[static_cast<int>(AValue)]);
}

TRemoteDataState TRemoteData::RemoteState() const
{
    return LockedRead(FRemoteState, TRemoteDataState::Idle);
}

void TRemoteData::SetRemoteState(TRemoteDataState AValue)
{
    LockedWrite(FRemoteState, AValue);
}

QString TRemoteData::RemoteError() const
{
    return LockedRead(FRemoteError);
}

void TRemoteData::SetRemoteError(const QString &AValue)
{
    LockedWrite(FRemoteError, AValue);
}

int TRemoteData::AssignFields(const TData &ASource)
{
    const int result = TData::AssignFields(ASource);
    if (result != 0)
        return result;
    if (auto source = dynamic_cast<const TRemoteData *>(&ASource)) {
        FRemoteState = source->FRemoteState;
        FRemoteError = source->FRemoteError;
    }
    return 0;
}

void TRemoteData::ClearFields()
{
    TData::ClearFields();
    FRemoteState = TRemoteDataState::Idle;
    FRemoteError.clear();
}
