#include "formula/MathParser.Notifier.h"

#include <gtest/gtest.h>
#include <memory>

using namespace MathParser;

namespace {

class Parser : public TComponent
{
};

// The least connector: a parser of its own or a parent's, and a notifier.
class Connector : public TCustomConnector
{
public:
    Connector() { FNotifier = std::make_unique<TNotifier>(this); }
    ~Connector() override { BeginDestroy(); }
    void Connect() override {}
    void Disconnect() override {}
    void Notify(TNotifyType NotifyType, TComponent *Sender) override {}
    TNotifier *Notifier() const override { return FNotifier.get(); }
    TComponent *RemoteParser() const override { return FOwnParser.Get() ? FOwnParser.Get() : (Parent ? Parent->RemoteParser() : nullptr); }

    TComponentLink<TComponent> FOwnParser;
    Connector *Parent = nullptr;
    std::unique_ptr<TNotifier> FNotifier;
};

class Plugin : public TPlugin
{
public:
    ~Plugin() override { BeginDestroy(); }
    void Notify(TNotifyType NotifyType, TComponent *Sender) override
    {
        Received.push_back(NotifyType);
        if (OnNotify)
            OnNotify();
    }
    std::vector<TNotifyType> Received;
    std::function<void()> OnNotify;
};

} // namespace

TEST(Notifier, DeliversOnceToASnapshot)
{
    Connector connector;
    Plugin a, b;
    TNotifier &notifier = *connector.Notifier();
    EXPECT_EQ(notifier.Add(&a), 0);
    EXPECT_EQ(notifier.Add(&a), -1);
    notifier.Add(&b);
    // a leaves during the delivery; b still gets this notice.
    a.OnNotify = [&] { notifier.Delete(&a); notifier.Delete(&b); };
    notifier.Notify(ntCompile, nullptr);
    EXPECT_EQ(a.Received, std::vector<TNotifyType>{ntCompile});
    EXPECT_EQ(b.Received, std::vector<TNotifyType>{ntCompile});
    notifier.Notify(ntAFA, nullptr);
    EXPECT_EQ(a.Received.size(), 1U);

    // A destroyed addressee is skipped; a notifier being destroyed delivers nothing.
    auto gone = std::make_unique<Plugin>();
    notifier.Add(gone.get());
    gone.reset();
    notifier.Add(&b);
    notifier.Notify(ntBFD, nullptr);
    EXPECT_EQ(b.Received.back(), ntBFD);
    notifier.BeginDestroy();
    notifier.Notify(ntAFD, nullptr);
    EXPECT_EQ(b.Received.back(), ntBFD);

    EXPECT_TRUE(NotifyAttributes[ntDisconnect].Reliable);
    EXPECT_FALSE(NotifyAttributes[ntCompile].Permanent);
    EXPECT_TRUE(NotifyAttributes[ntBFD].Permanent && NotifyAttributes[ntBFD].Redirect);
}

TEST(Notifier, PluginFindsItsParserThroughTheConnectorChain)
{
    auto parser = std::make_unique<Parser>();
    Connector root, child;
    root.FOwnParser = parser.get();
    child.Parent = &root;
    Plugin plugin;
    plugin.SetConnector(&child);
    EXPECT_EQ(child.Notifier()->IndexOf(&plugin), 0);
    EXPECT_EQ(plugin.Parser(), parser.get());
    EXPECT_TRUE(plugin.Prepared());

    parser.reset();
    EXPECT_EQ(plugin.Parser(), nullptr);
    EXPECT_FALSE(plugin.Prepared());
    auto second = std::make_unique<Parser>();
    root.FOwnParser = second.get();
    EXPECT_TRUE(plugin.Prepared());
    EXPECT_EQ(plugin.Parser(), second.get());

    plugin.SetConnector(&root);
    EXPECT_EQ(child.Notifier()->IndexOf(&plugin), -1);
    EXPECT_EQ(root.Notifier()->IndexOf(&plugin), 0);
    {
        Plugin shortLived;
        shortLived.SetConnector(&root);
        EXPECT_EQ(root.Notifier()->Count(), 2);
    }
    EXPECT_EQ(root.Notifier()->Count(), 1);
}
