// Converts one entry a line from standard input, "i" or "m" and a tab before it for the inch or
// the millimetre entry, and writes each result on a line of its own ("!" for a rejection), for
// exact_results_test.py to compare with rational arithmetic.

#include "conversion/conversion.h"

#include <iostream>
#include <string>
#include <variant>

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string entry = line.size() > 2 ? line.substr(2) : std::string{};
        if (line.starts_with('i')) {
            const auto result = conversion::InchToMm(entry);
            const auto* text = std::get_if<std::string>(&result);
            std::cout << (text != nullptr ? *text : "!") << '\n';
        } else {
            std::cout << conversion::MmToInch(entry) << '\n';
        }
    }
    return 0;
}
