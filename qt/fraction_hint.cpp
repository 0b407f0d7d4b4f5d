/*
 * Turns the engine's list of nearest fractions into French text. The full hint gives each fraction
 * a line of its own, while the menu-sized and spoken forms both go through one search for the
 * fraction that answers 1/64, so they agree on it. The unit words and the gap's sign are worded in
 * shared helpers.
 */
#include "fraction_hint.h"

#include "ascii_text.h"

#include <QStringList>
#include <algorithm>
#include <string>

namespace {

constexpr int Finest = 64;

// "0.078 mm de moins" for a fraction below the length, "0.047 mm de plus" above it.
QString gapWords(const std::string& gap) {
    // A gap without a sign, such as "0", gets neutral wording; the empty test comes first because
    // front() needs a character.
    if (gap.empty() || (gap.front() != '-' && gap.front() != '+')) {
        return QStringLiteral("%1 mm d’écart").arg(fromAscii(gap));
    }
    return QStringLiteral("%1 mm de %2")
        .arg(fromAscii(gap.substr(1)),
             gap.front() == '-' ? QStringLiteral("moins") : QStringLiteral("plus"));
}

// "au 1/64 près", "au 1/32 et 1/64 près", "au 1/16, 1/32 et 1/64 près".
QString precisionWords(const std::vector<int>& precisions) {
    QStringList steps;
    for (const int precision : precisions) {
        steps << QStringLiteral("1/%1").arg(precision);
    }
    // At least one precision is required, since takeLast() needs an element. With 16, 32 and 64,
    // "1/64" is taken off and "1/16, 1/32" is joined before it.
    QString words = steps.takeLast();
    if (!steps.isEmpty()) {
        words = steps.join(QStringLiteral(", ")) + QStringLiteral(" et ") + words;
    }
    return QStringLiteral("au %1 près").arg(words);
}

const conversion::NearestFraction*
sixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const auto found = std::find_if(hint.begin(), hint.end(), [](const auto& line) {
        return std::find(line.precisions.begin(), line.precisions.end(), Finest) !=
               line.precisions.end();
    });
    // The pointer leads into the caller's vector and holds only while that vector lives unchanged.
    return found == hint.end() ? nullptr : &*found;
}

} // namespace

QString FractionHintText(const std::vector<conversion::NearestFraction>& hint) {
    QStringList lines;
    for (const conversion::NearestFraction& line : hint) {
        lines << QStringLiteral("≈ %1 po %2, %3")
                     .arg(fromAscii(line.fraction), precisionWords(line.precisions),
                          gapWords(line.gap));
    }
    return lines.join(QLatin1Char('\n'));
}

QString NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = sixtyFourth(hint);
    return line == nullptr ? QString() : fromAscii(line->fraction);
}

QString SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint) {
    const conversion::NearestFraction* line = sixtyFourth(hint);
    if (line == nullptr) {
        return {};
    }
    return QStringLiteral(", ≈ %1 po, %2").arg(fromAscii(line->fraction), gapWords(line->gap));
}
