#include "conversion/conversion.h"
#include "words/column.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Every length that the millimetre column writes as a fraction or copies, typed into the inch
// column, reads back as the length it states: the result box, the copy, the hint's lines, the
// menu's copies and the feet and inches that the announcement ends with. The stated length is
// read here by a reader of those few forms alone, and its millimetres worked out exactly.

namespace {

// An exact length in inches, num / den with den > 0.
struct Inches {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

Inches Sum(Inches a, Inches b) {
    const std::int64_t den = std::lcm(a.den, b.den);
    return {a.num * (den / a.den) + b.num * (den / b.den), den};
}

std::optional<std::int64_t> Digits(std::string_view text) {
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// An unsigned number as the converter writes one: "17 23/32", "17.23/32", ".1/2", "3/8", "12",
// "1 016.5".
std::optional<Inches> Number(std::string_view text) {
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const auto split = text.find_last_of(" .", slash);
        const std::string_view whole =
            split == std::string_view::npos ? std::string_view{} : text.substr(0, split);
        const std::size_t from = split == std::string_view::npos ? 0 : split + 1;
        const auto w = whole.empty() ? std::optional<std::int64_t>{0} : Digits(whole);
        const auto n = Digits(text.substr(from, slash - from));
        const auto d = Digits(text.substr(slash + 1));
        if (!w || !n || !d || *d == 0) {
            return std::nullopt;
        }
        return Sum({*w, 1}, {*n, *d});
    }
    std::string digits;
    std::int64_t den = 1;
    bool point = false;
    for (const char c : text) {
        if (c == ' ') {
            continue; // a group blank
        }
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        digits += c;
        den *= point ? 10 : 1;
    }
    const auto num = Digits(digits);
    if (!num) {
        return std::nullopt;
    }
    return Inches{*num, den};
}

// Feet and inches as drawings write them: "7' 6 35/64\"", "7' 6.551181\"", "8' 0\"".
std::optional<Inches> DrawingFeet(std::string_view text) {
    const auto mark = text.find('\'');
    if (mark == std::string_view::npos || !text.ends_with('"') || text.size() < mark + 3 ||
        text[mark + 1] != ' ') {
        return std::nullopt;
    }
    const auto feet = Digits(text.substr(0, mark));
    const auto inches = Number(text.substr(mark + 2, text.size() - mark - 3));
    if (!feet || !inches) {
        return std::nullopt;
    }
    return Sum({*feet * 12, 1}, *inches);
}

// Feet and inches as the announcement says them: "7 pieds 6 pouces 35/64", "1 pied",
// "7 pieds 1/2 pouce", "1 pied 1 pouce 1/2".
std::optional<Inches> SpokenFeet(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at <= text.size();) {
        const auto blank = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, blank - at));
        at = blank + 1;
    }
    Inches total;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto value = Number(words[i]);
        if (!value) {
            return std::nullopt;
        }
        const std::string_view unit = i + 1 < words.size() ? words[i + 1] : "";
        if (unit.starts_with("pied")) {
            total = Sum(total, {value->num * 12, value->den});
            ++i;
        } else if (unit.starts_with("pouce")) {
            total = Sum(total, *value);
            ++i;
        } else if (i + 1 == words.size() && words[i].find('/') != std::string_view::npos) {
            total = Sum(total, *value); // the fraction of the inches, after their word
        } else {
            return std::nullopt;
        }
    }
    return total;
}

// A stated length in any of the forms above, with its sign ("-" or "moins "); the no-break
// spaces of French typography are blanks.
std::optional<Inches> Stated(std::string_view stated) {
    std::string blanks{stated};
    for (std::size_t at = blanks.find("\u00A0"); at != std::string::npos;
         at = blanks.find("\u00A0", at)) {
        blanks.replace(at, 2, " ");
    }
    std::string_view text = blanks;
    bool negative = false;
    for (const std::string_view sign : {"-", "moins "}) {
        if (text.starts_with(sign)) {
            negative = true;
            text.remove_prefix(sign.size());
        }
    }
    std::optional<Inches> length;
    if (text.find('\'') != std::string_view::npos) {
        length = DrawingFeet(text);
    } else if (text.find("pied") != std::string_view::npos ||
               text.find("pouce") != std::string_view::npos) {
        length = SpokenFeet(text);
    } else {
        length = Number(text);
    }
    if (length && negative) {
        length->num = -length->num;
    }
    return length;
}

