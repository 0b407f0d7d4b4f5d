#pragma once

// The engine's results and hints are ASCII, which Latin-1 holds byte for byte.

#include <QString>
#include <string>

/// `text`, ASCII, as a QString.
inline QString fromAscii(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
