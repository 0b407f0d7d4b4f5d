/*
 * Turns a fraction of the result box's form into the mixed number people write or into an exact
 * decimal. Both go through Split, which checks the form and cuts the text, and both hand back
 * unchanged whatever it refuses, so plain decimals, whole numbers and empty text can be passed in
 * too.
 */
#include "fraction.h"

#include <charconv>
#include <cstdint>

namespace words {
namespace {

// A fraction of the result box's form, cut into its parts: "-17.23/32" is negative, whole
// "17", numerator "23", denominator "32".
struct Parts {
    bool negative = false;
    std::string_view whole;
    std::string_view numerator;
    std::string_view denominator;
};

bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The parts are views into the caller's text, so they last only as long as it does. On false they
// may be partly filled and must not be used.
bool Split(std::string_view fraction, Parts& parts) {
    parts.negative = fraction.starts_with('-');
    if (parts.negative) {
        fraction.remove_prefix(1);
    }
    const auto slash = fraction.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const auto point = fraction.find('.');
    // Without a point the numerator starts at 0 and the whole part stays empty, as in "3/8"; in
    // "1.3/8" it starts at 2.
    const auto start = point == std::string_view::npos ? 0 : point + 1;
    if (point != std::string_view::npos && point > slash) {
        return false;
    }
    parts.whole = fraction.substr(0, point == std::string_view::npos ? 0 : point);
    parts.numerator = fraction.substr(start, slash - start);
    parts.denominator = fraction.substr(slash + 1);
    return (parts.whole.empty() || Digits(parts.whole)) && Digits(parts.numerator) &&
           Digits(parts.denominator);
}

} // namespace

std::string WrittenFraction(std::string_view fraction, std::string_view blank) {
    Parts parts;
    if (!Split(fraction, parts)) {
        return std::string{fraction};
    }
    std::string written = parts.negative ? "-" : "";
    if (!parts.whole.empty()) {
        written.append(parts.whole).append(blank);
    }
    return written.append(parts.numerator).append("/").append(parts.denominator);
}

std::string FractionDecimal(std::string_view fraction) {
    constexpr std::uint64_t Millionths = 1'000'000;
    Parts parts;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 0;
    // At most six digits each keeps the numbers below a million, so the parsing cannot fail and
    // the product below fits in 64 bits.
    if (!Split(fraction, parts) || parts.numerator.size() > 6 || parts.denominator.size() > 6) {
        return std::string{fraction};
    }
    std::from_chars(parts.numerator.data(), parts.numerator.data() + parts.numerator.size(),
                    numerator);
    std::from_chars(parts.denominator.data(), parts.denominator.data() + parts.denominator.size(),
                    denominator);
    // The box writes a proper fraction of at most 64ths; any other is no fraction of its.
    if (denominator == 0 || Millionths % denominator != 0 || numerator >= denominator) {
        return std::string{fraction};
    }
    // Adding a million keeps the leading zeros: 1/64 gives 15625 + 1000000 = 1015625, then
    // "015625" once the 1 is dropped.
    std::string decimals = std::to_string(numerator * (Millionths / denominator) + Millionths);
    decimals.erase(0, 1); // the six digits after the point, leading zeros kept
    // For a zero numerator nothing but zeros is found, npos + 1 wraps to 0 and the text is
    // emptied, so no point is written.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    std::string decimal = parts.negative ? "-" : "";
    decimal.append(parts.whole.empty() ? std::string_view{"0"} : parts.whole);
    if (!decimals.empty()) {
        decimal.append(".").append(decimals);
    }
    return decimal;
}

} // namespace words
