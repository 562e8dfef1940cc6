// The formula engine beside muparser, in three parts:
// - five estimate formulas one by one (Peer_*): muparser's Eval, our
//   flattened run of the compiled script and our calculator from the text;
// - an estimate-like workload: 1000 input cells (A1..; a name such as "X1"
//   would read as the hexadecimal number 1) and 2000 formula cells, each
//   formula reading input cells and an earlier formula cell (arithmetic, Sum,
//   Max, If). The same formulas are evaluated by our engine and by muparser,
//   with the cells bound as host variables in both; every iteration
//   recomputes all formula cells in order, from formulas compiled once;
// - compiling texts of 1,000, 10,000 and 100,000 operators (its time per
//   operator stays flat).
#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.ValueUtils.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int InputCount = 1000;
constexpr int FormulaCount = 2000;

struct TWorkload
{
    std::vector<QString> Ours;        // our syntax
    std::vector<std::string> Theirs;  // muparser syntax
    std::vector<std::vector<int>> InputsUsed, FormulasUsed;
};

const TWorkload &Workload()
{
    static const TWorkload workload = [] {
        TWorkload w;
        std::mt19937 random(42);
        const auto input = [&] { return int(random() % InputCount) + 1; };
        for (int i = 1; i <= FormulaCount; ++i) {
            const int a = input(), b = input(), f = i > 1 ? int(random() % unsigned(i - 1)) + 1 : 0;
            const std::string X = "A" + std::to_string(a), Y = "A" + std::to_string(b);
            const std::string F = f ? "F" + std::to_string(f) : "1";
            std::string ours, theirs;
            switch (i % 5) {
            case 0: ours = theirs = X + " + " + F + " * 2"; break;
            case 1:
                ours = "Sum(" + X + ", " + Y + ", " + F + ")";
                theirs = "sum(" + X + ", " + Y + ", " + F + ")";
                break;
            case 2:
                ours = "Max(" + X + ", " + F + ") - " + Y;
                theirs = "max(" + X + ", " + F + ") - " + Y;
                break;
            case 3:
                ours = "If(" + X + " > " + F + ", " + X + " - " + F + ", " + F + " * 0.5)";
                theirs = X + " > " + F + " ? " + X + " - " + F + " : " + F + " * 0.5";
                break;
            default: ours = theirs = "(" + X + " + " + Y + ") / 4 + " + F; break;
            }
            w.Ours.push_back(QString::fromStdString(ours));
            w.Theirs.push_back(theirs);
            w.InputsUsed.push_back({a, b});
            w.FormulasUsed.push_back(f ? std::vector<int>{f} : std::vector<int>{});
        }
        return w;
    }();
    return workload;
}

// The cells: index 0 unused, inputs X1.., formula results F1...
struct TCells
{
    std::vector<double> X = std::vector<double>(InputCount + 1), F = std::vector<double>(FormulaCount + 1);
    TCells()
    {
        for (int i = 1; i <= InputCount; ++i)
            X[size_t(i)] = 1 + (i * 37 % 101) / 4.0;
    }
};

void RegisterCells(MathParser::TCustomParser &Parser, TCells &Cells)
{
    MathParser::TUpdateScope update(Parser);
    for (int i = 1; i <= InputCount; ++i)
        Parser.AddVariable(QStringLiteral("A%1").arg(i), Cells.X[size_t(i)]);
    for (int i = 1; i <= FormulaCount; ++i)
        Parser.AddVariable(QStringLiteral("F%1").arg(i), Cells.F[size_t(i)]);
}

// Through the calculator, as the estimates call it: the text is looked up in
// the calculator's compile cache and its script run.
void BM_Calculator_CachedTexts(benchmark::State &State)
{
    const TWorkload &w = Workload();
    TCells cells;
    MathParser::TCalculator calculator;
    calculator.SetCacheSize(2 * FormulaCount);
    RegisterCells(calculator.Parser(), cells);
    for (int i = 0; i < FormulaCount; ++i)
        cells.F[size_t(i + 1)] = calculator.AsDouble(w.Ours[size_t(i)]);
    for (auto _ : State)
        for (int i = 0; i < FormulaCount; ++i)
            cells.F[size_t(i + 1)] = calculator.AsDouble(w.Ours[size_t(i)]);
    benchmark::DoNotOptimize(cells.F.back());
    State.SetItemsProcessed(State.iterations() * FormulaCount);
}
BENCHMARK(BM_Calculator_CachedTexts)->Unit(benchmark::kMicrosecond);

