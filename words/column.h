#pragma once

// What a front end shows, speaks and copies for one change of an entry: the engine's result and
// every sentence built from it, so that each front end only lays them out.

#include <string>
#include <string_view>

namespace words {

/// The inch entry (Text1) and its millimetre result (Text3).
struct InchColumn {
    /// The entry is rejected: the front end shows the error box and keeps the result it showed.
    /// Every text below is then empty.
    bool rejected = false;
    /// The result box's text ("34.925", "1 016.508"); empty for no result.
    std::string result;
    /// The announcement once typing pauses ("34.925 mm"); empty for none.
    std::string spoken;
    /// What Enter puts in the clipboard ("1016.508"); empty copies nothing.
    std::string copied;
};

/// The millimetre entry (Text2) and its inch result (Text4).
struct MmColumn {
    /// The result box's text ("1.3/8", "0.393701"); empty for no result.
    std::string result;
    /// The nearest-fraction hint, the result box's tooltip and description: one line per
    /// fraction, joined by "\n"; empty for none.
    std::string hint;
    /// The announcement once typing pauses ("0.393701 po, ≈ 25/64 po, 0.078 mm de moins").
    std::string spoken;
    /// What Enter puts in the clipboard; empty copies nothing.
    std::string copied;
    /// What the result's "nearest 1/64" menu entry copies ("25/64"); empty when it is disabled.
    std::string sixtyFourth;
    /// That menu entry's text, with the fraction when there is one.
    std::string sixtyFourthMenu;
};

/// Everything the inch entry's text gives.
InchColumn ReadInchEntry(std::string_view entry);

/// Everything the millimetre entry's text gives.
MmColumn ReadMmEntry(std::string_view entry);

} // namespace words
