#include "core/Core.Messaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct TMessageA : TMessageBase
{
    int Value = 0;
};
struct TMessageB : TMessageBase
{
};
struct TMessageDerivedA : TMessageA
{
};

} // namespace

TEST(MessageManager, DeliversToEveryListenerOfExactlyItsClassOnTheSendingThread)
{
    TMessageManager manager;
    std::vector<std::string> calls;
    std::thread::id listenerThread;
    const int sender = 0;
    manager.SubscribeToMessage<TMessageA>([&](const void *s, const TMessageA &m) {
        calls.push_back("a1:" + std::to_string(m.Value));
        listenerThread = std::this_thread::get_id();
        EXPECT_EQ(s, &sender);
    });
    manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) { calls.push_back("a2"); });
    manager.SubscribeToMessage<TMessageB>([&](const void *, const TMessageB &) { calls.push_back("b"); });
    manager.SubscribeToMessage<TMessageDerivedA>([&](const void *, const TMessageDerivedA &) { calls.push_back("derived"); });

    std::thread([&] {
        TMessageA message;
        message.Value = 7;
        manager.SendMessage(&sender, message);
        EXPECT_EQ(listenerThread, std::this_thread::get_id());
    }).join();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1:7", "a2"}));

    calls.clear();
    manager.SendMessage(nullptr, TMessageDerivedA());
    EXPECT_EQ(calls, (std::vector<std::string>{"derived"}));
}

TEST(MessageManager, UnsubscribedListenersAreNotCalledAgain)
{
    TMessageManager manager;
    int first = 0, second = 0, self = 0, scoped = 0;
    const int firstId = manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) { ++first; });
    manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) { ++second; });
    int selfId = 0;
    selfId = manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) {
        ++self;
        manager.Unsubscribe<TMessageA>(selfId); // from inside its own call
    });
    {
        TMessageSubscription subscription =
            manager.SubscribeScoped(typeid(TMessageA), [&](const void *, const TMessageBase &) { ++scoped; });
        manager.SendMessage(nullptr, TMessageA());
        EXPECT_TRUE(subscription.IsActive());
    }
    manager.Unsubscribe<TMessageA>(firstId);
    manager.Unsubscribe<TMessageA>(firstId);  // twice: ignored
    manager.Unsubscribe<TMessageB>(firstId);  // wrong class: ignored
    manager.SendMessage(nullptr, TMessageA());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(scoped, 1);
}

TEST(MessageManager, ListenerExceptionReachesTheSender)
{
    TMessageManager manager;
    int later = 0;
    manager.SubscribeToMessage<TMessageA>([](const void *, const TMessageA &) { throw std::runtime_error("listener"); });
    manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) { ++later; });
    EXPECT_THROW(manager.SendMessage(nullptr, TMessageA()), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST(MessageManager, UnsubscribeWaitsForACallRunningOnAnotherThread)
{
    TMessageManager manager;
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> running{false};
    const int id = manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) {
        running = true;
        entered.set_value();
        released.wait();
        running = false;
    });
    std::thread sender([&] { manager.SendMessage(nullptr, TMessageA()); });
    entered.get_future().wait();

    std::atomic<bool> unsubscribed{false};
    std::thread unsubscriber([&] {
        manager.Unsubscribe<TMessageA>(id);
        EXPECT_FALSE(running);
        unsubscribed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(unsubscribed);
    release.set_value();
    sender.join();
    unsubscriber.join();
    EXPECT_TRUE(unsubscribed);
}

TEST(MessageManager, SubscribingAndSendingFromManyThreadsAtOnce)
{
    TMessageManager manager;
    std::atomic<int> delivered{0};
    const int steady = manager.SubscribeToMessage<TMessageA>([&](const void *, const TMessageA &) { ++delivered; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const int id = manager.SubscribeToMessage<TMessageA>([](const void *, const TMessageA &) {});
                manager.SendMessage(nullptr, TMessageA());
                manager.Unsubscribe<TMessageA>(id);
            }
        });
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(delivered, 800);
    manager.Unsubscribe<TMessageA>(steady);
}
