#include "words/announcement.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace words;

namespace {

// Each change of a burst, at `gapMs` after the one before, announced as one of `texts`; then
// the front end wakes at every due time until nothing waits.
std::vector<std::string> Heard(const std::vector<std::string_view>& texts, std::int64_t gapMs) {
    Announcement announcement;
    std::vector<std::string> heard;
    std::int64_t now = 0;
    for (const std::string_view text : texts) {
        // A front end whose timer wakes at the due time hears what is due before the change.
        if (const auto due = announcement.due(); due && *due <= now) {
            heard.push_back(announcement.take(*due));
        }
        announcement.change(text, now);
        // Not a moment before its pause.
        EXPECT_EQ("", announcement.take(now + AnnouncementPauseMs - 1));
        now += gapMs;
    }
    while (const auto due = announcement.due()) {
        heard.push_back(announcement.take(*due));
    }
    return heard;
}

struct PaceCase {
    std::int64_t gapMs;
    std::vector<std::string_view> texts;
    std::vector<std::string> heard;
};

TEST(announcement_test, a_burst_is_announced_once_with_its_last_result) {
    // "450" in millimetres and "1 3/8" in inches typed key by key, as announced at each key.
    const std::vector<std::string_view> mm{"0.15748 po", "1.771654 po",
                                           "17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus"};
    const std::vector<std::string_view> inches{"25.4 mm", "25.4 mm", "25.4 mm", "", "34.925 mm"};
    const PaceCase cases[] = {
        {150, mm, {"17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus"}},
        {300, mm, {"17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus"}},
        {400, mm, {"17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus"}},
        {400, inches, {"34.925 mm"}},
        // Slower than the pause: every key is a result of its own.
        {AnnouncementPauseMs, mm, {mm.begin(), mm.end()}},
        // A burst that ends on no result announces nothing.
        {150, {"25.4 mm", ""}, {}},
    };
    for (const PaceCase& c : cases) {
        EXPECT_EQ(c.heard, Heard(c.texts, c.gapMs)) << c.gapMs << " ms, " << c.texts.size();
    }
}

TEST(announcement_test, cancel_drops_the_waiting_announcement) {
    Announcement announcement;
    announcement.change("25.4 mm", 0);
    announcement.cancel();
    EXPECT_FALSE(announcement.due());
    EXPECT_EQ("", announcement.take(AnnouncementPauseMs));
}

struct CopyCase {
    bool waiting;
    std::string_view copiedSpoken;
    std::string_view heard;
};

TEST(announcement_test, enter_announces_the_waiting_result_then_the_copy) {
    const CopyCase cases[] = {
        {true, "Copié : 34.925", "34.925 mm. Copié : 34.925"},
        {false, "Copié : 34.925", "Copié : 34.925"},
        {true, "", "34.925 mm"},
        {false, "", ""},
    };
    for (const CopyCase& c : cases) {
        Announcement announcement;
        announcement.change("34.925 mm", 0);
        if (!c.waiting) {
            EXPECT_EQ("34.925 mm", announcement.take(AnnouncementPauseMs));
        }
        EXPECT_EQ(c.heard, announcement.takeWithCopy(c.copiedSpoken));
        EXPECT_FALSE(announcement.due());
    }
}

} // namespace
