#include "hint.h"

#include "feet.h"
#include "fraction.h"

#include <algorithm>
#include <string_view>

namespace words {
namespace {

constexpr int Finest = 64;

// "0.078 mm de moins" for a fraction below the length, "0.047 mm de plus" above it, and
// "0.000 mm d’écart" for a gap that rounds to nothing; appended to `text`, as the hint is
// written on every keystroke.
void AppendGapWords(std::string& text, std::string_view gap) {
    if (gap.empty() || (gap.front() != '-' && gap.front() != '+')) {
        text.append(gap).append(" mm d’écart");
        return;
    }
    text.append(gap.substr(1)).append(gap.front() == '-' ? " mm de moins" : " mm de plus");
}

// "au 1/64 près", "au 1/32 et 1/64 près", "au 1/16, 1/32 et 1/64 près".
void AppendPrecisionWords(std::string& text, const std::vector<int>& precisions) {
    text += "au ";
    for (std::size_t i = 0; i < precisions.size(); ++i) {
        if (i > 0) {
            text += i + 1 == precisions.size() ? " et " : ", ";
        }
        text.append("1/").append(std::to_string(precisions[i]));
    }
    text += " près";
}

const conversion::NearestFraction*
SixtyFourthLine(const std::vector<conversion::NearestFraction>& hint) {
    const auto found = std::ranges::find_if(hint, [](const auto& line) {
        return std::ranges::find(line.precisions, Finest) != line.precisions.end();
    });
    return found == hint.end() ? nullptr : &*found;
}

} // namespace

std::string HintText(const std::vector<conversion::NearestFraction>& hint,
                     const std::optional<conversion::LengthInFeet>& feet) {
    std::string text;
    if (feet) {
        text.append("= ").append(FeetText(feet->shown));
    }
    for (const conversion::NearestFraction& line : hint) {
        if (!text.empty()) {
            text += '\n';
        }
        text.append("≈ ").append(WrittenFraction(line.fraction)).append(" po ");
        if (feet) {
            text.append("(").append(FeetText(line.feet)).append(") ");
        }
        AppendPrecisionWords(text, line.precisions);
        text += ", ";
        AppendGapWords(text, line.gap);
    }
    return text;
}

std::string NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = SixtyFourthLine(hint);
    return line == nullptr ? std::string{} : WrittenFraction(line->fraction);
}

std::string SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = SixtyFourthLine(hint);
    if (line == nullptr) {
        return {};
    }
    std::string text = ", ≈ ";
    text.append(WrittenFraction(line->fraction)).append(" po, ");
    AppendGapWords(text, line->gap);
    return text;
}

std::string SpokenFeetAndInches(const std::optional<conversion::LengthInFeet>& feet) {
    return feet ? ", soit " + SpokenFeet(feet->sixtyFourth) : std::string{};
}

} // namespace words
