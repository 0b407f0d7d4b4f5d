#include "column.h"

#include "conversion/conversion.h"
#include "conversion/feet_and_inches.h"
#include "conversion/nearest_fraction.h"
#include "feet.h"
#include "fraction.h"
#include "hint.h"
#include "texts.h"

#include <algorithm>

namespace words {
namespace {

// A result as spreadsheets and drawing programs read a number: without the blanks between digit
// groups, a fraction as its exact decimal.
std::string PlainNumber(std::string_view result) {
    std::string plain{result};
    std::erase(plain, ' ');
    return FractionDecimal(plain);
}

// A result as a screen reader speaks it: the digits without the group blanks, which a speech
// synthesiser would read as two numbers, a fraction as a mixed number, then the unit. Empty for
// an empty result.
std::string Spoken(std::string_view result, std::string_view unit) {
    if (result.empty()) {
        return {};
    }
    std::string digits{result};
    std::erase(digits, ' ');
    return WrittenFraction(digits).append(unit);
}

std::string CopiedSpoken(std::string_view copied) {
    return copied.empty() ? std::string{} : std::string{Copied}.append(copied);
}

// A menu entry that copies `copied`, with it after the entry's words when there is one.
std::string MenuEntry(std::string_view words, std::string_view copied) {
    std::string entry{words};
    if (!copied.empty()) {
        entry.append(" : ").append(copied);
    }
    return entry;
}

} // namespace

InchColumn ReadInchEntry(std::string_view entry) {
    conversion::ReadingBuffers buffers;
    const auto reading = conversion::ReadEntry(entry, conversion::Column::Inches, buffers);
    InchColumn column;
    if (reading.failure == conversion::Failure::Rejected) {
        column.rejected = true;
        return column;
    }
    column.result = conversion::MillimetresText(reading);
    column.spoken = Spoken(column.result, MmUnit);
    column.copied = PlainNumber(column.result);
    column.copiedSpoken = CopiedSpoken(column.copied);
    return column;
}

MmColumn ReadMmEntry(std::string_view entry) {
    conversion::ReadingBuffers buffers;
    const auto reading = conversion::ReadEntry(entry, conversion::Column::Millimetres, buffers);
    MmColumn column;
    column.result = conversion::InchesText(reading);
    const auto hint = conversion::NearestFractions(reading, column.result);
    const auto feet = conversion::FeetAndInchesOf(reading, column.result);
    column.hint = HintText(hint, feet);
    column.spoken = Spoken(column.result, InchUnit);
    if (!column.spoken.empty()) {
        column.spoken += SpokenSixtyFourth(hint) + SpokenFeetAndInches(feet);
    }
    column.copied = PlainNumber(column.result);
    column.copiedSpoken = CopiedSpoken(column.copied);
    column.sixtyFourth = NearestSixtyFourth(hint);
    column.sixtyFourthMenu = MenuEntry(CopySixtyFourth, column.sixtyFourth);
    if (feet) {
        column.feetAndInches = FeetText(feet->sixtyFourth);
    }
    column.feetAndInchesMenu = MenuEntry(CopyFeetAndInches, column.feetAndInches);
    return column;
}

} // namespace words