// Compiled and optimised scripts run by the parser: the counterpart of
// muparser's Eval on a parsed expression.
void BM_Parser_CompiledScripts(benchmark::State &State)
{
    const TWorkload &w = Workload();
    TCells cells;
    MathParser::TMathParser parser;
    RegisterCells(parser, cells);
    std::vector<MathParser::TScript> scripts(FormulaCount);
    for (int i = 0; i < FormulaCount; ++i) {
        parser.StringToScript(w.Ours[size_t(i)], scripts[size_t(i)]);
        parser.Optimize(scripts[size_t(i)]);
    }
    for (auto _ : State)
        for (int i = 0; i < FormulaCount; ++i)
            cells.F[size_t(i + 1)] = MathParser::ValueToDouble(parser.Execute(scripts[size_t(i)]));
    benchmark::DoNotOptimize(cells.F.back());
    State.SetItemsProcessed(State.iterations() * FormulaCount);
}
BENCHMARK(BM_Parser_CompiledScripts)->Unit(benchmark::kMicrosecond);

// The same scripts run through their flattened forms, kept with them, for a
// number (as muparser's Eval gives one); with Value, as value records.
template <bool Value>
void BM_Parser_FlattenedScripts(benchmark::State &State)
{
    const TWorkload &w = Workload();
    TCells cells;
    MathParser::TMathParser parser;
    RegisterCells(parser, cells);
    std::vector<MathParser::TScript> scripts(FormulaCount);
    std::vector<MathParser::TFastScript> forms(FormulaCount);
    for (int i = 0; i < FormulaCount; ++i) {
        parser.StringToScript(w.Ours[size_t(i)], scripts[size_t(i)]);
        parser.Optimize(scripts[size_t(i)]);
        cells.F[size_t(i + 1)] = MathParser::ValueToDouble(parser.Execute(scripts[size_t(i)], forms[size_t(i)]));
        if (!forms[size_t(i)].Ready())
            State.SkipWithError("a formula of the workload has no flattened form");
    }
    for (auto _ : State)
        for (int i = 0; i < FormulaCount; ++i)
            cells.F[size_t(i + 1)] = Value ? MathParser::ValueToDouble(parser.Execute(scripts[size_t(i)], forms[size_t(i)]))
                                           : parser.ExecuteAsDouble(scripts[size_t(i)], forms[size_t(i)]);
    benchmark::DoNotOptimize(cells.F.back());
    State.SetItemsProcessed(State.iterations() * FormulaCount);
}
BENCHMARK(BM_Parser_FlattenedScripts<false>)->Name("BM_Parser_FlattenedScripts")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Parser_FlattenedScripts<true>)->Name("BM_Parser_FlattenedScripts_Value")->Unit(benchmark::kMicrosecond);

void BM_MuParser(benchmark::State &State)
{
    const TWorkload &w = Workload();
    TCells cells;
    std::vector<mu::Parser> parsers(FormulaCount);
    for (int i = 0; i < FormulaCount; ++i) {
        mu::Parser &p = parsers[size_t(i)];
        for (int x : w.InputsUsed[size_t(i)])
            p.DefineVar("A" + std::to_string(x), &cells.X[size_t(x)]);
        for (int f : w.FormulasUsed[size_t(i)])
            p.DefineVar("F" + std::to_string(f), &cells.F[size_t(f)]);
        p.SetExpr(w.Theirs[size_t(i)]);
        cells.F[size_t(i + 1)] = p.Eval();
    }
    for (auto _ : State)
        for (int i = 0; i < FormulaCount; ++i)
            cells.F[size_t(i + 1)] = parsers[size_t(i)].Eval();
    benchmark::DoNotOptimize(cells.F.back());
    State.SetItemsProcessed(State.iterations() * FormulaCount);
}
BENCHMARK(BM_MuParser)->Unit(benchmark::kMicrosecond);

