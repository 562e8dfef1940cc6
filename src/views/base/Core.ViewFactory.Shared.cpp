#include "views/base/Core.ViewFactory.Shared.h"

#include "core/Core.Common.Release.h"
#include "core/Core.Exceptions.h"
#include "core/Model.Data.h"
#include "formula/MathParser.Calculator.h"

namespace {

struct TSharedState
{
    std::unique_ptr<TCriticalSection> Lock;
    std::unique_ptr<MathParser::TCalculator> Calculator;
    TViewFactoryShared::TCalculatorMaker Maker;
};

TSharedState &Shared()
{
    static TSharedState Value;
    return Value;
}

} // namespace

void TViewFactoryShared::Initialize()
{
    TSharedState &state = Shared();
    if (state.Calculator)
        return;
    try {
        state.Lock = std::make_unique<TCriticalSection>();
        state.Calculator = state.Maker ? state.Maker() : std::make_unique<MathParser::TCalculator>();
        if (!state.Calculator)
            throw EAbort(QStringLiteral("No calculator"));
    } catch (...) {
        // Screens without formulas still work: log, and leave both absent.
        state.Calculator.reset();
        state.Lock.reset();
        LogCurrentException(QStringLiteral("[Core.ViewFactory.Shared.DoInitialize] exception: "));
    }
}

void TViewFactoryShared::Finalize()
{
    TSharedState &state = Shared();
    state.Calculator.reset();
    state.Lock.reset();
}

TCriticalSection *TViewFactoryShared::CriticalSection() { return Shared().Lock.get(); }

MathParser::TCalculator *TViewFactoryShared::Calculator() { return Shared().Calculator.get(); }

void TViewFactoryShared::SetCalculatorMaker(TCalculatorMaker AMaker) { Shared().Maker = std::move(AMaker); }

TSharedCalculator::TSharedCalculator()
{
    TCriticalSection *lock = TViewFactoryShared::CriticalSection();
    if (!lock || !TViewFactoryShared::Calculator())
        return;
    if (!lock->Enter([] { return QStringLiteral("TSharedCalculator"); }))
        return;
    FLock = lock;
    FCalculator = TViewFactoryShared::Calculator();
}

TSharedCalculator::~TSharedCalculator()
{
    if (FLock)
        FLock->Leave();
}
