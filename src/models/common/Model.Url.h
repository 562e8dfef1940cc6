#pragma once
// A remote file address with the local file it was saved to, and an owning
// list of them (a download hands its result over as a TUrl).
#include "core/Model.BaseList.h"

CORVANTA_DECLARE_EXCEPTION(EUrlError, Exception)
CORVANTA_DECLARE_EXCEPTION(EUrlsError, Exception)

class TUrl : public TRemoteData
{
    CORVANTA_DATA_CLASS(TUrl)

public:
    QString RemoteUrl() const;
    void SetRemoteUrl(const QString &AValue);
    QString LocalName() const;
    void SetLocalName(const QString &AValue);

protected:
    int AssignFields(const TData &ASource) override;
    void ClearFields() override;

private:
    QString FRemoteUrl;
    QString FLocalName;
};

class TUrls : public TRemoteListOf<TUrl, EUrlsError>
{
    CORVANTA_DATA_CLASS(TUrls)

public:
    using TListOf::Add;
    // Appends a TUrl with only RemoteUrl set: 0, -1 or -2.
    int Add(const QString &ARemoteUrl);
};
