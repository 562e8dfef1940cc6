#pragma once
// The switchboard through which plug-ins reach a parser: it forwards the
// parser's calls of handle functions to the events registered with it, in
// priority order, and passes the parser's notices down to its addressees.
// Connectors hang below one another; the root is attached to a parser.
#include "formula/MathParser.Parser.h"

namespace MathParser {

struct TEvent
{
    PNativeInt Index = nullptr; // the registrant's handle cell: always this record's position
    QString Name;               // at most 2047 characters
    std::int64_t Priority = 0;
    TFunctionEvent Event;
};

struct TEventData
{
    std::vector<TEvent> EventArray;
    bool Flag = false; // to be sorted before the next dispatch
};

class TConnector : public TCustomConnector
{
public:
    explicit TConnector(TComponent *AOwner = nullptr);
    ~TConnector() override;

    void Connect() override;
    void Disconnect() override;
    void Notify(TNotifyType NotifyType, TComponent *Sender) override;
    void SetName(const QString &AName) override;

    TNotifier *Notifier() const override { return FNotifier.get(); }
    TComponent *RemoteParser() const override;
    QString FunctionName() const { return FFunctionName; }
    void SetFunctionName(const QString &Value);
    std::int64_t Priority() const { return FPriority; }
    void SetPriority(std::int64_t Value);

    // Withdraws from the parser or the parent without forgetting them.
    virtual void Suspend();
    virtual bool Add(std::int64_t &Handle, const QString &Name, std::int64_t Priority, const TFunctionEvent &Event);
    virtual void Clear();
    virtual bool Delete(std::int64_t Index);
    virtual std::int64_t IndexOf(const QString &AName) const;
    virtual bool CallEvent(const TFunctionEvent &Event, PFunction AFunction, PType AType, TValue &Result,
                           const TValue &LValue, const TValue &RValue, const TParameterArray &ParameterArray);
    virtual bool Dispatch(PFunction AFunction, PType AType, TValue &Result, const TValue &LValue, const TValue &RValue,
                          const TParameterArray &ParameterArray);

    // The parser and the parent connector exclude each other.
    void SetParser(TCustomParser *Value);
    void SetConnector(TConnector *Value);
    std::int64_t Count() const { return std::int64_t(FEventData.EventArray.size()); }

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    TCustomParser *LiveParser() const;
    TConnector *LiveParent() const;
    TFunctionEvent DispatchEvent();

    TEventData FEventData;
    TFunctionEvent FFunctionEvent;
    std::int64_t FFunctionHandle = -1;
    QString FFunctionName;
    std::unique_ptr<TNotifier> FNotifier;
    std::int64_t FPriority = 0;
};

} // namespace MathParser
