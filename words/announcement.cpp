/*
 * Keeps at most one text: a change replaces it, and taking or cancelling empties it, so no result
 * is given out twice.
 */
#include "announcement.h"

namespace words {

bool Announcement::change(std::string_view text) {
    m_waiting = text;
    return waiting();
}

void Announcement::cancel() {
    m_waiting.clear();
}

std::string Announcement::take() {
    std::string text = std::move(m_waiting);
    // A moved-from string may hold anything; clearing it makes waiting() false.
    m_waiting.clear();
    return text;
}

std::string Announcement::takeWithCopy(std::string_view copiedSpoken) {
    std::string text = take();
    if (!text.empty() && !copiedSpoken.empty()) {
        text += ". ";
    }
    return text.append(copiedSpoken);
}

} // namespace words
