#include "formula/MathParser.Connector.h"
#include "formula/MathParser.TextUtils.h"

#include <algorithm>

namespace MathParser {

TConnector::TConnector(TComponent *AOwner) : TCustomConnector(AOwner), FFunctionName(GUIDText()),
    FNotifier(std::make_unique<TNotifier>())
{
}

TConnector::~TConnector()
{
    BeginDestroy();
    Disconnect();
    FNotifier->Notify(ntDisconnect, this);
    Clear();
}

TCustomParser *TConnector::LiveParser() const
{
    return FParser.Alive() ? dynamic_cast<TCustomParser *>(FParser.Get()) : nullptr;
}

TConnector *TConnector::LiveParent() const
{
    return FConnector.Alive() ? dynamic_cast<TConnector *>(FConnector.Get()) : nullptr;
}

TFunctionEvent TConnector::DispatchEvent()
{
    return [this](PFunction F, PType T, TValue &Result, const TValue &L, const TValue &R, const TParameterArray &PA) {
        return Dispatch(F, T, Result, L, R, PA);
    };
}

TComponent *TConnector::RemoteParser() const
{
    if (FParser.Assigned())
        return FParser.Get();
    for (const TConnector *parent = LiveParent(); parent; parent = parent->LiveParent())
        if (parent->FParser.Assigned())
            return parent->FParser.Get();
    return nullptr;
}

void TConnector::Connect()
{
    if (TCustomParser *parser = LiveParser())
        FFunctionEvent = parser->Connect(DispatchEvent(), this);
    else if (TConnector *parent = LiveParent()) {
        parent->Notifier()->Add(this);
        parent->Add(FFunctionHandle, FFunctionName, FPriority, DispatchEvent());
    }
    if (IsAlive(RemoteParser()))
        FNotifier->Notify(ntConnect, this);
}

void TConnector::Suspend()
{
    if (TCustomParser *parser = LiveParser()) {
        parser->Connect(FFunctionEvent, nullptr);
        FNotifier->Notify(ntSuspend, this);
    }
    FFunctionEvent = TFunctionEvent();
    if (TConnector *parent = LiveParent()) {
        if (FFunctionHandle >= 0)
            parent->Delete(FFunctionHandle);
        FNotifier->Notify(ntSuspend, this);
    }
}

void TConnector::Disconnect()
{
    Suspend();
    if (!LiveParser())
        FParser = nullptr;
    if (TConnector *parent = LiveParent())
        parent->Notifier()->Delete(this);
    else
        FConnector = nullptr;
}

void TConnector::Notify(TNotifyType NotifyType, TComponent *Sender)
{
    switch (NotifyType) {
    case ntConnect: Connect(); break;
    case ntSuspend: Suspend(); break;
    case ntDisconnect: Disconnect(); break;
    default: break;
    }
    if (NotifyAttributes[NotifyType].Redirect)
        FNotifier->Notify(NotifyType, Sender);
}

void TConnector::SetName(const QString &AName)
{
    if (FFunctionName == Name())
        FFunctionName = AName;
    TCustomConnector::SetName(AName);
}

void TConnector::SetFunctionName(const QString &Value) { FFunctionName = Value; }
void TConnector::SetPriority(std::int64_t Value) { FPriority = Value; }

bool TConnector::Add(std::int64_t &Handle, const QString &Name, std::int64_t Priority, const TFunctionEvent &Event)
{
    if (Name.isEmpty() || IndexOf(Name) >= 0) {
        Handle = -1;
        return false;
    }
    FEventData.EventArray.push_back(TEvent{&Handle, Name.left(MaxNameLength), Priority, Event});
    Handle = Count() - 1;
    FEventData.Flag = true;
    return true;
}

void TConnector::Clear()
{
    for (TEvent &event : FEventData.EventArray)
        if (event.Index)
            *event.Index = -1;
    FEventData.EventArray.clear();
}

bool TConnector::Delete(std::int64_t Index)
{
    if (Index < 0 || Index >= Count())
        return false;
    auto &events = FEventData.EventArray;
    if (events[size_t(Index)].Index)
        *events[size_t(Index)].Index = -1;
    events.erase(events.begin() + Index);
    for (size_t i = size_t(Index); i < events.size(); ++i)
        if (events[i].Index)
            *events[i].Index = std::int64_t(i);
    return true;
}

std::int64_t TConnector::IndexOf(const QString &AName) const
{
    const QString name = AName.left(MaxNameLength);
    for (size_t i = 0; i < FEventData.EventArray.size(); ++i)
        if (FEventData.EventArray[i].Name == name)
            return std::int64_t(i);
    return -1;
}

bool TConnector::CallEvent(const TFunctionEvent &Event, PFunction AFunction, PType AType, TValue &Result,
                           const TValue &LValue, const TValue &RValue, const TParameterArray &ParameterArray)
{
    return Event ? Event(AFunction, AType, Result, LValue, RValue, ParameterArray) : false;
}

bool TConnector::Dispatch(PFunction AFunction, PType AType, TValue &Result, const TValue &LValue, const TValue &RValue,
                          const TParameterArray &ParameterArray)
{
    auto &events = FEventData.EventArray;
    if (FEventData.Flag) {
        std::stable_sort(events.begin(), events.end(), [](const TEvent &A, const TEvent &B) { return A.Priority > B.Priority; });
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].Index)
                *events[i].Index = std::int64_t(i);
        FEventData.Flag = false;
    }
    // An event may (un)register others while it runs: walk by index.
    for (size_t i = 0; i < events.size(); ++i) {
        const TFunctionEvent event = events[i].Event;
        if (CallEvent(event, AFunction, AType, Result, LValue, RValue, ParameterArray))
            return true;
    }
    return CallEvent(FFunctionEvent, AFunction, AType, Result, LValue, RValue, ParameterArray);
}

void TConnector::SetParser(TCustomParser *Value)
{
    if (FParser.Get() == Value)
        return;
    Disconnect();
    FConnector = nullptr;
    FParser = Value;
    Connect();
}

void TConnector::SetConnector(TConnector *Value)
{
    if (FConnector.Get() == Value || Value == this)
        return;
    Disconnect();
    FParser = nullptr;
    FConnector = Value;
    Connect();
}

void TConnector::Notification(TComponent *AComponent, TOperation Operation)
{
    if (Operation == TOperation::opRemove && (AComponent == FParser.Get() || AComponent == FConnector.Get()))
        Disconnect();
}

} // namespace MathParser