// The millimetre result box's text of an exact length in inches below 10^9 mm: rounded once,
// half away from zero, to six decimals, trailing zeros dropped, a blank before the last three
// integer digits.
std::string MillimetreText(Inches length) {
    const bool negative = length.num < 0;
    const std::int64_t num = negative ? -length.num : length.num;
    constexpr std::int64_t MicrometresPerInch = 25'400'000; // in millionths of a millimetre
    const std::int64_t rest = num % length.den * MicrometresPerInch;
    std::int64_t millionths = num / length.den * MicrometresPerInch + rest / length.den;
    if (2 * (rest % length.den) >= length.den) {
        ++millionths;
    }
    std::string integer = std::to_string(millionths / 1'000'000);
    std::string decimals = std::to_string(1'000'000 + millionths % 1'000'000).substr(1);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (integer.size() > 3) {
        integer.insert(integer.size() - 3, " ");
    }
    std::string text = negative && millionths != 0 ? "-" : "";
    return text + integer + (decimals.empty() ? "" : "." + decimals);
}

struct Stating {
    std::string_view where;
    std::string text;
};

// Every length that one millimetre entry's column states.
std::vector<Stating> Statings(const words::MmColumn& column) {
    std::vector<Stating> stated{{"result", column.result},
                                {"copied", column.copied},
                                {"sixtyFourth", column.sixtyFourth},
                                {"feetAndInches", column.feetAndInches}};
    // What is spoken is written for a French voice ("17 pouces et 23 trente-deuxièmes"), not to
    // be typed: the feet and inches in the words people type are rows of the reading table.
    const std::string_view hint = column.hint;
    for (std::size_t at = 0; at < hint.size();) {
        const auto end = std::min(hint.find('\n', at), hint.size());
        std::string_view line = hint.substr(at, end - at);
        at = end + 1;
        if (line.starts_with("= ")) {
            stated.push_back({"hint", std::string{line.substr(2)}});
        } else if (line.starts_with("\u2248 ")) {
            line.remove_prefix(std::string_view{"\u2248 "}.size());
            // The unit follows a blank or, in French typography, a no-break space.
            const auto unit = std::min(line.find(" po"), line.find("\u00A0po"));
            stated.push_back({"hint", std::string{line.substr(0, unit)}});
            const auto open = line.find('(');
            if (open != std::string_view::npos) {
                const auto close = line.find(')', open);
                stated.push_back({"hint", std::string{line.substr(open + 1, close - open - 1)}});
            }
        }
    }
    std::erase_if(stated, [](const Stating& s) { return s.text.empty(); });
    return stated;
}

// Millimetre entries: every 64th of an inch up to ten feet either way, written to the
// micrometre, then decimals of up to four places from a fixed seed.
std::vector<std::string> Entries() {
    std::vector<std::string> entries;
    for (int k = -64 * 120; k <= 64 * 120; ++k) {
        // k/64 inch is k * 0.396875 mm exactly.
        const std::int64_t millionths = static_cast<std::int64_t>(k) * 396'875;
        const std::int64_t magnitude = millionths < 0 ? -millionths : millionths;
        entries.push_back((millionths < 0 ? "-" : "") + std::to_string(magnitude / 1'000'000) +
                          "." + std::to_string(1'000'000 + magnitude % 1'000'000).substr(1));
    }
    std::uint64_t state = 28;
    const auto next = [&state](std::uint64_t bound) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % bound;
    };
    for (int i = 0; i < 5000; ++i) {
        std::string entry = next(4) == 0 ? "-" : "";
        entry += std::to_string(next(next(2) == 0 ? 1000 : 100'000));
        const std::uint64_t places = next(5);
        if (places > 0) {
            entry += '.';
            for (std::uint64_t p = 0; p < places; ++p) {
                entry += static_cast<char>('0' + next(10));
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

TEST(read_back_test, every_stated_length_reads_back_in_the_inch_column) {
    std::vector<std::string> wrong;
    std::size_t count = 0;
    for (const std::string& entry : Entries()) {
        for (const Stating& s : Statings(words::ReadMmEntry(entry))) {
            ++count;
            const auto length = Stated(s.text);
            ASSERT_TRUE(length.has_value()) << entry << ": " << s.where << " \"" << s.text << '"';
            const auto back = conversion::InchToMm(s.text);
            const auto* shown = std::get_if<std::string>(&back);
            const std::string expected = MillimetreText(*length);
            if (shown == nullptr || *shown != expected) {
                wrong.push_back(entry + ": " + std::string{s.where} + " \"" + s.text + "\" reads " +
                                (shown == nullptr ? "an error" : *shown) + ", states " + expected);
            }
        }
    }
    for (std::size_t i = 0; i < wrong.size() && i < 20; ++i) {
        ADD_FAILURE() << wrong[i];
    }
    EXPECT_EQ(0u, wrong.size()) << "of " << count << " stated lengths read back otherwise";
}

} // namespace
