#pragma once

// The rows of the one table that bench/run prints: a measure, our value, the floor it is held
// against, their ratio, the target and whether it is met. Every bench program writes its rows on
// standard output, one a line, as tab-separated fields after the word "row":
//
//   row <TAB> measure <TAB> ours <TAB> floor <TAB> ratio <TAB> target <TAB> yes|no|-
//
// ("-" for a row shown with no target), sends everything else it prints elsewhere (Google
// Benchmark's report goes to standard error) and exits 0 once it has measured, met or not.
// bench/run keeps those lines from every program it runs and joins them into one Markdown table,
// so a bench program in another language, a shell script say, only prints the same lines. Fields
// are plain ASCII without tabs or "|"; an empty field is left empty.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// A number as the table shows it: three significant digits or more, no exponent.
inline std::string Format(double value, const char* format = nullptr) {
    if (format == nullptr) {
        const double magnitude = value < 0 ? -value : value;
        format = magnitude >= 100  ? "%.0f"
                 : magnitude >= 10 ? "%.1f"
                 : magnitude >= 1  ? "%.2f"
                                   : "%.3f";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class Table {
public:
    /// A measure against its floor, met when ours / floor is at most `target`.
    void Ratio(const std::string& measure, double ours, double floor, double target) {
        Ratio(measure, Format(ours), floor, floor > 0 ? ours / floor : 0.0, target, ours > 0);
    }

    /// The same with the ratio measured apart (the median of paired ratios, say), and our value
    /// as text, for a measure that has more than one.
    void Ratio(const std::string& measure, const std::string& ours, double floor, double ratio,
               double target, bool measured = true) {
        if (!measured || floor <= 0 || ratio <= 0) {
            Row(measure, "not run", "", "", "<= " + Format(target, "%.2f"), false);
            return;
        }
        Row(measure, ours, Format(floor), Format(ratio, "%.2f"), "<= " + Format(target, "%.2f"),
            ratio <= target);
    }

    /// A value with no floor, met when at most `most`.
    void AtMost(const std::string& measure, double value, double most) {
        Row(measure, Format(value, value == 0 ? "%.0f" : nullptr), "", "",
            "<= " + Format(most, most == 0 ? "%.0f" : nullptr), value >= 0 && value <= most);
    }

    /// A value shown for what it tells, with no target to meet.
    void Shown(const std::string& measure, const std::string& value) {
        m_rows.push_back(Line(measure, value, "", "", "none", "-"));
    }

    /// Any row, its fields as they are.
    void Row(const std::string& measure, const std::string& ours, const std::string& floor,
             const std::string& ratio, const std::string& target, bool met) {
        m_rows.push_back(Line(measure, ours, floor, ratio, target, met ? "yes" : "no"));
    }

    /// Writes the rows on standard output, in the line format above.
    void Print() const {
        for (const std::string& row : m_rows) {
            std::printf("%s\n", row.c_str());
        }
        std::fflush(stdout);
    }

private:
    static std::string Line(const std::string& measure, const std::string& ours,
                            const std::string& floor, const std::string& ratio,
                            const std::string& target, const std::string& met) {
        return "row\t" + measure + "\t" + ours + "\t" + floor + "\t" + ratio + "\t" + target +
               "\t" + met;
    }

    std::vector<std::string> m_rows;
};

} // namespace bench
