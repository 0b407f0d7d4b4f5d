#include "number_to_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace conversion {

ShortText NumberToText(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0.0) {
        return ShortText{" 0"};
    }
    // "%.15g" rounding, exponent rule and trailing-zero removal, without the locale.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                   std::chars_format::general, 15)
                         .ptr;
    std::string_view text{digits.data(), static_cast<std::size_t>(end - digits.data())};

    ShortText result{value < 0 ? "-" : " "};
    if (text.starts_with("0.")) {
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        return result.append(text);
    }
    return result.append(text.substr(0, e)).append("E").append(text.substr(e + 1));
}

ShortText WholeToText(double value) {
    const ShortText text = NumberToText(value);
    std::string_view digits = text.view();
    if (digits.starts_with(' ')) {
        digits.remove_prefix(1);
    }
    return ShortText{digits};
}

} // namespace conversion
