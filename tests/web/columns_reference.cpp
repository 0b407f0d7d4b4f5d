// Reads entries separated by NUL bytes on standard input and writes, for each, the texts of both
// of its columns as the page's module gives them (web/binding.cpp), each ended by a NUL byte:
// rejected ("1" or empty), result, spoken, copied, copiedSpoken, hint, description, readValue,
// readValueMenu, readValueSpoken of the inch column, then result, hint, spoken, copied,
// copiedSpoken, sixtyFourth, sixtyFourthMenu, feetAndInches, feetAndInchesMenu, description,
// sixtyFourthSpoken, feetAndInchesSpoken, readValue, readValueMenu, readValueSpoken of the
// millimetre column.

#include "words/column.h"

#include <iostream>
#include <iterator>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::string entry;
    std::string out;
    const auto put = [&out](const std::string& text) { out.append(text).push_back('\0'); };
    while (std::getline(std::cin, entry, '\0')) {
        const words::InchColumn inch = words::ReadInchEntry(entry);
        put(inch.rejected ? "1" : "");
        put(inch.result);
        put(inch.spoken);
        put(inch.copied);
        put(inch.copiedSpoken);
        put(inch.hint);
        put(inch.description);
        put(inch.readValue);
        put(inch.readValueMenu);
        put(inch.readValueSpoken);
        const words::MmColumn mm = words::ReadMmEntry(entry);
        put(mm.result);
        put(mm.hint);
        put(mm.spoken);
        put(mm.copied);
        put(mm.copiedSpoken);
        put(mm.sixtyFourth);
        put(mm.sixtyFourthMenu);
        put(mm.feetAndInches);
        put(mm.feetAndInchesMenu);
        put(mm.description);
        put(mm.sixtyFourthSpoken);
        put(mm.feetAndInchesSpoken);
        put(mm.readValue);
        put(mm.readValueMenu);
        put(mm.readValueSpoken);
    }
    std::cout << out;
    return 0;
}
