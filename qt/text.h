#pragma once

// The words and the engine speak UTF-8; Qt speaks QString. Converted here, at the edge only.

#include <QString>
#include <string_view>

/// `text`, UTF-8, as a QString.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
