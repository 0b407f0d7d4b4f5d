#include "column.h"

#include "conversion/conversion.h"
#include "conversion/feet_and_inches.h"
#include "conversion/nearest_fraction.h"
#include "feet.h"
#include "fraction.h"
#include "hint.h"
#include "reading_line.h"
#include "reading_texts.h"
#include "speech.h"
#include "texts.h"

#include <algorithm>
#include <initializer_list>

namespace words {
namespace {

// A result as spreadsheets and drawing programs read a number: without the blanks between digit
// groups, a fraction as its exact decimal.
std::string PlainNumber(std::string_view result) {
    std::string plain{result};
    std::erase(plain, ' ');
    return FractionDecimal(plain);
}

// A result as a screen reader speaks it, a length in words ("34,925 millimètres", "1 pouce et
// 3 huitièmes"); empty for an empty result.
std::string SpokenResult(std::string_view result, SpokenUnit unit) {
    return result.empty() ? std::string{} : SpokenLength(result, unit);
}

// What is said once `copied` is copied, spoken as `spoken`.
std::string CopiedSpoken(std::string_view copied, std::string_view spoken) {
    return copied.empty() ? std::string{} : std::string{Copied}.append(spoken);
}

// A menu entry that copies `copied`, with it after the entry's words when there is one.
std::string MenuEntry(std::string_view words, std::string_view copied) {
    std::string entry{words};
    if (!copied.empty()) {
        entry.append(LabelEnd).append(copied);
    }
    return entry;
}

// Lines of a hint, the empty ones left out.
std::string Lines(std::initializer_list<std::string_view> lines) {
    std::size_t size = 0;
    for (const std::string_view line : lines) {
        size += line.size() + 1;
    }
    std::string joined;
    joined.reserve(size);
    for (const std::string_view line : lines) {
        if (!line.empty()) {
            joined.append(joined.empty() ? "" : "\n").append(line);
        }
    }
    return joined;
}

// The read value's copy and its menu entry, with no-break blanks in what the menu shows.
template <typename Column> void OfferReadValue(Column& column, std::string value) {
    std::string shown = value;
    for (std::size_t blank = shown.find(' '); blank != std::string::npos;
         blank = shown.find(' ', blank)) {
        shown.replace(blank, 1, NoBreakSpace);
    }
    column.readValueMenu = MenuEntry(CopyReadValue, shown);
    column.readValue = std::move(value);
}

// What both columns speak alike, from their spoken parts: the announcement, the result in words
// (`resultSpoken`) or why there is none, for an expression its value first ("55 pouces et 15
// seizièmes, soit 1420,8125 millimètres") as the value is what was computed; and what is said
// once the result or the read value, in `readUnit`, is copied.
template <typename Column>
void SpeakAlike(Column& column, const SpokenParts& parts, std::string resultSpoken,
                SpokenUnit readUnit) {
    const std::string readValue = SpokenResult(column.readValue, readUnit);
    if (resultSpoken.empty()) {
        column.spoken = parts.reason;
    } else if (parts.expression && !readValue.empty()) {
        column.spoken = readValue + std::string{ThatIs} + resultSpoken;
    } else {
        column.spoken = std::move(resultSpoken);
    }
    column.readValueSpoken = CopiedSpoken(column.readValue, readValue);
    column.copiedSpoken = CopiedSpoken(column.copied, SpokenNumber(column.copied));
}

} // namespace

const InchColumn& InchEntry::Show(std::string_view entry) {
    conversion::ReadingBuffers buffers;
    const auto reading = conversion::ReadEntry(entry, conversion::Column::Inches, buffers);
    m_column = InchColumn{};
    m_parts = SpokenParts{};
    InchColumn& column = m_column;
    if (reading.failure == conversion::Failure::Rejected) {
        column.rejected = true;
        return column;
    }
    column.result = conversion::MillimetresText(reading);
    // The result's hint is how the entry was read, or why it gives nothing.
    Sentence line = ReadingLine(reading, conversion::Column::Inches);
    Sentence reason = Reason(reading, !column.result.empty());
    column.hint = line.written + reason.written;
    column.placeholder = reason.written.empty() ? std::string{} : std::string{NoResult};
    OfferReadValue(column, ReadValue(reading, conversion::Column::Inches));
    column.copied = PlainNumber(column.result);
    m_parts = {std::move(line.spoken), std::move(reason.spoken), reading.expression, true};
    return column;
}

const InchColumn& InchEntry::Spoken() {
    if (!m_parts.pending) {
        return m_column;
    }
    m_parts.pending = false;
    InchColumn& column = m_column;
    column.description = m_parts.line + m_parts.reason;
    SpeakAlike(column, m_parts, SpokenResult(column.result, SpokenUnit::Millimetre),
               SpokenUnit::Inch);
    return column;
}

InchColumn ReadInchEntry(std::string_view entry) {
    InchEntry column;
    column.Show(entry);
    return column.Spoken();
}

const MmColumn& MmEntry::Show(std::string_view entry) {
    conversion::ReadingBuffers buffers;
    const auto reading = conversion::ReadEntry(entry, conversion::Column::Millimetres, buffers);
    m_column = MmColumn{};
    MmColumn& column = m_column;
    column.result = conversion::InchesText(reading);
    m_hint = conversion::NearestFractions(reading, column.result);
    m_feet = conversion::FeetAndInchesOf(reading, column.result);
    // How the entry was read comes first, before the feet and the nearest fractions; an entry
    // that gives nothing says why.
    Sentence line = ReadingLine(reading, conversion::Column::Millimetres);
    Sentence reason = Reason(reading, !column.result.empty());
    column.hint = Lines({line.written, HintText(m_hint, m_feet), reason.written});
    column.placeholder = reason.written.empty() ? std::string{} : std::string{NoResult};
    OfferReadValue(column, ReadValue(reading, conversion::Column::Millimetres));
    column.copied = PlainNumber(column.result);
    column.sixtyFourth = NearestSixtyFourth(m_hint);
    column.sixtyFourthMenu = MenuEntry(CopySixtyFourth, NearestSixtyFourth(m_hint, NoBreakSpace));
    if (m_feet) {
        column.feetAndInches = FeetText(m_feet->sixtyFourth);
        column.feetAndInchesMenu =
            MenuEntry(CopyFeetAndInches, FeetText(m_feet->sixtyFourth, NoBreakSpace));
    } else {
        column.feetAndInchesMenu = MenuEntry(CopyFeetAndInches, {});
    }
    m_parts = {std::move(line.spoken), std::move(reason.spoken), reading.expression, true};
    return column;
}

const MmColumn& MmEntry::Spoken() {
    if (!m_parts.pending) {
        return m_column;
    }
    m_parts.pending = false;
    MmColumn& column = m_column;
    std::string result = SpokenResult(column.result, SpokenUnit::Inch);
    if (!result.empty()) {
        result += SpokenSixtyFourth(m_hint) + SpokenFeetAndInches(m_feet);
    }
    SpeakAlike(column, m_parts, std::move(result), SpokenUnit::Millimetre);
    column.description = Lines({m_parts.line, SpokenHint(m_hint, m_feet), m_parts.reason});
    column.sixtyFourthSpoken = CopiedSpoken(column.sixtyFourth, SpokenNearestSixtyFourth(m_hint));
    if (m_feet) {
        column.feetAndInchesSpoken =
            CopiedSpoken(column.feetAndInches, SpokenFeet(m_feet->sixtyFourth));
    }
    return column;
}

MmColumn ReadMmEntry(std::string_view entry) {
    MmEntry column;
    column.Show(entry);
    return column.Spoken();
}

} // namespace words
