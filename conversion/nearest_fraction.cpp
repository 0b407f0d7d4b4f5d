#include "nearest_fraction.h"

#include "conversion.h"
#include "exact_length.h"
#include "sixty_fourths.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace conversion {
namespace {

constexpr int Precisions[] = {16, 32, 64};

// A gap in thousandths of a millimetre: "-0.078", "+0.047", "0.000". Written by hand: a keystroke
// writes up to three, and printf would cost more than the rest of the line.
std::string GapText(std::int64_t thousandths) {
    if (thousandths == 0) {
        return "0.000";
    }
    const std::uint64_t magnitude =
        static_cast<std::uint64_t>(thousandths < 0 ? -thousandths : thousandths);
    std::string text(1, thousandths < 0 ? '-' : '+');
    text.append(std::to_string(magnitude / 1000)).push_back('.');
    const auto below = static_cast<unsigned>(magnitude % 1000);
    text += static_cast<char>('0' + below / 100);
    text += static_cast<char>('0' + below / 10 % 10);
    text += static_cast<char>('0' + below % 10);
    return text;
}

// Half away from zero, of a gap in units to thousandths of a millimetre. A gap of an odd
// number of units stands for one between its two even neighbours; no halfway point lies there.
std::int64_t RoundToThousandths(std::int64_t units) {
    const std::int64_t magnitude = (std::abs(units) + UnitsPerMicrometre / 2) / UnitsPerMicrometre;
    return units < 0 ? -magnitude : magnitude;
}

} // namespace

std::vector<NearestFraction> NearestFractions(std::string_view millimetreEntry) {
    ReadingBuffers buffers;
    const Reading reading = ReadEntry(millimetreEntry, Column::Millimetres, buffers);
    return NearestFractions(reading, InchesText(reading));
}

std::vector<NearestFraction> NearestFractions(const Reading& millimetres,
                                              std::string_view inchResult) {
    const auto length = InSixteenths(millimetres, Column::Millimetres);
    if (!length || length->rest % UnitsPerSixtyFourth == 0) {
        return {};
    }
    std::vector<NearestFraction> lines;
    lines.reserve(std::size(Precisions));
    std::uint64_t previous = 0;
    bool anyGap = false;
    for (const int precision : Precisions) {
        // The fraction's place in the length's sixteenth, in 64ths; a tie rounds up the
        // magnitude, away from zero.
        const auto step = static_cast<std::uint32_t>(SixtyFourthsPerInch) / precision;
        const std::uint32_t stepUnits = step * UnitsPerSixtyFourth;
        const std::uint32_t within = (length->rest + stepUnits / 2) / stepUnits * step;
        const std::uint64_t sixtyFourths = length->sixteenths * 4 + within;
        if (sixtyFourths == 0) {
            continue;
        }
        // A finer precision that finds the same fraction joins its line.
        if (sixtyFourths == previous) {
            lines.back().precisions.push_back(precision);
            continue;
        }
        previous = sixtyFourths;
        const auto aboveMagnitude = static_cast<std::int64_t>(within * UnitsPerSixtyFourth) -
                                    static_cast<std::int64_t>(length->rest);
        const std::int64_t gap =
            RoundToThousandths(length->negative ? -aboveMagnitude : aboveMagnitude);
        anyGap = anyGap || gap != 0;
        lines.push_back({FractionText(length->negative, sixtyFourths),
                         GapText(gap),
                         {precision},
                         SixtyFourthsInFeet(length->negative, sixtyFourths)});
    }
    // The hint tells of a decimal: where the result box shows a fraction (its 15 digits round a
    // length to one) or nothing, a fraction and a gap beside it would contradict it.
    if (!anyGap) {
        return {};
    }
    if (inchResult.empty() || inchResult.find('/') != std::string_view::npos) {
        return {};
    }
    return lines;
}

} // namespace conversion
