#pragma once

// What the Google Benchmark programs share: timing ours and its floor in the same loop, the
// medians of the repetitions, and this project's default arguments.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// Google Benchmark's usual console report, on standard error so that standard output holds
/// the table rows alone, and for every repetition the real time of one iteration in nanoseconds
/// and the user counters, by benchmark name ("Size/InchToMm/digits/1024").
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The name as registered, without the minimum time or repetitions it ran with.
                std::string name = run.run_name.function_name;
                if (!run.run_name.args.empty()) {
                    name += "/" + run.run_name.args;
                }
                auto& values = m_values[name];
                values[""].push_back(run.GetAdjustedRealTime() * Nanoseconds(run.time_unit));
                for (const auto& [counter, value] : run.counters) {
                    values[counter].push_back(value.value);
                }
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    /// The median over the repetitions of `name` of its counter `counter`, or with no counter of
    /// the time of one iteration in nanoseconds; 0 if it did not run.
    double Median(const std::string& name, const std::string& counter = "") const {
        const auto found = m_values.find(name);
        if (found == m_values.end() || !found->second.contains(counter)) {
            return 0.0;
        }
        std::vector<double> values = found->second.at(counter);
        std::ranges::sort(values);
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

private:
    static double Nanoseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1.0;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kSecond:
            return 1e9;
        }
        return 1.0;
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> m_values;
};

/// Times `ours` and `floor` by turns inside one benchmark loop, the order swapped on every
/// iteration, so that both run on the same machine in the same state: a noisy neighbour or a
/// change of clock speed weighs on both alike. Sets the counters "ours" and "floor" (nanoseconds
/// per unit of work, over `units` units a call) and "ratio".
template <typename Ours, typename Floor>
void TimeAgainstFloor(benchmark::State& state, double units, Ours ours, Floor floor) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration floorTime{};
    bool oursFirst = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (oursFirst) {
            ours();
        } else {
            floor();
        }
        const auto middle = Clock::now();
        if (oursFirst) {
            floor();
        } else {
            ours();
        }
        const auto end = Clock::now();
        oursTime += oursFirst ? middle - start : end - middle;
        floorTime += oursFirst ? end - middle : middle - start;
        oursFirst = !oursFirst;
    }
    const auto perUnit = [&](Clock::duration time) {
        return std::chrono::duration<double, std::nano>(time).count() /
               (static_cast<double>(state.iterations()) * units);
    };
    state.counters["ours"] = perUnit(oursTime);
    state.counters["floor"] = perUnit(floorTime);
    state.counters["ratio"] = perUnit(oursTime) / perUnit(floorTime);
}

/// Google Benchmark's arguments with this project's defaults in front, so that a run without
/// arguments repeats every benchmark and interleaves the repetitions; later arguments override
/// them.
inline std::vector<char*> WithDefaults(int argc, char** argv, int repetitions) {
    static std::vector<std::string> defaults;
    defaults = {"--benchmark_repetitions=" + std::to_string(repetitions),
                "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> args{argv[0]};
    for (std::string& arg : defaults) {
        args.push_back(arg.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

/// Runs the registered benchmarks, with the defaults above and then the command line's
/// arguments, into `collector`.
inline void RunBenchmarks(int argc, char** argv, int repetitions, MedianCollector& collector) {
    std::vector<char*> args = WithDefaults(argc, argv, repetitions);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
}

} // namespace bench
