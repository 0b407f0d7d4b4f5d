#pragma once

// How a new result is told to a screen reader: once typing pauses, in the words that
// ReadInchEntry and ReadMmEntry give as `spoken`.

namespace words {

/// The pause after the last change of an entry before its result is announced: long enough to
/// span the gap between two keys of a burst, short enough to follow at once.
inline constexpr int AnnouncementPauseMs = 200;

} // namespace words
