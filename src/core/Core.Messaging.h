#pragma once
// Process-wide publish/subscribe of messages. A sent message reaches every
// listener subscribed to exactly its class, synchronously on the sending
// thread. Subscribing and unsubscribing are safe from any thread; once
// Unsubscribe returns, the listener is not running and is never called again.
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

class TMessageSubscription;

// Base of every message.
class TMessageBase
{
public:
    virtual ~TMessageBase();
};

class TMessageManager
{
public:
    // ASender: whoever sent the message (may be null), for listeners that care.
    using TMessageListener = std::function<void(const void *ASender, const TMessageBase &AMessage)>;

    TMessageManager();
    ~TMessageManager();
    TMessageManager(const TMessageManager &) = delete;
    TMessageManager &operator=(const TMessageManager &) = delete;

    // The manager of the process; made on first use and never destroyed, so
    // hooks that run at process exit can still send.
    static TMessageManager &DefaultManager();

    // Returns the subscription id, unique within this manager.
    int SubscribeToMessage(const std::type_info &AMessageClass, TMessageListener AListener);
    template <class TMessage>
    int SubscribeToMessage(std::function<void(const void *ASender, const TMessage &AMessage)> AListener)
    {
        return SubscribeToMessage(typeid(TMessage), [listener = std::move(AListener)](const void *sender, const TMessageBase &m) {
            listener(sender, static_cast<const TMessage &>(m));
        });
    }

    // The same, ended when the returned object goes.
    [[nodiscard]] TMessageSubscription SubscribeScoped(const std::type_info &AMessageClass, TMessageListener AListener);

    // Waits for a call of this listener running on another thread; a listener
    // may unsubscribe itself while it runs. Unknown ids are ignored.
    void Unsubscribe(const std::type_info &AMessageClass, int AId);
    template <class TMessage>
    void Unsubscribe(int AId)
    {
        Unsubscribe(typeid(TMessage), AId);
    }

    // Calls every listener of the message's own class in subscription order.
    // A listener's exception reaches the sender and ends the delivery.
    void SendMessage(const void *ASender, const TMessageBase &AMessage);

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// Owns one subscription and ends it when destroyed, so an object whose
// constructor fails half-way leaves no listener behind.
class TMessageSubscription
{
public:
    TMessageSubscription() = default;
    TMessageSubscription(TMessageManager &AManager, const std::type_info &AMessageClass, int AId)
        : FManager(&AManager), FMessageClass(&AMessageClass), FId(AId)
    {
    }
    ~TMessageSubscription() { Reset(); }
    TMessageSubscription(TMessageSubscription &&AOther) noexcept { *this = std::move(AOther); }
    TMessageSubscription &operator=(TMessageSubscription &&AOther) noexcept
    {
        if (this != &AOther) {
            Reset();
            FManager = std::exchange(AOther.FManager, nullptr);
            FMessageClass = AOther.FMessageClass;
            FId = AOther.FId;
        }
        return *this;
    }
    TMessageSubscription(const TMessageSubscription &) = delete;
    TMessageSubscription &operator=(const TMessageSubscription &) = delete;

    void Reset()
    {
        if (FManager)
            std::exchange(FManager, nullptr)->Unsubscribe(*FMessageClass, FId);
    }
    bool IsActive() const { return FManager != nullptr; }

private:
    TMessageManager *FManager = nullptr;
    const std::type_info *FMessageClass = nullptr;
    int FId = 0;
};
