// Writes the spoken texts that spoken_phonemes_test.py asks for, one a line of standard input:
// a field name and a tab before the entry ("mm.spoken\t450"), or "sentence", a label, a tab and
// what it names. Each text is followed by a NUL, since a description holds several lines.

#include "words/column.h"
#include "words/speech.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Spoken(std::string_view field, std::string_view entry) {
    if (field == "sentence") {
        const auto tab = entry.find('\t');
        return words::LabelledSentence(entry.substr(0, tab), entry.substr(tab + 1));
    }
    if (field.starts_with("inch.")) {
        const words::InchColumn column = words::ReadInchEntry(entry);
        return field == "inch.spoken" ? column.spoken : column.copiedSpoken;
    }
    const words::MmColumn column = words::ReadMmEntry(entry);
    if (field == "mm.spoken") {
        return column.spoken;
    }
    if (field == "mm.description") {
        return column.description;
    }
    if (field == "mm.sixtyFourthSpoken") {
        return column.sixtyFourthSpoken;
    }
    if (field == "mm.feetAndInchesSpoken") {
        return column.feetAndInchesSpoken;
    }
    return column.copiedSpoken;
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto tab = line.find('\t');
        const std::string_view text{line};
        std::cout << Spoken(text.substr(0, tab), text.substr(tab + 1)) << '\0';
    }
    return 0;
}
