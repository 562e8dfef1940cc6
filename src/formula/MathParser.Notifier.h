#pragma once
// How engine components learn about each other and about changes of the
// parser: a parser notifies its one addressee, connectors pass notices down a
// tree of notifiers, and plug-ins react in Notify. Every call across the
// protocol goes only to alive components (assigned and not being destroyed).
#include "formula/MathParser.Classes.h"

#include <array>
#include <vector>

namespace MathParser {

enum TNotifyType : std::uint8_t {
    ntConnect,
    ntSuspend,
    ntDisconnect,
    ntCompile,
    ntBFA,
    ntAFA,
    ntBFD,
    ntAFD,
    ntBTA,
    ntATA,
    ntBTD,
    ntATD,
};

// Reliable: sent even while the parser is being destroyed; Permanent: sent
// even inside BeginUpdate/EndUpdate; Redirect: passed on by connectors.
struct TNotifyAttribute
{
    bool Reliable;
    bool Permanent;
    bool Redirect;
};
extern const std::array<TNotifyAttribute, 12> NotifyAttributes;

class TCustomConnector;

class TCustomAddressee : public TComponent
{
public:
    using TComponent::TComponent;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void Notify(TNotifyType NotifyType, TComponent *Sender) = 0;

    TComponent *Parser() const { return FParser.Get(); }
    TCustomConnector *Connector() const { return FConnector.Get(); }

protected:
    TComponentLink<TComponent> FParser;
    TComponentLink<TCustomConnector> FConnector;
};

// The addressees hanging below a connector, without duplicates, in order.
class TNotifier : public TComponent
{
public:
    using TComponent::TComponent;
    ~TNotifier() override;

    // Delivers to a snapshot: addressees may (un)subscribe while it runs.
    virtual void Notify(TNotifyType NotifyType, TComponent *Sender);
    // The new index, or -1 when already present.
    virtual std::int64_t Add(TCustomAddressee *Addressee);
    virtual void Clear();
    virtual bool Delete(TCustomAddressee *Addressee);
    virtual bool Delete(std::int64_t Index);
    virtual std::int64_t IndexOf(TCustomAddressee *Addressee) const;
    std::int64_t Count() const { return std::int64_t(FAddresseeArray.size()); }

private:
    std::vector<TComponentLink<TCustomAddressee>> FAddresseeArray;
};

// What addressees need of a connector (the connector itself is built on it).
class TCustomConnector : public TCustomAddressee
{
public:
    using TCustomAddressee::TCustomAddressee;
    virtual TNotifier *Notifier() const = 0;
    // Its own parser, else the one found up the chain of parent connectors.
    virtual TComponent *RemoteParser() const = 0;
};

// Subscribes to its connector's notifier while the connector is set.
class TAddressee : public TCustomAddressee
{
public:
    using TCustomAddressee::TCustomAddressee;
    ~TAddressee() override;

    void Connect() override;
    void Disconnect() override;
    void SetConnector(TCustomConnector *Value);
};

// An addressee that also finds its parser through the connector chain: the
// base of the value list, the parse manager and the caches.
class TPlugin : public TAddressee
{
public:
    using TAddressee::TAddressee;
    void Connect() override;
    // Fetches the parser again when it was lost; whether one is reachable.
    virtual bool Prepared();
};

} // namespace MathParser
