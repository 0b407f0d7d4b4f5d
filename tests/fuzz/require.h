#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

/// Stops the run on a broken property, so that libFuzzer keeps the input as a crash artifact.
inline void Require(bool holds, const char* property, std::string_view entry,
                    std::string_view result = {}) {
    if (holds) {
        return;
    }
    std::fprintf(stderr, "broken: %s\nentry:  \"%.*s\"\nresult: \"%.*s\"\n", property,
                 static_cast<int>(entry.size()), entry.data(), static_cast<int>(result.size()),
                 result.data());
    std::abort();
}

} // namespace fuzz
