#pragma once
// The process-wide objects kept beside the view factory: one lock and one
// formula calculator, shared by the screens that compute formulas (estimates,
// estimate templates, the sheet editor). Initialize runs once at start-up,
// before the main window; Finalize at exit, after the views are gone, frees
// the calculator first and its lock second. A calculator that cannot be
// created is logged and leaves both absent; the factory keeps working and
// only the formula screens go without.
#include <functional>
#include <memory>

class TCriticalSection;
namespace MathParser {
class TCalculator;
}

class TViewFactoryShared
{
public:
    TViewFactoryShared() = delete;

    // Creates the lock, then the calculator; does nothing when they exist.
    static void Initialize();
    static void Finalize();
    // Null when absent (before Initialize, after Finalize, or after a failed creation).
    static TCriticalSection *CriticalSection();
    static MathParser::TCalculator *Calculator();

    // Seam: how the calculator is made (tests make it fail); null restores the default.
    using TCalculatorMaker = std::function<std::unique_ptr<MathParser::TCalculator>()>;
    static void SetCalculatorMaker(TCalculatorMaker AMaker);
};

// The shared calculator under the shared lock for one scope. Get() is null,
// and nothing is held, when there is no calculator or the lock was not
// entered in time (logged). Calls of one thread nest.
class TSharedCalculator
{
public:
    TSharedCalculator();
    ~TSharedCalculator();
    TSharedCalculator(const TSharedCalculator &) = delete;
    TSharedCalculator &operator=(const TSharedCalculator &) = delete;

    MathParser::TCalculator *Get() const { return FCalculator; }
    MathParser::TCalculator *operator->() const { return FCalculator; }
    explicit operator bool() const { return FCalculator != nullptr; }

private:
    TCriticalSection *FLock = nullptr;
    MathParser::TCalculator *FCalculator = nullptr;
};
