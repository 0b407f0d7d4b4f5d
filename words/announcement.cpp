#include "announcement.h"

namespace words {

void Announcement::change(std::string_view text, std::int64_t nowMs) {
    if (text.empty()) {
        cancel();
        return;
    }
    m_waiting = text;
    m_due = nowMs + AnnouncementPauseMs;
}

void Announcement::cancel() {
    m_waiting.clear();
    m_due.reset();
}

std::optional<std::int64_t> Announcement::due() const {
    return m_due;
}

std::string Announcement::take(std::int64_t nowMs) {
    if (!m_due || nowMs < *m_due) {
        return {};
    }
    std::string text = std::move(m_waiting);
    cancel();
    return text;
}

std::string Announcement::takeWithCopy(std::string_view copiedSpoken) {
    std::string text = m_due ? std::move(m_waiting) : std::string{};
    cancel();
    if (!text.empty() && !copiedSpoken.empty()) {
        text += ". ";
    }
    return text.append(copiedSpoken);
}

} // namespace words
