#include "chart.h"

#include "conversion/conversion.h"
#include "fraction.h"

#include <string>
#include <variant>

namespace words {

ChartRow SixtyFourthRow(int sixtyFourths) {
    // The millimetres of the entry "n/64", and back to inches: the inch result writes every 64th
    // in lowest terms, so the chart says each fraction as the converter does.
    const auto result = conversion::InchToMm(std::to_string(sixtyFourths) + "/64");
    ChartRow row;
    if (const auto* millimetres = std::get_if<std::string>(&result)) {
        row.millimetres = *millimetres;
    }
    const auto inches = conversion::MmToInch(row.millimetres);
    row.fraction = WrittenFraction(inches);
    row.decimal = FractionDecimal(inches);
    return row;
}

} // namespace words