// The estimates' own flow on a smaller sheet: a new calculator, the input
// cells as value lines, then every formula cell evaluated once and its result
// added back as a line for the cells after it.
void BM_Calculator_EstimateRecalculation(benchmark::State &State)
{
    const TWorkload &w = Workload();
    const int formulas = int(State.range(0));
    QStringList inputs;
    for (int i = 1; i <= InputCount; ++i)
        inputs << QStringLiteral("A%1=%2").arg(i).arg(1 + (i * 37 % 101) / 4.0);
    for (auto _ : State) {
        MathParser::TCalculator calculator;
        calculator.AddVariableList(inputs);
        for (int i = 0; i < formulas; ++i)
            calculator.AddVariableList(
                QStringList{QStringLiteral("F%1=").arg(i + 1) + calculator.AsString(w.Ours[size_t(i)])});
    }
    State.SetItemsProcessed(State.iterations() * formulas);
}
BENCHMARK(BM_Calculator_EstimateRecalculation)->Arg(200)->Unit(benchmark::kMillisecond);

// --- the five estimate formulas, side by side --------------------------------
// Each formula over host variables that change between evaluations, as
// muparser (Eval on a parsed expression), as our flattened run of the
// compiled script and as our calculator from the formula's text (its compile
// cache on). Ratios are read within one run: ours / muparser on one row pair.

struct TPeerFormula
{
    const char *Ours;
    const char *Theirs;
};

constexpr TPeerFormula PeerFormulas[] = {
    {"Qty * Price * (1 + Vat / 100)", "Qty * Price * (1 + Vat / 100)"},
    {"Max(A1, B1) - Min(C1, D1)", "max(A1, B1) - min(C1, D1)"},
    {"If(A1 > B1, A1 * 2, B1 / 3)", "A1 > B1 ? A1 * 2 : B1 / 3"},
    {"Sum(A1, B1, C1, D1) / 4 + Qty", "sum(A1, B1, C1, D1) / 4 + Qty"},
    {"Abs (A1 - B1) * Price + (C1 - D1) / 2", "abs(A1 - B1) * Price + (C1 - D1) / 2"},
};

// The host variables; Step moves them so that no evaluation repeats the last.
struct THostVariables
{
    double Qty = 3, Price = 12.5, Vat = 20, A1 = 7.25, B1 = 4.5, C1 = 9.75, D1 = 1.5;
    void Step(std::int64_t I)
    {
        const double d = double(I & 15) * 0.125;
        A1 = 7.25 + d;
        B1 = 9 - d;
        Qty = 3 + d;
    }
    template <class F>
    void Each(F &&Define)
    {
        Define("Qty", Qty);
        Define("Price", Price);
        Define("Vat", Vat);
        Define("A1", A1);
        Define("B1", B1);
        Define("C1", C1);
        Define("D1", D1);
    }
};

void BM_Peer_MuParser(benchmark::State &State)
{
    THostVariables v;
    mu::Parser parser;
    v.Each([&](const char *Name, double &Value) { parser.DefineVar(Name, &Value); });
    parser.SetExpr(PeerFormulas[State.range(0)].Theirs);
    double sum = 0;
    std::int64_t i = 0;
    for (auto _ : State) {
        v.Step(i++);
        sum += parser.Eval();
    }
    benchmark::DoNotOptimize(sum);
}

void BM_Peer_Flattened(benchmark::State &State)
{
    THostVariables v;
    MathParser::TMathParser parser;
    v.Each([&](const char *Name, double &Value) { parser.AddVariable(QString::fromLatin1(Name), Value); });
    MathParser::TScript script;
    parser.StringToScript(QString::fromLatin1(PeerFormulas[State.range(0)].Ours), script);
    parser.Optimize(script);
    MathParser::TFastScript fast;
    parser.ExecuteAsDouble(script, fast);
    if (!fast.Ready())
        State.SkipWithError("the formula has no flattened form");
    double sum = 0;
    std::int64_t i = 0;
    for (auto _ : State) {
        v.Step(i++);
        sum += parser.ExecuteAsDouble(script, fast);
    }
    benchmark::DoNotOptimize(sum);
}

