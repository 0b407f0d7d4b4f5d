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
#include "text_run.h"
#include "words/announcement.h"
#include "words/column.h"

#include <__verbose_abort>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

using web::Pair;
using web::Words;

std::string entry;
// Each column's texts that only a screen reader hears are made when first asked for. A rejected
// inch entry leaves the latest column in place (it is read into `inchTried`): the page keeps its
// result, shown as stale, and still asks for its spoken texts.
words::InchEntry inchEntry;
words::InchEntry inchTried;
words::MmEntry mmEntry;
web::TextRun<10> inchRun;
web::TextRun<10> rejectedRun;
web::TextRun<15> mmRun;

const std::uint32_t* InchTexts() {
    const words::InchColumn& column = inchEntry.column();
    return inchRun.Hand({"", column.result, column.spoken, column.copied, column.copiedSpoken,
                         column.hint, column.description, column.readValue, column.readValueMenu,
                         column.readValueSpoken});
}

const std::uint32_t* MmTexts() {
    const words::MmColumn& column = mmEntry.column();
    return mmRun.Hand({column.result, column.hint, column.spoken, column.copied,
                       column.copiedSpoken, column.sixtyFourth, column.sixtyFourthMenu,
                       column.feetAndInches, column.feetAndInchesMenu, column.description,
                       column.sixtyFourthSpoken, column.feetAndInchesSpoken, column.readValue,
                       column.readValueMenu, column.readValueSpoken});
}

// The announcement waiting for typing to pause, by words/'s rule; the page runs the timer. What
// it says is made once the pause has passed, from the latest column of the entry that changed
// last (0 inches, 1 millimetres): most keys are followed by another before then. `announcement`
// holds it only from then until it is taken.
std::optional<std::uint32_t> waitingColumn;
words::Announcement announcement;
std::string announced;
Pair announcedPair;

// The announcement that waits, its words made now.
void MakeWaiting() {
    if (waitingColumn) {
        announcement.change(*waitingColumn == 0 ? inchEntry.Spoken().spoken
                                                : mmEntry.Spoken().spoken);
        waitingColumn.reset();
    }
}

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

/// The inch entry's column, as a text run: rejected ("1" or empty), result, spoken, copied,
/// copiedSpoken, hint, description, readValue, readValueMenu, readValueSpoken; spoken,
/// copiedSpoken, description and readValueSpoken are empty until convertisseur_speak_inch. A
/// rejected entry gives "1" and empty texts, and leaves the latest column as it was.
EXPORT(convertisseur_read_inch) const std::uint32_t* ReadInch(std::uint32_t size) {
    if (inchTried.Show(std::string_view{entry}.substr(0, size)).rejected) {
        return rejectedRun.Hand({"1", "", "", "", "", "", "", "", "", ""});
    }
    std::swap(inchEntry, inchTried);
    return InchTexts();
}

/// The millimetre entry's column, as a text run: result, hint, spoken, copied, copiedSpoken,
/// sixtyFourth, sixtyFourthMenu, feetAndInches, feetAndInchesMenu, description,
/// sixtyFourthSpoken, feetAndInchesSpoken, readValue, readValueMenu, readValueSpoken; spoken,
/// copiedSpoken, description, sixtyFourthSpoken, feetAndInchesSpoken and readValueSpoken are
/// empty until convertisseur_speak_mm.
EXPORT(convertisseur_read_mm) const std::uint32_t* ReadMm(std::uint32_t size) {
    mmEntry.Show(std::string_view{entry}.substr(0, size));
    return MmTexts();
}

/// The latest inch column again, with the texts that convertisseur_read_inch leaves empty.
EXPORT(convertisseur_speak_inch) const std::uint32_t* SpeakInch() {
    inchEntry.Spoken();
    return InchTexts();
}

/// The latest millimetre column again, with the texts that convertisseur_read_mm leaves empty.
EXPORT(convertisseur_speak_mm) const std::uint32_t* SpeakMm() {
    mmEntry.Spoken();
    return MmTexts();
}

/// The latest column of an entry (0 inches, 1 millimetres) changed the announcement that waits:
/// whether one waits now, for which the page starts the pause again.
EXPORT(convertisseur_announcement_change) std::uint32_t AnnouncementChange(std::uint32_t column) {
    const bool speaks = column == 0 ? inchEntry.speaks() : mmEntry.speaks();
    waitingColumn = speaks ? std::optional{column} : std::nullopt;
    return speaks ? 1 : 0;
}

/// Drops the announcement waiting.
EXPORT(convertisseur_announcement_cancel) void AnnouncementCancel() {
    waitingColumn.reset();
}

/// The pause has passed: the announcement to make, as a pair, empty for none.
EXPORT(convertisseur_announcement_take) const Pair* AnnouncementTake() {
    MakeWaiting();
    announced = announcement.take();
    announcedPair = Words(announced);
    return &announcedPair;
}

/// The latest column of an entry (0 inches, 1 millimetres) was copied: what to say now.
EXPORT(convertisseur_announcement_copy) const Pair* AnnouncementCopy(std::uint32_t column) {
    MakeWaiting();
    announced = announcement.takeWithCopy(column == 0 ? inchEntry.Spoken().copiedSpoken
                                                      : mmEntry.Spoken().copiedSpoken);
    announcedPair = Words(announced);
    return &announcedPair;
}

/// The pause after the last change of an entry before its result is announced, in ms.
EXPORT(convertisseur_announcement_pause_ms) std::uint32_t AnnouncementPause() {
    return words::AnnouncementPauseMs;
}
