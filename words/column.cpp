#include "column.h"

#include "conversion/conversion.h"
#include "conversion/nearest_fraction.h"
#include "hint.h"
#include "texts.h"

#include <algorithm>
#include <variant>

namespace words {
namespace {

// A result as spreadsheets and drawing programs read a number: without the blanks between digit
// groups. A fraction is left as it is.
std::string PlainNumber(std::string_view result) {
    std::string plain{result};
    std::erase(plain, ' ');
    return plain;
}

// A result as a screen reader speaks it: the digits without the group blanks, which a speech
// synthesiser would read as two numbers, then the unit. Empty for an empty result.
std::string Spoken(std::string_view result, std::string_view unit) {
    return result.empty() ? std::string{} : PlainNumber(result).append(unit);
}

} // namespace

InchColumn ReadInchEntry(std::string_view entry) {
    auto result = conversion::InchToMm(entry);
    auto* millimetres = std::get_if<std::string>(&result);
    InchColumn column;
    if (millimetres == nullptr) {
        column.rejected = true;
        return column;
    }
    column.spoken = Spoken(*millimetres, MmUnit);
    column.copied = PlainNumber(*millimetres);
    column.result = std::move(*millimetres);
    return column;
}

MmColumn ReadMmEntry(std::string_view entry) {
    MmColumn column;
    column.result = conversion::MmToInch(entry);
    const auto hint = conversion::NearestFractions(entry);
    column.hint = HintText(hint);
    column.spoken = Spoken(column.result, InchUnit);
    if (!column.spoken.empty()) {
        column.spoken += SpokenSixtyFourth(hint);
    }
    column.copied = PlainNumber(column.result);
    column.sixtyFourth = NearestSixtyFourth(hint);
    column.sixtyFourthMenu = std::string{CopySixtyFourth};
    if (!column.sixtyFourth.empty()) {
        column.sixtyFourthMenu.append(" : ").append(column.sixtyFourth);
    }
    return column;
}

} // namespace words
