// The connector between a parser and its plug-ins: the order in which it asks
// its events, and the handles of the registrants after the order changes.
#include "formula/MathParser.Connector.h"
#include "formula/MathParser.ValueUtils.h"

#include "formula/MathParser.TestHelpers.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace MathParser;

namespace {

// A parser with a handle function "Answer", its earlier event answering 7,
// and a connector on it holding three events registered in the order of
// priorities 1, 0 and 5. Each event notes that it was asked and answers its
// priority + 100 when it is among Answering.
class ConnectorFixture : public ::testing::Test
{
protected:
    ConnectorFixture()
    {
        Parser.AddFunction(QStringLiteral("Answer"), &AnswerHandle, fkHandle, TFunctionMethod(), false, vtUnknown,
                           fpNormal, pcLocal);
        Parser.Connect(Event("earlier", 7), nullptr);
        Connector.SetParser(&Parser);
        for (auto &[name, priority, handle] : Registrants)
            EXPECT_TRUE(Connector.Add(handle, QString::fromLatin1(name), priority, Event(name, 100 + priority)));
    }

    TFunctionEvent Event(const char *AName, std::int64_t AAnswer)
    {
        return [this, AName, AAnswer](PFunction, PType, TValue &Result, const TValue &, const TValue &,
                                      const TParameterArray &) {
            Asked.push_back(AName);
            if (std::string(AName) != "earlier" && !Answering.count(AName))
                return false;
            Result = Int64ToValue(AAnswer);
            return true;
        };
    }

    // "Answer" evaluated afresh: the events asked, and the value.
    std::int64_t Ask()
    {
        Asked.clear();
        TScript script;
        Parser.StringToScript(QStringLiteral("Answer"), script);
        return ValueToInt64(Parser.Execute(script));
    }

    std::int64_t &HandleOf(const char *AName)
    {
        for (auto &[name, priority, handle] : Registrants)
            if (std::string(name) == AName)
                return handle;
        throw std::out_of_range(AName);
    }

    // The handle cells outlive the parser and the connector that write them.
    std::int64_t AnswerHandle = -1;
    struct TRegistrant
    {
        const char *Name;
        std::int64_t Priority;
        std::int64_t Handle;
    };
    std::vector<TRegistrant> Registrants = {{"one", 1, -1}, {"zero", 0, -1}, {"five", 5, -1}};
    std::vector<std::string> Asked;
    std::set<std::string> Answering;
    TParser Parser;
    TConnector Connector;
};

} // namespace

TEST_F(ConnectorFixture, EventsAreAskedByPriorityThenTheParsersEarlierEvent)
{
    EXPECT_EQ(HandleOf("one"), 0);
    EXPECT_EQ(HandleOf("five"), 2) << "a handle is the place of its registration";
    const struct
    {
        std::set<std::string> Answering;
        std::vector<std::string> Asked;
        std::int64_t Value;
    } cases[] = {
        {{}, {"five", "one", "zero", "earlier"}, 7},
        {{"five", "one"}, {"five"}, 105},
        {{"one", "zero"}, {"five", "one"}, 101},
        {{"zero"}, {"five", "one", "zero"}, 100},
    };
    for (const auto &c : cases) {
        Answering = c.Answering;
        EXPECT_EQ(Ask(), c.Value);
        EXPECT_EQ(Asked, c.Asked);
    }
    // Sorting moved the registrations; each registrant's handle followed its place.
    EXPECT_EQ(HandleOf("five"), 0);
    EXPECT_EQ(HandleOf("one"), 1);
    EXPECT_EQ(HandleOf("zero"), 2);
    EXPECT_EQ(Connector.IndexOf(QStringLiteral("zero")), 2);
}

TEST_F(ConnectorFixture, DeletingRenumbersTheLaterRegistrations)
{
    Ask(); // sorted: five, one, zero
    ASSERT_TRUE(Connector.Delete(HandleOf("five")));
    EXPECT_EQ(HandleOf("five"), -1);
    EXPECT_EQ(HandleOf("one"), 0);
    EXPECT_EQ(HandleOf("zero"), 1);
    EXPECT_EQ(Ask(), 7);
    EXPECT_EQ(Asked, (std::vector<std::string>{"one", "zero", "earlier"}));
    EXPECT_FALSE(Connector.Delete(2)) << "past the end";

    // An empty or a taken name is refused with handle -1.
    for (const QString &name : {QString(), QStringLiteral("one")}) {
        std::int64_t handle = 9;
        EXPECT_FALSE(Connector.Add(handle, name, 3, Event("extra", 3)));
        EXPECT_EQ(handle, -1);
    }
    EXPECT_EQ(Connector.Count(), 2);
}
