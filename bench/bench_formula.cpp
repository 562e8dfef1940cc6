// An estimate-like workload: 1000 input cells (A1..; a name such as "X1"
// would read as the hexadecimal number 1) and 2000 formula cells, each
// formula reading input cells and an earlier formula cell (arithmetic, Sum,
// Max, If). The same formulas are evaluated by our engine and by muparser, with
// the cells bound as host variables in both; every iteration recomputes all
// formula cells in order, from formulas compiled once.
#include "formula/MathParser.Calculator.h"
#include "formula/MathParser.ValueUtils.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <random>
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

} // namespace

BENCHMARK_MAIN();
