// The engine's calls for the page, exported from the WebAssembly module: no embind, whose
// generated glue evaluates code with `new Function`, which the page's Content-Security-Policy
// forbids. engine.js is the other half.
//
// Texts cross as UTF-8 in the module's memory. The page writes an entry into the buffer that
// convertisseur_entry gives, then calls convertisseur_read_inch or convertisseur_read_mm with its
// length; each gives a table of (address, length) pairs of 32-bit words, one pair per text, in
// the order the page reads them, valid until the next call. The fixed texts, which the site's
// build writes into the page, are in a module of their own (site_binding.cpp), so that the
// page's module does not carry them.

#include "text_pair.h"
#include "words/announcement.h"
#include "words/column.h"

#include <__verbose_abort>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using web::Pair;
using web::Words;

std::string entry;
words::InchColumn inchColumn;
// The millimetre column's texts that only a screen reader reads are made when first asked for.
words::MmEntry mmEntry;
std::array<Pair, 10> inchTable;
std::array<Pair, 15> mmTable;

const Pair* MmTable() {
    const words::MmColumn& mmColumn = mmEntry.column();
    mmTable = {Words(mmColumn.result),
               Words(mmColumn.hint),
               Words(mmColumn.spoken),
               Words(mmColumn.copied),
               Words(mmColumn.copiedSpoken),
               Words(mmColumn.sixtyFourth),
               Words(mmColumn.sixtyFourthMenu),
               Words(mmColumn.feetAndInches),
               Words(mmColumn.feetAndInchesMenu),
               Words(mmColumn.description),
               Words(mmColumn.sixtyFourthSpoken),
               Words(mmColumn.feetAndInchesSpoken),
               Words(mmColumn.readValue),
               Words(mmColumn.readValueMenu),
               Words(mmColumn.readValueSpoken)};
    return mmTable.data();
}
// The announcement waiting for typing to pause, by words/'s rule; the page runs the timer.
words::Announcement announcement;
std::string announced;
Pair announcedPair;

} // namespace

// Where the standard library stops the module on a broken invariant or a failed allocation: its
// own versions print a message first, which brings printf into the module (a twentieth of its
// size), and the page has nowhere to print it, as engine.js answers every WASI call as
// unsupported. The module stops all the same. libc++ lets a program replace the first; the second
// is libc++abi's, replaced the same way by being defined here, before the library is searched.
_LIBCPP_BEGIN_NAMESPACE_STD
void __libcpp_verbose_abort(const char*, ...) {
    __builtin_trap();
}
_LIBCPP_END_NAMESPACE_STD

extern "C" [[noreturn]] void abort_message(const char*, ...) {
    __builtin_trap();
}

/// A buffer of `size` bytes for the next entry.
EXPORT(convertisseur_entry) char* Entry(std::uint32_t size) {
    entry.resize(size);
    return entry.data();
}

/// The inch entry's column: rejected ("1" or empty), result, spoken, copied, copiedSpoken, hint,
/// description, readValue, readValueMenu, readValueSpoken.
EXPORT(convertisseur_read_inch) const Pair* ReadInch(std::uint32_t size) {
    inchColumn = words::ReadInchEntry(std::string_view{entry}.substr(0, size));
    inchTable = {Words(inchColumn.rejected ? "1" : ""),
                 Words(inchColumn.result),
                 Words(inchColumn.spoken),
                 Words(inchColumn.copied),
                 Words(inchColumn.copiedSpoken),
                 Words(inchColumn.hint),
                 Words(inchColumn.description),
                 Words(inchColumn.readValue),
                 Words(inchColumn.readValueMenu),
                 Words(inchColumn.readValueSpoken)};
    return inchTable.data();
}

/// The millimetre entry's column: result, hint, spoken, copied, copiedSpoken, sixtyFourth,
/// sixtyFourthMenu, feetAndInches, feetAndInchesMenu, description, sixtyFourthSpoken,
/// feetAndInchesSpoken, readValue, readValueMenu, readValueSpoken; description, copiedSpoken,
/// sixtyFourthSpoken and feetAndInchesSpoken are empty until convertisseur_speak_mm.
EXPORT(convertisseur_read_mm) const Pair* ReadMm(std::uint32_t size) {
    mmEntry.Show(std::string_view{entry}.substr(0, size));
    return MmTable();
}

/// The latest millimetre column again, with the texts that convertisseur_read_mm leaves empty.
EXPORT(convertisseur_speak_mm) const Pair* SpeakMm() {
    mmEntry.Spoken();
    return MmTable();
}

/// The latest column of an entry (0 inches, 1 millimetres) changed the announcement that waits:
/// whether one waits now, for which the page starts the pause again.
EXPORT(convertisseur_announcement_change) std::uint32_t AnnouncementChange(std::uint32_t column) {
    return announcement.change(column == 0 ? inchColumn.spoken : mmEntry.column().spoken);
}

/// Drops the announcement waiting.
EXPORT(convertisseur_announcement_cancel) void AnnouncementCancel() {
    announcement.cancel();
}

/// The pause has passed: the announcement to make, as a pair, empty for none.
EXPORT(convertisseur_announcement_take) const Pair* AnnouncementTake() {
    announced = announcement.take();
    announcedPair = Words(announced);
    return &announcedPair;
}

/// The latest column of an entry (0 inches, 1 millimetres) was copied: what to say now.
EXPORT(convertisseur_announcement_copy) const Pair* AnnouncementCopy(std::uint32_t column) {
    announced = announcement.takeWithCopy(column == 0 ? inchColumn.copiedSpoken
                                                      : mmEntry.Spoken().copiedSpoken);
    announcedPair = Words(announced);
    return &announcedPair;
}

/// The pause after the last change of an entry before its result is announced, in ms.
EXPORT(convertisseur_announcement_pause_ms) std::uint32_t AnnouncementPause() {
    return words::AnnouncementPauseMs;
}
