// The calculator the formula screens share: made once, handed to every
// caller under one lock, and a failed creation costs only the calculator.
#include "views/base/Core.ViewFactory.Shared.h"

#include "core/Model.Data.h"
#include "formula/MathParser.Calculator.h"
#include "support/LogCapture.h"
#include "views/base/Core.ViewFactory.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class TSharedTestView : public TViewBase
{
    CORVANTA_VIEW_CLASS(TSharedTestView)
public:
    using TViewBase::TViewBase;
};
CORVANTA_VIEW_CLASS_IMPL(TSharedTestView, TViewBase)

class ViewFactorySharedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TViewFactoryShared::Finalize();
        TViewFactoryShared::SetCalculatorMaker([this] {
            ++FMade;
            if (FFail)
                throw EConvertError(QStringLiteral("no engine"));
            return std::make_unique<MathParser::TCalculator>();
        });
    }
    void TearDown() override
    {
        TViewFactoryShared::Finalize();
        TViewFactoryShared::SetCalculatorMaker(nullptr);
        TViewFactory::Finalize();
    }

    int FMade = 0;
    bool FFail = false;
};

} // namespace

TEST_F(ViewFactorySharedTest, OneCalculatorIsMadeAndEveryCallerGetsIt)
{
    EXPECT_EQ(TViewFactoryShared::Calculator(), nullptr);
    EXPECT_FALSE(TSharedCalculator()) << "nothing before start-up";

    TViewFactoryShared::Initialize();
    TViewFactoryShared::Initialize();
    EXPECT_EQ(FMade, 1);
    MathParser::TCalculator *made = TViewFactoryShared::Calculator();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(TViewFactoryShared::CriticalSection(), nullptr);

    MathParser::TCalculator *onOtherThread = nullptr;
    {
        const TSharedCalculator first;
        const TSharedCalculator nested; // the same thread nests
        EXPECT_EQ(first.Get(), made);
        EXPECT_EQ(nested.Get(), made);
        EXPECT_EQ(first->AsString(QStringLiteral("2 + 3")), QStringLiteral("5"));
    }
    std::thread other([&onOtherThread] {
        const TSharedCalculator second;
        onOtherThread = second.Get();
    });
    other.join();
    EXPECT_EQ(onOtherThread, made) << "the lock was released for the next caller";

    TViewFactoryShared::Finalize();
    EXPECT_EQ(TViewFactoryShared::Calculator(), nullptr);
    EXPECT_EQ(TViewFactoryShared::CriticalSection(), nullptr);
    EXPECT_FALSE(TSharedCalculator());
}

TEST_F(ViewFactorySharedTest, AFailedCreationIsLoggedAndLeavesTheFactoryUsable)
{
    const TLogCapture log;
    FFail = true;
    TViewFactoryShared::Initialize();
    EXPECT_EQ(TViewFactoryShared::Calculator(), nullptr);
    EXPECT_EQ(TViewFactoryShared::CriticalSection(), nullptr) << "the lock goes with the calculator";
    EXPECT_FALSE(TSharedCalculator());
    EXPECT_EQ(log.Lines(), QStringList{QStringLiteral(
                               "[Core.ViewFactory.Shared.DoInitialize] exception: EConvertError, detail: no engine")});

    TViewFactory::ViewRegister(TSharedTestView::StaticViewClass());
    EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("TSharedTestView")), TSharedTestView::StaticViewClass());

    // The next start-up tries again.
    FFail = false;
    TViewFactoryShared::Initialize();
    EXPECT_NE(TViewFactoryShared::Calculator(), nullptr);
    EXPECT_EQ(FMade, 2);
}
