#pragma once

// The chart of every 64th of an inch that machinists and woodworkers pin to the wall: each row
// as the converter itself writes it.

#include <string>

namespace words {

/// One 64th of an inch in the chart.
struct ChartRow {
    /// The fraction in lowest terms, as people write it ("1/64", "1/2", "1").
    std::string fraction;
    /// Its exact decimal in inches ("0.015625", "0.5", "1").
    std::string decimal;
    /// Its millimetres as the millimetre result writes them ("0.396875", "12.7", "25.4").
    std::string millimetres;
};

/// The chart's row for `sixtyFourths`/64 inch, 1 to 64.
ChartRow SixtyFourthRow(int sixtyFourths);

} // namespace words
