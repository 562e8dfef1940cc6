#pragma once
// A main for benchmarks that set our code beside a peer: runs the registered
// benchmarks as BENCHMARK_MAIN does, then prints each ratio of two rows'
// times from this one run (so machine load hits both sides alike): CPU time,
// which a loaded machine disturbs least, or the measured time of rows that
// time themselves (UseManualTime: the CPU is then spent elsewhere).
// A ratio whose rows were filtered out is not printed.
//
//   int main(int argc, char **argv)
//   {
//       return RunSideBySide(argc, argv, {{"ours / RapidJSON DOM", "BM_Ours", "BM_RapidJson"}});
//   }
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

struct TSideBySideRatio
{
    const char *Label;
    // Benchmark names; a row matches its name alone or followed by "/..."
    // (arguments, min_time, manual_time).
    const char *Numerator;
    const char *Denominator;
};

namespace SideBySideDetail {

// The console output as usual, noting each row's time (the median when
// repetitions are asked for).
class TRecordingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> Times;

    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        for (const Run &run : ARuns) {
            if (run.error_occurred)
                continue;
            const double time =
                run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration && !Times.contains(run.run_name.str()))
                Times[run.run_name.str()] = time;
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Times[run.run_name.str()] = time;
        }
        ConsoleReporter::ReportRuns(ARuns);
    }
};

inline const double *FindRow(const std::map<std::string, double> &ATimes, const std::string &AName)
{
    for (const auto &[name, time] : ATimes)
        if (name == AName || name.starts_with(AName + '/'))
            return &time;
    return nullptr;
}

} // namespace SideBySideDetail

inline int RunSideBySide(int argc, char **argv, std::initializer_list<TSideBySideRatio> ARatios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SideBySideDetail::TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool heading = false;
    for (const TSideBySideRatio &ratio : ARatios) {
        const double *numerator = SideBySideDetail::FindRow(reporter.Times, ratio.Numerator);
        const double *denominator = SideBySideDetail::FindRow(reporter.Times, ratio.Denominator);
        if (!numerator || !denominator || *denominator <= 0)
            continue;
        if (!heading)
            std::printf("\nSide by side (same run; below 1 means the first is faster):\n");
        heading = true;
        std::printf("  %-40s %6.2f\n", ratio.Label, *numerator / *denominator);
    }
    return 0;
}
