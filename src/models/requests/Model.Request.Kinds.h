#pragma once
// The request kinds by code: which payload class holds a request of kind
// "dismiss", "technical_support", ... Opening a request of any kind asks here
// for an object of its class, fetches the request into it and hands it to the
// kind's card (the view-factory service "request:" + code, registered by the
// kind's view area on its own).
//
// A kind registers from its area's registration function, one line:
//   RegisterRequestKind<TRequestUserFire>();       // the class's KindCode
// Codes are compared exactly, as the service sends them. Registration happens
// at start-up; look-ups may come from any thread.
#include "models/requests/Model.Request.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

using TRequestFactory = std::function<std::unique_ptr<TRequest>()>;

// A code registered again takes the new factory. An empty code or factory is ignored.
void RegisterRequestKind(const QString &ACode, TRequestFactory AFactory);

template <class TKind>
void RegisterRequestKind()
{
    RegisterRequestKind(TKind::KindCode.toString(), [] { return std::make_unique<TKind>(); });
}

// A new, cleared object of the kind's class; null for a code nobody
// registered (the caller tells the user "Неизвестная задача").
std::unique_ptr<TRequest> CreateRequestOfKind(const QString &ACode);
bool IsRequestKindRegistered(const QString &ACode);
// A copy of ARequest in an object of its kind's class, so that the kind's
// payload is read from it; a plain request for a kind nobody registered.
std::unique_ptr<TRequest> CopyRequestOfKind(const TRequest &ARequest);
// The registered codes, in the order they were first registered.
QStringList RequestKinds();
