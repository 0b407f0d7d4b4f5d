#include "hint.h"

#include "feet.h"
#include "fraction.h"
#include "speech.h"
#include "texts.h"

#include <algorithm>
#include <string_view>

namespace words {
namespace {

constexpr int Finest = 64;

// "0.078 mm de moins" for a fraction below the length, "0.047 mm de plus" above it, and
// "0.000 mm d’écart" for a gap that rounds to nothing; appended to `text`, as the hint is
// written on every keystroke. Spoken, the gap is a length in words: "0,078 millimètre de moins".
void AppendGapWords(std::string& text, std::string_view gap, bool spoken) {
    const bool signed_ = !gap.empty() && (gap.front() == '-' || gap.front() == '+');
    const std::string_view size = signed_ ? gap.substr(1) : gap;
    if (spoken) {
        text.append(SpokenLength(size, SpokenUnit::Millimetre));
    } else {
        text.append(size).append(NoBreakSpace).append("mm");
    }
    text.append(!signed_ ? " d’écart" : gap.front() == '-' ? " de moins" : " de plus");
}

// "au 1/64 près", "au 1/32 et 1/64 près", "au 1/16, 1/32 et 1/64 près"; spoken, "au
// soixante-quatrième près", "au trente-deuxième et au soixante-quatrième près".
void AppendPrecisionWords(std::string& text, const std::vector<int>& precisions, bool spoken) {
    if (!spoken) {
        text += "au ";
    }
    for (std::size_t i = 0; i < precisions.size(); ++i) {
        if (i > 0) {
            text += i + 1 == precisions.size() ? " et " : ", ";
        }
        if (spoken) {
            text.append(SpokenPrecision(precisions[i]));
        } else {
            text.append("1/").append(std::to_string(precisions[i]));
        }
    }
    text += " près";
}

// A fraction of the hint in inches: "17 23/32 po", the mixed number and its unit kept together;
// spoken, "17 pouces et 23 trente-deuxièmes".
std::string InchesWords(std::string_view fraction, bool spoken) {
    if (spoken) {
        return SpokenLength(fraction, SpokenUnit::Inch);
    }
    return WrittenFraction(fraction, NoBreakSpace).append(NoBreakSpace).append("po");
}

const conversion::NearestFraction*
SixtyFourthLine(const std::vector<conversion::NearestFraction>& hint) {
    const auto found = std::ranges::find_if(hint, [](const auto& line) {
        return std::ranges::find(line.precisions, Finest) != line.precisions.end();
    });
    return found == hint.end() ? nullptr : &*found;
}

std::string Hint(const std::vector<conversion::NearestFraction>& hint,
                 const std::optional<conversion::LengthInFeet>& feet, bool spoken) {
    // Room for every line at once: a hint is written on most keys, and growing it line by line
    // would copy it each time.
    constexpr std::size_t LineRoom = 160;
    std::string text;
    text.reserve(LineRoom * (hint.size() + 1));
    if (feet) {
        text.append(spoken ? "soit " + SpokenFeet(feet->shown)
                           : "= " + FeetText(feet->shown, NoBreakSpace));
    }
    for (const conversion::NearestFraction& line : hint) {
        if (!text.empty()) {
            text += '\n';
        }
        text.append(spoken ? Approximately : "≈")
            .append(" ")
            .append(InchesWords(line.fraction, spoken));
        if (feet && spoken) {
            text.append(", soit ").append(SpokenFeet(line.feet)).append(",");
        } else if (feet) {
            text.append(" (").append(FeetText(line.feet, NoBreakSpace)).append(")");
        }
        text += ' ';
        AppendPrecisionWords(text, line.precisions, spoken);
        text += ", ";
        AppendGapWords(text, line.gap, spoken);
    }
    return text;
}

} // namespace

std::string HintText(const std::vector<conversion::NearestFraction>& hint,
                     const std::optional<conversion::LengthInFeet>& feet) {
    return Hint(hint, feet, false);
}

std::string SpokenHint(const std::vector<conversion::NearestFraction>& hint,
                       const std::optional<conversion::LengthInFeet>& feet) {
    return Hint(hint, feet, true);
}

std::string NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint,
                               std::string_view blank) {
    const conversion::NearestFraction* line = SixtyFourthLine(hint);
    return line == nullptr ? std::string{} : WrittenFraction(line->fraction, blank);
}

std::string SpokenNearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = SixtyFourthLine(hint);
    return line == nullptr ? std::string{} : SpokenLength(line->fraction, SpokenUnit::Inch);
}

std::string SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = SixtyFourthLine(hint);
    if (line == nullptr) {
        return {};
    }
    std::string text = ", ";
    text.append(Approximately).append(" ");
    text.append(SpokenLength(line->fraction, SpokenUnit::Inch)).append(", ");
    AppendGapWords(text, line->gap, true);
    return text;
}

std::string SpokenFeetAndInches(const std::optional<conversion::LengthInFeet>& feet) {
    return feet ? ", soit " + SpokenFeet(feet->sixtyFourth) : std::string{};
}

} // namespace words
