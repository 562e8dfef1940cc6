#include "formula/MathParser.Notifier.h"

namespace MathParser {

const std::array<TNotifyAttribute, 12> NotifyAttributes = {{
    {true, false, false},  // ntConnect
    {true, false, false},  // ntSuspend
    {true, false, false},  // ntDisconnect
    {false, false, true},  // ntCompile
    {false, true, true},   // ntBFA
    {false, true, true},   // ntAFA
    {false, true, true},   // ntBFD
    {false, true, true},   // ntAFD
    {false, true, true},   // ntBTA
    {false, true, true},   // ntATA
    {false, true, true},   // ntBTD
    {false, true, true},   // ntATD
}};

// --- TNotifier ----------------------------------------------------------------

TNotifier::~TNotifier()
{
    BeginDestroy();
    Clear();
}

void TNotifier::Notify(TNotifyType NotifyType, TComponent *Sender)
{
    if (!IsAlive(this))
        return;
    const auto snapshot = FAddresseeArray;
    for (const auto &addressee : snapshot)
        if (addressee.Alive())
            addressee->Notify(NotifyType, Sender);
}

std::int64_t TNotifier::Add(TCustomAddressee *Addressee)
{
    if (!Addressee || IndexOf(Addressee) >= 0)
        return -1;
    FAddresseeArray.emplace_back(Addressee);
    return std::int64_t(FAddresseeArray.size()) - 1;
}

void TNotifier::Clear() { FAddresseeArray.clear(); }

bool TNotifier::Delete(TCustomAddressee *Addressee) { return Delete(IndexOf(Addressee)); }

bool TNotifier::Delete(std::int64_t Index)
{
    if (Index < 0 || Index >= Count())
        return false;
    FAddresseeArray.erase(FAddresseeArray.begin() + Index);
    return true;
}

std::int64_t TNotifier::IndexOf(TCustomAddressee *Addressee) const
{
    if (!Addressee)
        return -1;
    for (size_t i = 0; i < FAddresseeArray.size(); ++i)
        if (FAddresseeArray[i].Get() == Addressee)
            return std::int64_t(i);
    return -1;
}

// --- TAddressee ---------------------------------------------------------------

TAddressee::~TAddressee()
{
    BeginDestroy();
    if (FConnector.Alive() && FConnector->Notifier())
        FConnector->Notifier()->Delete(this);
}

void TAddressee::Connect()
{
    if (FConnector.Assigned() && FConnector->Notifier())
        FConnector->Notifier()->Add(this);
}

void TAddressee::Disconnect()
{
    if (FConnector.Alive()) {
        if (FConnector->Notifier())
            FConnector->Notifier()->Delete(this);
    } else
        FConnector = nullptr;
}

void TAddressee::SetConnector(TCustomConnector *Value)
{
    if (FConnector.Get() == Value)
        return;
    Disconnect();
    FConnector = Value;
    Connect();
}

// --- TPlugin ------------------------------------------------------------------

void TPlugin::Connect()
{
    TAddressee::Connect();
    if (FConnector.Alive())
        FParser = FConnector->RemoteParser();
}

bool TPlugin::Prepared()
{
    // Asked on every evaluation: the link's own check takes no reference.
    if (IsAlive(FParser.Get()))
        return true;
    if (FConnector.Alive())
        FParser = FConnector->RemoteParser();
    return FParser.Alive();
}

} // namespace MathParser
