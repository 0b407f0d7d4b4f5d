#include "conversion/conversion.h"
#include "words/column.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

using namespace words;

namespace {

// A table's text with "~" for the no-break space, which a test's source cannot show.
std::string Typeset(std::string_view text) {
    std::string typeset;
    for (const char c : text) {
        typeset += c == '~' ? std::string{"\u00A0"} : std::string{c};
    }
    return typeset;
}

// A menu entry's text: its words, then what it copies when it copies anything, shown with a
// no-break space before the colon and inside a mixed number.
std::string MenuText(std::string_view words, std::string_view shown) {
    std::string text{words};
    if (!shown.empty()) {
        text.append("~: ").append(shown);
    }
    return Typeset(text);
}

struct InchCase {
    std::string_view entry;
    bool rejected;
    std::string_view result;
    /// The result's hint and its description: how the entry was read.
    std::string_view hint;
    std::string_view description;
    std::string_view spoken;
    std::string_view copied;
    std::string_view copiedSpoken;
};

constexpr InchCase InchCases[] = {
    {"1.3/8", false, "34.925", "Lu~: 1~3/8~po", "Lu~: 1~pouce et 3~huitièmes", "34,925~millimètres",
     "34.925", "Copié~: 34,925"},
    // The group blank is shown, neither spoken nor copied; speech has a decimal comma, the copy
    // a point.
    {"40.02", false, "1 016.508", "", "", "1016,508~millimètres", "1016.508", "Copié~: 1016,508"},
    {"-1 3/8", false, "-34.925", "Lu~: -1~3/8~po", "Lu~: moins 1~pouce et 3~huitièmes",
     "moins 34,925~millimètres", "-34.925", "Copié~: moins 34,925"},
    {"0.05", false, "1.27", "", "", "1,27~millimètre", "1.27", "Copié~: 1,27"},
    {"", false, "", "", "", "", "", ""},
    {"abc", false, "", "", "", "", "", ""},
    {"1./8", true, "", "", "", "", "", ""},
    {"/8", true, "", "", "", "", "", ""},
};

TEST(column_test, inch_entry) {
    for (const InchCase& c : InchCases) {
        const InchColumn column = ReadInchEntry(c.entry);
        EXPECT_EQ(c.rejected, column.rejected) << c.entry;
        EXPECT_EQ(c.result, column.result) << c.entry;
        EXPECT_EQ(Typeset(c.spoken), column.spoken) << c.entry;
        EXPECT_EQ(c.copied, column.copied) << c.entry;
        EXPECT_EQ(Typeset(c.copiedSpoken), column.copiedSpoken) << c.entry;
        EXPECT_EQ(Typeset(c.hint), column.hint) << c.entry;
        EXPECT_EQ(Typeset(c.description), column.description) << c.entry;
    }
}

struct MmCase {
    std::string_view entry;
    std::string_view result;
    std::string_view hint;
    std::string_view description;
    std::string_view spoken;
    std::string_view sixtyFourth;
    std::string_view sixtyFourthShown; // in the menu entry
    std::string_view sixtyFourthSpoken;
};

// Hints worked out apart: 3/8 in is 9.525 mm, 13/32 in 10.31875 mm, 25/64 in 9.921875 mm.
constexpr MmCase MmCases[] = {
    {"10", "0.393701",
     "≈ 3/8~po au 1/16 près, 0.475~mm de moins\n"
     "≈ 13/32~po au 1/32 près, 0.319~mm de plus\n"
     "≈ 25/64~po au 1/64 près, 0.078~mm de moins",
     "environ 3~huitièmes de pouce au seizième près, 0,475~millimètre de moins\n"
     "environ 13~trente-deuxièmes de pouce au trente-deuxième près, 0,319~millimètre de plus\n"
     "environ 25~soixante-quatrièmes de pouce au soixante-quatrième près, 0,078~millimètre de "
     "moins",
     "0,393701~pouce, environ 25~soixante-quatrièmes de pouce, 0,078~millimètre de moins", "25/64",
     "25/64", "Copié~: 25~soixante-quatrièmes de pouce"},
    // One fraction for two precisions: one line naming both.
    {"12", "0.472441",
     "≈ 1/2~po au 1/16 près, 0.700~mm de plus\n"
     "≈ 15/32~po au 1/32 et 1/64 près, 0.094~mm de moins",
     "environ 1~demi-pouce au seizième près, 0,700~millimètre de plus\n"
     "environ 15~trente-deuxièmes de pouce au trente-deuxième et au soixante-quatrième près, "
     "0,094~millimètre de moins",
     "0,472441~pouce, environ 15~trente-deuxièmes de pouce, 0,094~millimètre de moins", "15/32",
     "15/32", "Copié~: 15~trente-deuxièmes de pouce"},
    // The fractions as mixed numbers, as other programs read them: 17 23/32 in is 450.05625 mm,
    // 17 11/16 in 449.2625 mm. A length of a foot or more: its feet and inches too.
    {"450", "17.716535",
     "= 1' 5.716535\"\n"
     "≈ 17~11/16~po (1' 5~11/16\") au 1/16 près, 0.738~mm de moins\n"
     "≈ 17~23/32~po (1' 5~23/32\") au 1/32 et 1/64 près, 0.056~mm de plus",
     "soit 1~pied 5,716535~pouces\n"
     "environ 17~pouces et 11~seizièmes, soit 1~pied 5~pouces et 11~seizièmes, au seizième près, "
     "0,738~millimètre de moins\n"
     "environ 17~pouces et 23~trente-deuxièmes, soit 1~pied 5~pouces et 23~trente-deuxièmes, au "
     "trente-deuxième et au soixante-quatrième près, 0,056~millimètre de plus",
     "17,716535~pouces, environ 17~pouces et 23~trente-deuxièmes, 0,056~millimètre de plus, soit "
     "1~pied 5~pouces et 23~trente-deuxièmes",
     "17 23/32", "17~23/32", "Copié~: 17~pouces et 23~trente-deuxièmes"},
    // A negative length, one fraction for all three precisions.
    {"-34.9", "-1.374016", "≈ -1~3/8~po au 1/16, 1/32 et 1/64 près, 0.025~mm de moins",
     "environ moins 1~pouce et 3~huitièmes au seizième, au trente-deuxième et au "
     "soixante-quatrième près, 0,025~millimètre de moins",
     "moins 1,374016~pouce, environ moins 1~pouce et 3~huitièmes, 0,025~millimètre de moins",
     "-1 3/8", "-1~3/8", "Copié~: moins 1~pouce et 3~huitièmes"},
    // Below an inch: no whole inches, and no point before the fraction.
    {"-0.3969", "-0.015626",
     "≈ -1/32~po au 1/32 près, 0.397~mm de moins\n"
     "≈ -1/64~po au 1/64 près, 0.000~mm d’écart",
     "environ moins 1~trente-deuxième de pouce au trente-deuxième près, 0,397~millimètre de "
     "moins\n"
     "environ moins 1~soixante-quatrième de pouce au soixante-quatrième près, 0,000~millimètre "
     "d’écart",
     "moins 0,015626~pouce, environ moins 1~soixante-quatrième de pouce, 0,000~millimètre d’écart",
     "-1/64", "-1/64", "Copié~: moins 1~soixante-quatrième de pouce"},
    // A whole number of inches is the nearest fraction at every precision.
    {"25.5", "1.003937", "≈ 1~po au 1/16, 1/32 et 1/64 près, 0.100~mm de moins",
     "environ 1~pouce au seizième, au trente-deuxième et au soixante-quatrième près, "
     "0,100~millimètre de moins",
     "1,003937~pouce, environ 1~pouce, 0,100~millimètre de moins", "1", "1", "Copié~: 1~pouce"},
    // 1/64 in is 0.396875 mm: a gap that rounds to nothing has no side.
    {"0.3969", "0.015626",
     "≈ 1/32~po au 1/32 près, 0.397~mm de plus\n"
     "≈ 1/64~po au 1/64 près, 0.000~mm d’écart",
     "environ 1~trente-deuxième de pouce au trente-deuxième près, 0,397~millimètre de plus\n"
     "environ 1~soixante-quatrième de pouce au soixante-quatrième près, 0,000~millimètre d’écart",
     "0,015626~pouce, environ 1~soixante-quatrième de pouce, 0,000~millimètre d’écart", "1/64",
     "1/64", "Copié~: 1~soixante-quatrième de pouce"},
    // An exact 64th is its own fraction: no hint, nothing to copy but the result, which is
    // spoken in words.
    {"9.525", "3/8", "Lu~: 9.525~mm", "Lu~: 9,525~millimètres", "3~huitièmes de pouce", "", "", ""},
    {"34.925", "1.3/8", "Lu~: 34.925~mm", "Lu~: 34,925~millimètres", "1~pouce et 3~huitièmes", "",
     "", ""},
    {"-12.7", "-1/2", "", "", "moins 1~demi-pouce", "", "", ""},
    {"63.5", "2.1/2", "", "", "2~pouces et demi", "", "", ""},
    {"31.75", "1.1/4", "", "", "1~pouce et quart", "", "", ""},
    {"44.45", "1.3/4", "", "", "1~pouce et 3~quarts", "", "", ""},
    {"6.35", "1/4", "", "", "1~quart de pouce", "", "", ""},
    {"1.5875", "1/16", "", "", "1~seizième de pouce", "", "", ""},
    {"25.4", "1", "", "", "1~pouce", "", "", ""},
    {"50.8", "2", "", "", "2~pouces", "", "", ""},
    {"", "", "", "", "", "", "", ""},
};

TEST(column_test, millimetre_entry) {
    for (const MmCase& c : MmCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(c.result, column.result) << c.entry;
        EXPECT_EQ(Typeset(c.hint), column.hint) << c.entry;
        EXPECT_EQ(Typeset(c.description), column.description) << c.entry;
        EXPECT_EQ(Typeset(c.spoken), column.spoken) << c.entry;
        EXPECT_EQ(c.sixtyFourth, column.sixtyFourth) << c.entry;
        EXPECT_EQ(MenuText("Copier la fraction au 1/64 la plus proche", c.sixtyFourthShown),
                  column.sixtyFourthMenu)
            << c.entry;
        EXPECT_EQ(Typeset(c.sixtyFourthSpoken), column.sixtyFourthSpoken) << c.entry;
    }
}

struct FeetCase {
    std::string_view entry;
    std::string_view hint;
    std::string_view spoken;
    std::string_view feetAndInches;
    std::string_view feetAndInchesShown; // in the menu entry
    std::string_view feetAndInchesSpoken;
    std::string_view readBack; // the copy in the inch entry: the millimetres of the nearest 64th
};

// Worked out apart with exact rationals: 2 300 mm is 90.5511811... in; 90 9/16 in is 0.2875 mm
// longer and 90 35/64 in (2 299.890625 mm) 0.109375 mm shorter.
constexpr FeetCase FeetCases[] = {
    {"2300",
     "= 7' 6.551181\"\n"
     "≈ 90~9/16~po (7' 6~9/16\") au 1/16 et 1/32 près, 0.288~mm de plus\n"
     "≈ 90~35/64~po (7' 6~35/64\") au 1/64 près, 0.109~mm de moins",
     "90,551181~pouces, environ 90~pouces et 35~soixante-quatrièmes, 0,109~millimètre de moins, "
     "soit 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "7' 6 35/64\"", "7' 6~35/64\"", "Copié~: 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "2 299.890625"},
    {"-2300",
     "= -7' 6.551181\"\n"
     "≈ -90~9/16~po (-7' 6~9/16\") au 1/16 et 1/32 près, 0.288~mm de moins\n"
     "≈ -90~35/64~po (-7' 6~35/64\") au 1/64 près, 0.109~mm de plus",
     "moins 90,551181~pouces, environ moins 90~pouces et 35~soixante-quatrièmes, "
     "0,109~millimètre de plus, soit moins 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "-7' 6 35/64\"", "-7' 6~35/64\"", "Copié~: moins 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "-2 299.890625"},
    // An exact 64th: the feet line alone, the length itself copied.
    {"847.725", "Lu~: 847.725~mm\n= 2' 9~3/8\"",
     "33~pouces et 3~huitièmes, soit 2~pieds 9~pouces et 3~huitièmes", "2' 9 3/8\"", "2' 9~3/8\"",
     "Copié~: 2~pieds 9~pouces et 3~huitièmes", "847.725"},
    {"304.8", "= 1' 0\"", "12~pouces, soit 1~pied", "1' 0\"", "1' 0\"", "Copié~: 1~pied", "304.8"},
    {"2438.4", "= 8' 0\"", "96~pouces, soit 8~pieds", "8' 0\"", "8' 0\"", "Copié~: 8~pieds",
     "2 438.4"},
    {"342.9", "= 1' 1~1/2\"", "13~pouces et demi, soit 1~pied 1~pouce et demi", "1' 1 1/2\"",
     "1' 1~1/2\"", "Copié~: 1~pied 1~pouce et demi", "342.9"},
    {"2146.3", "= 7' 0~1/2\"", "84~pouces et demi, soit 7~pieds et 1~demi-pouce", "7' 0 1/2\"",
     "7' 0~1/2\"", "Copié~: 7~pieds et 1~demi-pouce", "2 146.3"},
    {"2143.125", "Lu~: 2 143.125~mm\n= 7' 0~3/8\"",
     "84~pouces et 3~huitièmes, soit 7~pieds et 3~huitièmes de pouce", "7' 0 3/8\"", "7' 0~3/8\"",
     "Copié~: 7~pieds et 3~huitièmes de pouce", "2 143.125"},
    // 0, 1, 2 and 11 whole inches over whole feet: a count below two in the singular.
    {"609.6", "= 2' 0\"", "24~pouces, soit 2~pieds", "2' 0\"", "2' 0\"", "Copié~: 2~pieds",
     "609.6"},
    {"330.2", "= 1' 1\"", "13~pouces, soit 1~pied 1~pouce", "1' 1\"", "1' 1\"",
     "Copié~: 1~pied 1~pouce", "330.2"},
    {"660.4", "= 2' 2\"", "26~pouces, soit 2~pieds 2~pouces", "2' 2\"", "2' 2\"",
     "Copié~: 2~pieds 2~pouces", "660.4"},
    {"584.2", "= 1' 11\"", "23~pouces, soit 1~pied 11~pouces", "1' 11\"", "1' 11\"",
     "Copié~: 1~pied 11~pouces", "584.2"},
    // Every gap rounds to 0.000: no fraction line, the feet line still.
    {"2438.39999", "= 8' 0\"", "96~pouces, soit 8~pieds", "8' 0\"", "8' 0\"", "Copié~: 8~pieds",
     "2 438.4"},
    // 143.999606 in: the inches of the nearest fraction round up to a whole foot.
    {"3657.59",
     "= 11' 11.999606\"\n"
     "≈ 144~po (12' 0\") au 1/16, 1/32 et 1/64 près, 0.010~mm de plus",
     "143,999606~pouces, environ 144~pouces, 0,010~millimètre de plus, soit 12~pieds", "12' 0\"",
     "12' 0\"", "Copié~: 12~pieds", "3 657.6"},
    {"2,3 m",
     "Lu~: 2 300~mm\n"
     "= 7' 6.551181\"\n"
     "≈ 90~9/16~po (7' 6~9/16\") au 1/16 et 1/32 près, 0.288~mm de plus\n"
     "≈ 90~35/64~po (7' 6~35/64\") au 1/64 près, 0.109~mm de moins",
     "90,551181~pouces, environ 90~pouces et 35~soixante-quatrièmes, 0,109~millimètre de moins, "
     "soit 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "7' 6 35/64\"", "7' 6~35/64\"", "Copié~: 7~pieds 6~pouces et 35~soixante-quatrièmes",
     "2 299.890625"},
    {"100000",
     "= 328' 1.007874\"\n"
     "≈ 3937~po (328' 1\") au 1/16 et 1/32 près, 0.200~mm de moins\n"
     "≈ 3937~1/64~po (328' 1~1/64\") au 1/64 près, 0.197~mm de plus",
     "3937,007874~pouces, environ 3937~pouces et 1~soixante-quatrième, 0,197~millimètre de plus, "
     "soit 328~pieds 1~pouce et 1~soixante-quatrième",
     "328' 1 1/64\"", "328' 1~1/64\"", "Copié~: 328~pieds 1~pouce et 1~soixante-quatrième",
     "100 000.196875"},
    {"-123456.789",
     "Lu~: -123 456.789~mm\n"
     "= -405' 0.503504\"\n"
     "≈ -4860~1/2~po (-405' 0~1/2\") au 1/16, 1/32 et 1/64 près, 0.089~mm de plus",
     "moins 4860,503504~pouces, environ moins 4860~pouces et demi, 0,089~millimètre de plus, soit "
     "moins 405~pieds et 1~demi-pouce",
     "-405' 0 1/2\"", "-405' 0~1/2\"", "Copié~: moins 405~pieds et 1~demi-pouce", "-123 456.7"},
    // Below a foot nothing changes.
    {"304.79", "≈ 12~po au 1/16, 1/32 et 1/64 près, 0.010~mm de plus",
     "11,999606~pouces, environ 12~pouces, 0,010~millimètre de plus", "", "", "", ""},
    {"", "", "", "", "", "", ""},
};

TEST(column_test, feet_and_inches) {
    for (const FeetCase& c : FeetCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(Typeset(c.hint), column.hint) << c.entry;
        EXPECT_EQ(Typeset(c.spoken), column.spoken) << c.entry;
        EXPECT_EQ(c.feetAndInches, column.feetAndInches) << c.entry;
        EXPECT_EQ(MenuText("Copier en pieds et pouces", c.feetAndInchesShown),
                  column.feetAndInchesMenu)
            << c.entry;
        EXPECT_EQ(Typeset(c.feetAndInchesSpoken), column.feetAndInchesSpoken) << c.entry;
        if (!c.feetAndInches.empty()) {
            const auto back = conversion::InchToMm(column.feetAndInches);
            ASSERT_TRUE(std::holds_alternative<std::string>(back)) << c.entry;
            EXPECT_EQ(c.readBack, std::get<std::string>(back)) << c.entry;
        }
    }
}

// The description of a length of a foot or more: its feet and inches, then each fraction in
// inches and in feet and inches, all in words.
TEST(column_test, description_of_feet_and_inches) {
    EXPECT_EQ(Typeset("soit 7~pieds 6,551181~pouces\n"
                      "environ 90~pouces et 9~seizièmes, soit 7~pieds 6~pouces et 9~seizièmes, au "
                      "seizième et au trente-deuxième près, 0,288~millimètre de plus\n"
                      "environ 90~pouces et 35~soixante-quatrièmes, soit 7~pieds 6~pouces et "
                      "35~soixante-quatrièmes, au soixante-quatrième près, 0,109~millimètre de "
                      "moins"),
              ReadMmEntry("2300").description);
    // Three decimals, which a reader of other conventions takes for a thousand: how it was read
    // comes first.
    EXPECT_EQ(Typeset("Lu~: 847,725~millimètres\nsoit 2~pieds 9~pouces et 3~huitièmes"),
              ReadMmEntry("847.725").description);
}

struct CopyCase {
    std::string_view entry;
    std::string_view copied;
    std::string_view copiedSpoken;
};

// A plain number that any field or spreadsheet reads: no group blanks, a fraction as its exact
// decimal.
constexpr CopyCase MmCopyCases[] = {
    {"34.925", "1.375", "Copié~: 1,375"},
    {"450.05625", "17.71875", "Copié~: 17,71875"},
    {"-12.7", "-0.5", "Copié~: moins 0,5"},
    {"0.396875", "0.015625", "Copié~: 0,015625"},
    {"25400009.525", "1000000.375", "Copié~: 1000000,375"},
    {"25.4", "1", "Copié~: 1"},
    {"25 400.1", "1000.003937", "Copié~: 1000,003937"},
    {"450", "17.716535", "Copié~: 17,716535"},
    {"abc", "", ""},
};

TEST(column_test, millimetre_copy_is_a_plain_number) {
    for (const CopyCase& c : MmCopyCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(c.copied, column.copied) << c.entry;
        EXPECT_EQ(Typeset(c.copiedSpoken), column.copiedSpoken) << c.entry;
    }
}

} // namespace

// Everything a keystroke shows, speaks and copies comes from one reading of its entry.
TEST(column_test, one_reading_a_keystroke) {
    for (const std::string_view entry :
         {"450", "2 m 40", "5' 6 1/2\"", "(1 + 2) / 2", "6-8 mm", ""}) {
        std::uint64_t before = conversion::EntriesRead();
        ReadInchEntry(entry);
        EXPECT_EQ(before + 1, conversion::EntriesRead()) << entry;
        before = conversion::EntriesRead();
        ReadMmEntry(entry);
        EXPECT_EQ(before + 1, conversion::EntriesRead()) << entry;
    }
}

// The page's two steps give what ReadInchEntry and ReadMmEntry give, from the same one reading:
// the texts only a screen reader hears are left for the second, and whether it announces
// anything is known after the first.
const std::string_view TwoStepEntries[] = {
    "450",         "2300",   "2 m 40", "9.525", "25.4", "1/2",    "6-8 mm", "",    "1e400",
    "(1 + 2) / 2", "5' 6\"", "1.3/8",  "abc",   "2x4",  "12.3.4", "Ø 12,7", "-3/8"};

TEST(column_test, the_spoken_texts_of_an_inch_entry_come_after_from_the_same_reading) {
    for (const std::string_view entry : TwoStepEntries) {
        const InchColumn whole = ReadInchEntry(entry);
        InchEntry steps;
        const std::uint64_t before = conversion::EntriesRead();
        const InchColumn shown = steps.Show(entry);
        for (const std::string* later :
             {&shown.spoken, &shown.copiedSpoken, &shown.description, &shown.readValueSpoken}) {
            EXPECT_EQ("", *later) << entry;
        }
        EXPECT_EQ(!whole.spoken.empty(), steps.speaks()) << entry;
        const InchColumn& spoken = steps.Spoken();
        EXPECT_EQ(before + 1, conversion::EntriesRead()) << entry;
        EXPECT_EQ(whole.rejected, shown.rejected) << entry;
        for (const auto& [got, expected] : {std::pair{shown.result, whole.result},
                                            {shown.hint, whole.hint},
                                            {shown.placeholder, whole.placeholder},
                                            {shown.copied, whole.copied},
                                            {shown.readValue, whole.readValue},
                                            {shown.readValueMenu, whole.readValueMenu},
                                            {spoken.spoken, whole.spoken},
                                            {spoken.copiedSpoken, whole.copiedSpoken},
                                            {spoken.description, whole.description},
                                            {spoken.readValueSpoken, whole.readValueSpoken}}) {
            EXPECT_EQ(expected, got) << entry;
        }
    }
}

TEST(column_test, the_spoken_texts_of_a_millimetre_entry_come_after_from_the_same_reading) {
    for (const std::string_view entry : TwoStepEntries) {
        const MmColumn whole = ReadMmEntry(entry);
        MmEntry steps;
        const std::uint64_t before = conversion::EntriesRead();
        const MmColumn shown = steps.Show(entry);
        for (const std::string* later :
             {&shown.spoken, &shown.copiedSpoken, &shown.description, &shown.sixtyFourthSpoken,
              &shown.feetAndInchesSpoken, &shown.readValueSpoken}) {
            EXPECT_EQ("", *later) << entry;
        }
        EXPECT_EQ(!whole.spoken.empty(), steps.speaks()) << entry;
        const MmColumn& spoken = steps.Spoken();
        EXPECT_EQ(before + 1, conversion::EntriesRead()) << entry;
        for (const auto& [got, expected] : {std::pair{shown.result, whole.result},
                                            {shown.hint, whole.hint},
                                            {shown.placeholder, whole.placeholder},
                                            {shown.copied, whole.copied},
                                            {shown.sixtyFourth, whole.sixtyFourth},
                                            {shown.sixtyFourthMenu, whole.sixtyFourthMenu},
                                            {shown.feetAndInches, whole.feetAndInches},
                                            {shown.feetAndInchesMenu, whole.feetAndInchesMenu},
                                            {shown.readValue, whole.readValue},
                                            {shown.readValueMenu, whole.readValueMenu},
                                            {spoken.spoken, whole.spoken},
                                            {spoken.description, whole.description},
                                            {spoken.copiedSpoken, whole.copiedSpoken},
                                            {spoken.sixtyFourthSpoken, whole.sixtyFourthSpoken},
                                            {spoken.feetAndInchesSpoken, whole.feetAndInchesSpoken},
                                            {spoken.readValueSpoken, whole.readValueSpoken}}) {
            EXPECT_EQ(expected, got) << entry;
        }
        EXPECT_FALSE(entry == "450" && spoken.description.empty());
    }
}
