#pragma once

// How a new result is told to a screen reader: once typing pauses, in the words that
// ReadInchEntry and ReadMmEntry give as `spoken`, so that a burst of keys is spoken once, with
// its last result. Every front end waits the same pause by the same rule.

#include <string>
#include <string_view>

namespace words {

/// The pause after the last change of an entry before its result is announced: longer than the
/// gap between two keys of an unhurried typist (400 ms), with room for a key that comes late, and
/// short enough that the result follows at once.
inline constexpr int AnnouncementPauseMs = 600;

/// The announcement that waits for the pause. The front end starts a timer of
/// AnnouncementPauseMs again at every change that leaves one waiting, and takes it when the
/// timer fires.
class Announcement {
public:
    /// An entry changed, to a result announced as `text`: it waits for a whole pause, in place of
    /// one still waiting; an empty text only drops the one waiting. Whether one waits.
    bool change(std::string_view text);
    /// Drops the announcement waiting.
    void cancel();
    /// An announcement waits for the pause.
    bool waiting() const { return !m_waiting.empty(); }
    /// The pause has passed: the announcement waiting, taken; empty when none waits.
    std::string take();
    /// What Enter announces when it has copied, said as `copiedSpoken`: the announcement still
    /// waiting, taken at once, then the copy ("34.925 mm. Copié : 34.925"), in one text so that
    /// the second does not cut the first short. Empty when nothing waits and nothing was copied.
    std::string takeWithCopy(std::string_view copiedSpoken);

private:
    std::string m_waiting;
};

} // namespace words