void BM_Peer_CalculatorText(benchmark::State &State)
{
    THostVariables v;
    MathParser::TCalculator calculator;
    calculator.SetCacheSize(16);
    v.Each([&](const char *Name, double &Value) { calculator.Parser().AddVariable(QString::fromLatin1(Name), Value); });
    const QString text = QString::fromLatin1(PeerFormulas[State.range(0)].Ours);
    double sum = calculator.AsDouble(text);
    std::int64_t i = 0;
    for (auto _ : State) {
        v.Step(i++);
        sum += calculator.AsDouble(text);
    }
    benchmark::DoNotOptimize(sum);
}

// Rows of one formula next to each other: muparser, flattened, calculator
// (named PeerN_..., the formula as the label).
void RegisterPeerRows()
{
    for (std::int64_t f = 0; f < std::int64_t(std::size(PeerFormulas)); ++f) {
        const std::string name = "Peer" + std::to_string(f + 1);
        const std::string label = PeerFormulas[f].Ours;
        const auto labelled = [label](void (*Run)(benchmark::State &)) {
            return [label, Run](benchmark::State &State) {
                Run(State);
                State.SetLabel(label);
            };
        };
        benchmark::RegisterBenchmark((name + "_MuParser").c_str(), labelled(BM_Peer_MuParser))->Arg(f);
        benchmark::RegisterBenchmark((name + "_Flattened").c_str(), labelled(BM_Peer_Flattened))->Arg(f);
        benchmark::RegisterBenchmark((name + "_Calculator").c_str(), labelled(BM_Peer_CalculatorText))->Arg(f);
    }
}

// --- compiling long texts -----------------------------------------------------
// A text of N operators compiled from scratch (caches off): the time per
// operator stays flat when compiling is linear. "Sum" is a sum of products
// and quotients over host variables; "Groups" the same with every product in
// brackets; "Chain" a chain of "degree" (regrouped one level deeper per
// operator), refused at the depth limit.
std::string LongText(int Shape, std::int64_t Operators)
{
    std::string text = "A1";
    for (std::int64_t i = 0; i < Operators; ++i)
        switch (Shape) {
        case 0: text += (i % 4 == 0 ? " * 2" : i % 4 == 1 ? " + B1" : i % 4 == 2 ? " / 4" : " - C1"); break;
        case 1: text += (i % 2 == 0 ? " + (B1" : " * 2)"); break;
        default: text += " degree 1"; break;
        }
    if (Shape == 1 && Operators % 2 == 1)
        text += ")";
    return text;
}

void BM_CompileLongText(benchmark::State &State)
{
    const int shape = int(State.range(0));
    const std::int64_t operators = State.range(1);
    const QString text = QString::fromStdString(LongText(shape, operators));
    double a1 = 1, b1 = 2, c1 = 3;
    std::int64_t refused = 0;
    MathParser::TMathParser parser;
    parser.SetCachesEnabled(false);
    parser.AddVariable(QStringLiteral("A1"), a1);
    parser.AddVariable(QStringLiteral("B1"), b1);
    parser.AddVariable(QStringLiteral("C1"), c1);
    for (auto _ : State) {
        MathParser::TScript script;
        try {
            parser.StringToScript(text, script);
        } catch (const MathParser::EBudgetError &) {
            ++refused;
        }
        benchmark::DoNotOptimize(script.data());
    }
    State.counters["refused"] = double(refused) / double(State.iterations());
    State.counters["ns_per_operator"] = benchmark::Counter(double(State.iterations()) * double(operators),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CompileLongText)
    ->ArgNames({"shape", "operators"})
    ->ArgsProduct({{0, 1, 2}, {1000, 10000, 100000}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    RegisterPeerRows();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
