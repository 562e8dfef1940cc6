#include "core/Core.Messaging.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

TMessageBase::~TMessageBase() = default;

struct TMessageManager::TState
{
    struct TSubscription
    {
        int Id = 0;
        TMessageListener Listener;
        // Held while the listener runs. Re-entrant so that a listener may send
        // again or unsubscribe itself on its own thread.
        std::recursive_mutex CallLock;
        bool Active = true; // guarded by CallLock
    };

    std::mutex Lock;
    int LastId = 0;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<TSubscription>>> Listeners;
};

TMessageManager::TMessageManager() : FState(std::make_unique<TState>()) {}
TMessageManager::~TMessageManager() = default;

TMessageManager &TMessageManager::DefaultManager()
{
    static auto *manager = new TMessageManager; // deliberately never freed
    return *manager;
}

int TMessageManager::SubscribeToMessage(const std::type_info &AMessageClass, TMessageListener AListener)
{
    auto subscription = std::make_shared<TState::TSubscription>();
    subscription->Listener = std::move(AListener);
    std::lock_guard guard(FState->Lock);
    subscription->Id = ++FState->LastId;
    FState->Listeners[std::type_index(AMessageClass)].push_back(subscription);
    return subscription->Id;
}

TMessageSubscription TMessageManager::SubscribeScoped(const std::type_info &AMessageClass, TMessageListener AListener)
{
    return TMessageSubscription(*this, AMessageClass, SubscribeToMessage(AMessageClass, std::move(AListener)));
}

void TMessageManager::Unsubscribe(const std::type_info &AMessageClass, int AId)
{
    std::shared_ptr<TState::TSubscription> removed;
    {
        std::lock_guard guard(FState->Lock);
        const auto found = FState->Listeners.find(std::type_index(AMessageClass));
        if (found == FState->Listeners.end())
            return;
        auto &list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it)->Id == AId) {
                removed = *it;
                list.erase(it);
                break;
            }
        if (list.empty())
            FState->Listeners.erase(found);
    }
    if (!removed)
        return;
    // Outside the manager's lock: a running call finishes first, and a
    // delivery that already copied the list skips the listener afterwards.
    std::lock_guard call(removed->CallLock);
    removed->Active = false;
}

void TMessageManager::SendMessage(const void *ASender, const TMessageBase &AMessage)
{
    std::vector<std::shared_ptr<TState::TSubscription>> listeners;
    {
        std::lock_guard guard(FState->Lock);
        const auto found = FState->Listeners.find(std::type_index(typeid(AMessage)));
        if (found == FState->Listeners.end())
            return;
        listeners = found->second;
    }
    for (const auto &subscription : listeners) {
        std::lock_guard call(subscription->CallLock);
        if (subscription->Active && subscription->Listener)
            subscription->Listener(ASender, AMessage);
    }
}
