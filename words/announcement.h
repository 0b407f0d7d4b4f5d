#pragma once

// How a new result is told to a screen reader: once typing pauses, in the words that
// ReadInchEntry and ReadMmEntry give as `spoken`, so that a burst of keys is spoken once, with
// its last result. Every front end waits the same pause by the same rule, on a steady clock of
// its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace words {

/// The pause after the last change of an entry before its result is announced: longer than the
/// gap between two keys of an unhurried typist (400 ms), with room for a key that comes late, and
/// short enough that the result follows at once.
inline constexpr std::int64_t AnnouncementPauseMs = 600;

/// The announcement that waits for the pause. Times are milliseconds on any steady clock; the
/// front end asks again at `due()`.
class Announcement {
public:
    /// An entry changed at `nowMs`, to a result announced as `text`: it waits for the pause, in
    /// place of an announcement still waiting. An empty text only drops the one waiting.
    void change(std::string_view text, std::int64_t nowMs);
    /// Drops the announcement waiting.
    void cancel();
    /// When the announcement waiting is due; none when nothing waits.
    std::optional<std::int64_t> due() const;
    /// The announcement due at `nowMs`, taken; empty when nothing waits or the pause has not
    /// passed.
    std::string take(std::int64_t nowMs);
    /// What Enter announces when it has copied, said as `copiedSpoken`: the announcement still
    /// waiting, taken at once, then the copy ("34.925 mm. Copié : 34.925"), in one text so that
    /// the second does not cut the first short. Empty when nothing waits and nothing was copied.
    std::string takeWithCopy(std::string_view copiedSpoken);

private:
    std::string m_waiting;
    std::optional<std::int64_t> m_due;
};

} // namespace words
