#pragma once

// What a front end shows, speaks and copies for one change of an entry: the engine's result and
// every sentence built from it, so that each front end only lays them out.

#include "conversion/feet_and_inches.h"
#include "conversion/nearest_fraction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// What is said once Enter has copied ("Copié : 1016,508"); empty when nothing is copied.
    std::string copiedSpoken;
    /// The result box's tooltip: how the entry was read where it is not a plain number of
    /// inches ("Lu : 66 1/2 po (5' 6 1/2\")"), or why it gives nothing ("Aucun résultat :
    /// plusieurs longueurs"); empty for none.
    std::string hint;
    /// The result box's accessible description, read when the focus reaches it: the spoken copy
    /// of what its tooltip shows. Empty while the box has none.
    std::string description;
    /// What the empty result box shows in grey where the entry gives no result for a reason
    /// ("Aucun résultat"); empty otherwise.
    std::string placeholder;
    /// What the result's "read value" menu entry copies: the value the entry was read as, in its
    /// own unit ("55 15/16", "2437.5"), which the entry reads back; empty without a reading line.
    std::string readValue;
    /// That menu entry's text ("Copier la valeur lue : 55 15/16"), and what is said once it is
    /// copied.
    std::string readValueMenu;
    std::string readValueSpoken;
};

/// The millimetre entry (Text2) and its inch result (Text4).
struct MmColumn {
    /// The result box's text ("1.3/8", "0.393701"); empty for no result.
    std::string result;
    /// The result box's tooltip, its lines joined by "\n": how the entry was read where it is not
    /// a plain number of millimetres ("Lu : 2 400 mm"), then for a length of a foot or more a
    /// line in feet and inches ("= 7' 6.551181\""), then one line per nearest fraction; or why
    /// the entry gives nothing ("Aucun résultat : plusieurs longueurs"); empty for none.
    std::string hint;
    /// The result box's accessible description, read when the focus reaches it: the hint as
    /// speech is to say it ("environ 25 soixante-quatrièmes de pouce au soixante-quatrième près,
    /// 0,078 millimètre de moins"), its lines joined by "\n"; empty for none.
    std::string description;
    /// The announcement once typing pauses ("17,716535 pouces, environ 17 pouces et 23
    /// trente-deuxièmes, 0,056 millimètre de plus", "1 pouce et 3 huitièmes"), or the reason
    /// an entry gives nothing.
    std::string spoken;
    /// What the empty result box shows in grey where the entry gives no result for a reason
    /// ("Aucun résultat"); empty otherwise.
    std::string placeholder;
    /// What Enter puts in the clipboard: a plain number, a fraction as its exact decimal
    /// ("1.375" for "1.3/8"); empty copies nothing.
    std::string copied;
    /// What is said once Enter has copied ("Copié : 1,375"); empty when nothing is copied.
    std::string copiedSpoken;
    /// What the result's "nearest 1/64" menu entry copies, a mixed number that the inch entry
    /// reads back ("17 23/32"); empty when it is disabled.
    std::string sixtyFourth;
    /// That menu entry's text, with the fraction when there is one.
    std::string sixtyFourthMenu;
    /// What is said once it is copied ("Copié : 17 pouces et 23 trente-deuxièmes"); empty when
    /// it is disabled.
    std::string sixtyFourthSpoken;
    /// What the result's "feet and inches" menu entry copies, the nearest 1/64 in feet and
    /// inches as the inch entry reads it back ("7' 6 35/64\""); empty when it is disabled, below
    /// a foot.
    std::string feetAndInches;
    /// That menu entry's text, with the feet and inches when there are.
    std::string feetAndInchesMenu;
    /// What is said once it is copied ("Copié : 7 pieds 6 pouces et 35 soixante-quatrièmes");
    /// empty when it is disabled.
    std::string feetAndInchesSpoken;
    /// What the result's "read value" menu entry copies: the value the entry was read as, in its
    /// own unit ("55 15/16", "2437.5"), which the entry reads back; empty without a reading line.
    std::string readValue;
    /// That menu entry's text ("Copier la valeur lue : 55 15/16"), and what is said once it is
    /// copied.
    std::string readValueMenu;
    std::string readValueSpoken;
};

/// Everything the inch entry's text gives.
InchColumn ReadInchEntry(std::string_view entry);

/// What a column's spoken texts are made from, kept by its first step for its second: the reading
/// line and the reason as spoken, and whether the entry was an expression.
struct SpokenParts {
    std::string line;
    std::string reason;
    bool expression = false;
    /// The second step is still to come.
    bool pending = false;
};

/// The inch entry's column in two steps from one reading, for a front end that makes what only a
/// screen reader hears when it is heard (the page): Show gives every text but the spoken ones
/// (spoken, copiedSpoken, description, readValueSpoken), which stay empty until Spoken adds them.
/// ReadInchEntry is both steps at once.
class InchEntry {
public:
    const InchColumn& Show(std::string_view entry);
    const InchColumn& Spoken();
    const InchColumn& column() const { return m_column; }
    /// Whether Spoken gives the column something to announce.
    bool speaks() const { return !m_column.result.empty() || !m_parts.reason.empty(); }

private:
    InchColumn m_column;
    SpokenParts m_parts;
};

/// Everything the millimetre entry's text gives.
MmColumn ReadMmEntry(std::string_view entry);

/// The millimetre entry's column in the same two steps: Show gives every text but the spoken
/// ones (spoken, copiedSpoken, description, sixtyFourthSpoken, feetAndInchesSpoken,
/// readValueSpoken), which stay empty until Spoken adds them. ReadMmEntry is both steps at once.
class MmEntry {
public:
    const MmColumn& Show(std::string_view entry);
    const MmColumn& Spoken();
    const MmColumn& column() const { return m_column; }
    /// Whether Spoken gives the column something to announce.
    bool speaks() const { return !m_column.result.empty() || !m_parts.reason.empty(); }

private:
    MmColumn m_column;
    // What the spoken texts are made from, with the nearest fractions and the feet.
    SpokenParts m_parts;
    std::vector<conversion::NearestFraction> m_hint;
    std::optional<conversion::LengthInFeet> m_feet;
};

} // namespace words
