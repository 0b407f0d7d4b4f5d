#include "words/announcement.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace words;

namespace {

// A front end's use of the rule, on a timer that the test runs: each change of a burst comes
// `gapMs` after the one before and starts the timer of the pause again while one waits; the
// timer fires once a whole pause has gone by. Gives what was announced.
std::vector<std::string> Heard(const std::vector<std::string_view>& texts, int gapMs) {
    Announcement announcement;
    std::optional<int> timerLeftMs;
    std::vector<std::string> heard;
    const auto elapse = [&](int ms) {
        if (timerLeftMs && *timerLeftMs <= ms) {
            timerLeftMs.reset();
            heard.push_back(announcement.take());
        } else if (timerLeftMs) {
            *timerLeftMs -= ms;
        }
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            elapse(gapMs);
        }
        timerLeftMs =
            announcement.change(texts[i]) ? std::optional{AnnouncementPauseMs} : std::nullopt;
    }
    elapse(AnnouncementPauseMs);
    EXPECT_FALSE(announcement.waiting());
    return heard;
}

struct PaceCase {
    int gapMs;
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
    EXPECT_TRUE(announcement.change("25.4 mm"));
    announcement.cancel();
    EXPECT_FALSE(announcement.waiting());
    EXPECT_EQ("", announcement.take());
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
        announcement.change("34.925 mm");
        if (!c.waiting) {
            EXPECT_EQ("34.925 mm", announcement.take());
        }
        EXPECT_EQ(c.heard, announcement.takeWithCopy(c.copiedSpoken));
        EXPECT_FALSE(announcement.waiting());
    }
}

} // namespace
