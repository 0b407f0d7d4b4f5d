// The two conversions against their floor, on every prefix of entries as people type them, and
// on single pasted entries of 1 kB, 64 kB and 1 MB. The floor is the least a conversion can do:
// read the number with std::from_chars, multiply by 25.4, write 15 digits with std::to_chars.
// The engine and the floor take turns over the corpus within one benchmark loop, and the medians
// of the repetitions are compared. Heap allocations are counted by the replaced operator new of
// allocation_count.cpp. Prints its rows of the bench/run table on standard output.

#include "allocation_count.h"
#include "bench_table.h"
#include "benchmark_support.h"
#include "conversion/conversion.h"
#include "conversion/nearest_fraction.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

namespace {

// What a user types, one character at a time, into each box.
constexpr std::string_view InchEntries[] = {
    "1.3/8",  "25.4",   "0.396875", "-12.7",   "1 3/8", "1234,5678",  "3/8",
    ".3/8",   "-1.3/8", "12 5/16",  "1-3/8",   "1.25",  ".5",         "1e3",
    "2.5E-2", "1 016",  "12 345,5", "0.03937", "36",    "1\u00A0016", "3.81e17",
};
constexpr std::string_view MmEntries[] = {
    "25.4",    "0.396875", "-12.7",     "1234,5678", "9.525",      "34.925",    "1 016",
    "1 016,5", "3.81e17",  "127",       ".5",        "-2",         "0.8",       "1000",
    "12,7",    "304.8",    "50.403125", "19.05",     "1\u202F016", "0.1984375", "-34.925",
};

// Every prefix of each entry that ends on a whole character: what the box holds after each key.
std::vector<std::string> Prefixes(std::span<const std::string_view> entries) {
    std::vector<std::string> corpus;
    for (const std::string_view entry : entries) {
        for (std::size_t n = 1; n <= entry.size(); ++n) {
            const bool continuation = n < entry.size() && (entry[n] & 0xC0) == 0x80;
            if (!continuation) {
                corpus.emplace_back(entry.substr(0, n));
            }
        }
    }
    return corpus;
}

const std::vector<std::string> InchCorpus = Prefixes(InchEntries);
const std::vector<std::string> MmCorpus = Prefixes(MmEntries);

// The floor of one conversion. An entry that from_chars rejects costs it no writing at all,
// which only makes the floor lower.
std::size_t Floor(std::string_view entry, std::array<char, 32>& out) {
    double value = 0.0;
    if (std::from_chars(entry.data(), entry.data() + entry.size(), value).ec != std::errc{}) {
        return 0;
    }
    return static_cast<std::size_t>(std::to_chars(out.data(), out.data() + out.size(), value * 25.4,
                                                  std::chars_format::general, 15)
                                        .ptr -
                                    out.data());
}

void FloorOverCorpus(const std::vector<std::string>& corpus) {
    std::array<char, 32> out{};
    for (const std::string& entry : corpus) {
        benchmark::DoNotOptimize(Floor(entry, out));
        benchmark::ClobberMemory();
    }
}

// The length of each conversion's result, for the allocation count.
std::size_t InchToMmLength(std::string_view entry) {
    const auto result = conversion::InchToMm(entry);
    const auto* text = std::get_if<std::string>(&result);
    return text != nullptr ? text->size() : 0;
}
std::size_t MmToInchLength(std::string_view entry) {
    return conversion::MmToInch(entry).size();
}
std::size_t NearestFractionsLength(std::string_view entry) {
    return conversion::NearestFractions(entry).size();
}

// One conversion over every typed entry of its corpus, against the floor over the same entries.
template <typename Convert>
void BM_Typed(benchmark::State& state, const std::vector<std::string>& corpus, Convert convert) {
    bench::TimeAgainstFloor(
        state, static_cast<double>(corpus.size()),
        [&] {
            for (const std::string& entry : corpus) {
                benchmark::DoNotOptimize(convert(entry));
            }
        },
        [&] { FloorOverCorpus(corpus); });
}

// Pasted entries of a given size, of shapes that make the engine read all of them.
struct Shape {
    const char* name;
    std::string_view head;
    std::string_view unit; // repeated up to the size
};
constexpr Shape Shapes[] = {
    {"digits", "", "1234567890"},    // one long number
    {"grouped digits", "1", " 016"}, // every blank looked at and dropped
    {"garbage", "", "ab, -c"},       // no number, but commas and blanks to mend
    // What pastes carry: blanks of other kinds, signs and fraction characters, repeated.
    {"no-break spaces", "1", "\u00A0"},
    {"\u00D8 repeated", "", "\u00D8"},
    {"\u00BD repeated", "", "\u00BD"},
    {"thin-space groups", "1", "\u2009016"},
};
constexpr std::size_t Sizes[] = {1 << 10, 1 << 16, 1 << 20};

std::string LargeEntry(const Shape& shape, std::size_t bytes) {
    std::string entry{shape.head};
    while (entry.size() < bytes) {
        entry += shape.unit;
    }
    entry.resize(bytes);
    return entry;
}

std::string SizeName(const char* conversion, const Shape& shape, std::size_t bytes) {
    return std::string{"Size/"} + conversion + "/" + shape.name + "/" + std::to_string(bytes);
}

// One conversion of one large entry, again and again.
template <typename Convert>
void BM_Size(benchmark::State& state, Convert convert, const Shape& shape, std::size_t bytes) {
    const std::string entry = LargeEntry(shape, bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(entry));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}

template <typename Convert> void RegisterSizes(const char* conversion, Convert convert) {
    for (const Shape& shape : Shapes) {
        for (const std::size_t bytes : Sizes) {
            benchmark::RegisterBenchmark(SizeName(conversion, shape, bytes).c_str(),
                                         BM_Size<Convert>, convert, shape, bytes)
                ->Repetitions(5)
                ->MinTime(0.2);
        }
    }
}

// Allocations per conversion of the corpus entries whose result fits std::string's small
// buffer; every allocating entry is named on standard error.
struct Allocations {
    std::size_t conversions = 0;
    std::size_t allocations = 0;
};
Allocations CountAllocations(const std::vector<std::string>& corpus,
                             std::size_t (*convert)(std::string_view)) {
    Allocations count;
    for (const std::string& entry : corpus) {
        const std::size_t before = bench::AllocationCount();
        const std::size_t length = convert(entry);
        const std::size_t made = bench::AllocationCount() - before;
        if (length <= std::string{}.capacity()) {
            ++count.conversions;
            count.allocations += made;
            if (made > 0) {
                std::fprintf(stderr, "allocates %zu time(s): \"%s\"\n", made, entry.c_str());
            }
        }
    }
    return count;
}

// Allocations of one conversion of each shape at 1 MB, whatever the length of its result.
std::string LargeAllocations(std::size_t (*convert)(std::string_view)) {
    std::string shown;
    for (const Shape& shape : Shapes) {
        const std::string entry = LargeEntry(shape, Sizes[std::size(Sizes) - 1]);
        const std::size_t before = bench::AllocationCount();
        benchmark::DoNotOptimize(convert(entry));
        shown += (shown.empty() ? "" : " / ") + std::to_string(bench::AllocationCount() - before);
    }
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    const auto typed = [](const char* name, const std::vector<std::string>& corpus, auto convert) {
        benchmark::RegisterBenchmark(name, BM_Typed<decltype(convert)>, std::cref(corpus), convert);
    };
    typed("BM_InchToMm", InchCorpus,
          [](std::string_view entry) { return conversion::InchToMm(entry); });
    typed("BM_MmToInch", MmCorpus,
          [](std::string_view entry) { return conversion::MmToInch(entry); });
    // The hint beside the inch result, on the same keystrokes; it converts the entry once more to
    // see what the result box shows.
    typed("BM_NearestFractions", MmCorpus,
          [](std::string_view entry) { return conversion::NearestFractions(entry); });
    RegisterSizes("InchToMm", [](const std::string& entry) { return conversion::InchToMm(entry); });
    RegisterSizes("MmToInch", [](const std::string& entry) { return conversion::MmToInch(entry); });
    RegisterSizes("NearestFractions",
                  [](const std::string& entry) { return conversion::NearestFractions(entry); });

    bench::MedianCollector collector;
    bench::RunBenchmarks(argc, argv, 9, collector);

    bench::Table table;
    const auto paired = [&](const char* conversion, const char* name,
                            const std::vector<std::string>& corpus, std::size_t entries,
                            double target) {
        table.Ratio(std::string{"Engine: "} + conversion + ", ns per typed entry (" +
                        std::to_string(corpus.size()) + " prefixes of " + std::to_string(entries) +
                        " entries)",
                    bench::Format(collector.Median(name, "ours")), collector.Median(name, "floor"),
                    collector.Median(name, "ratio"), target);
    };
    paired("InchToMm", "BM_InchToMm", InchCorpus, std::size(InchEntries), 2.0);
    paired("MmToInch", "BM_MmToInch", MmCorpus, std::size(MmEntries), 2.5);
    paired("NearestFractions", "BM_NearestFractions", MmCorpus, std::size(MmEntries), 8.0);

    const auto allocations = [&](const char* conversion, const std::vector<std::string>& corpus,
                                 std::size_t (*convert)(std::string_view)) {
        const Allocations counted = CountAllocations(corpus, convert);
        table.AtMost(std::string{"Engine: "} + conversion +
                         ", heap allocations per conversion with a short result (" +
                         std::to_string(counted.conversions) + " typed entries)",
                     counted.conversions > 0 ? static_cast<double>(counted.allocations) /
                                                   static_cast<double>(counted.conversions)
                                             : -1.0,
                     0);
    };
    allocations("InchToMm", InchCorpus, InchToMmLength);
    allocations("MmToInch", MmCorpus, MmToInchLength);
    // The hint is a vector of lines, each with a vector of precisions: it allocates by design.
    std::size_t hintAllocations = 0;
    for (const std::string& entry : MmCorpus) {
        const std::size_t before = bench::AllocationCount();
        benchmark::DoNotOptimize(NearestFractionsLength(entry));
        hintAllocations += bench::AllocationCount() - before;
    }
    table.Shown(
        "Engine: NearestFractions, heap allocations per typed entry (" +
            std::to_string(MmCorpus.size()) + " typed entries)",
        bench::Format(static_cast<double>(hintAllocations) / static_cast<double>(MmCorpus.size())));

    // Linear time: a byte costs about the same from 1 kB to 1 MB.
    for (const char* conversion : {"InchToMm", "MmToInch", "NearestFractions"}) {
        for (const Shape& shape : Shapes) {
            const auto perByte = [&](std::size_t bytes) {
                return collector.Median(SizeName(conversion, shape, bytes)) /
                       static_cast<double>(bytes);
            };
            const double kilobyte = perByte(Sizes[0]);
            const double worst = std::max(perByte(Sizes[1]), perByte(Sizes[2]));
            table.Ratio(std::string{"Size: "} + conversion + ", " + shape.name +
                            ", ns per byte at 64 kB / 1 MB (floor: at 1 kB)",
                        bench::Format(perByte(Sizes[1])) + " / " + bench::Format(perByte(Sizes[2])),
                        kilobyte, kilobyte > 0 ? worst / kilobyte : 0.0, 2.0, worst > 0);
        }
        // What pastes carry costs at most twice a byte of one long number.
        const auto megabyte = [&](const Shape& shape) {
            return collector.Median(SizeName(conversion, shape, Sizes[2])) /
                   static_cast<double>(Sizes[2]);
        };
        const double digits = megabyte(Shapes[0]);
        for (const Shape& shape : std::span{Shapes}.subspan(3)) {
            const double cost = megabyte(shape);
            table.Ratio(std::string{"Size: "} + conversion + ", " + shape.name +
                            ", ns per byte at 1 MB (floor: digits at 1 MB)",
                        bench::Format(cost), digits, digits > 0 ? cost / digits : 0.0, 2.0,
                        cost > 0);
        }
    }
    table.Shown("Size: InchToMm, heap allocations per 1 MB conversion (each shape above, in order)",
                LargeAllocations(InchToMmLength));
    table.Shown("Size: MmToInch, heap allocations per 1 MB conversion (each shape above, in order)",
                LargeAllocations(MmToInchLength));
    table.Shown(
        "Size: NearestFractions, heap allocations per 1 MB entry (each shape above, in order)",
        LargeAllocations(NearestFractionsLength));
    table.Print();
    return 0;
}
