#include "words/speech.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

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

struct NumberCase {
    std::string_view written;
    std::string_view spoken;
};

// A decimal comma, no group blank, the minus a word; every other character kept.
constexpr NumberCase NumberCases[] = {
    {"34.925", "34,925"},
    {"1 016.508", "1016,508"},
    {"1\u00A0016,5", "1016,5"},
    {"-1 000 000", "moins 1000000"},
    {"\u221212.7", "moins 12,7"},
    {"0.056", "0,056"},
    {"17", "17"},
    {"", ""},
    {"1 et 2", "1 et 2"},
};

TEST(speech_test, numbers) {
    for (const NumberCase& c : NumberCases) {
        EXPECT_EQ(c.spoken, SpokenNumber(c.written)) << c.written;
    }
}

struct LengthCase {
    std::string_view number;
    SpokenUnit unit;
    std::string_view spoken;
};

// The unit in the singular for an absolute value below 2; an inch fraction in the box's form or
// as a mixed number said in words.
constexpr LengthCase LengthCases[] = {
    {"34.925", SpokenUnit::Millimetre, "34,925~millimètres"},
    {"-12.7", SpokenUnit::Millimetre, "moins 12,7~millimètres"},
    {"1", SpokenUnit::Millimetre, "1~millimètre"},
    {"1.999", SpokenUnit::Millimetre, "1,999~millimètre"},
    {"-1.5", SpokenUnit::Millimetre, "moins 1,5~millimètre"},
    {"0.056", SpokenUnit::Millimetre, "0,056~millimètre"},
    {"0", SpokenUnit::Millimetre, "0~millimètre"},
    {"2", SpokenUnit::Millimetre, "2~millimètres"},
    {"10", SpokenUnit::Millimetre, "10~millimètres"},
    {"1 016.5", SpokenUnit::Millimetre, "1016,5~millimètres"},
    {"0.393701", SpokenUnit::Inch, "0,393701~pouce"},
    {"17.716535", SpokenUnit::Inch, "17,716535~pouces"},
    {"1", SpokenUnit::Foot, "1~pied"},
    {"12", SpokenUnit::Foot, "12~pieds"},
    {"1.3/8", SpokenUnit::Inch, "1~pouce et 3~huitièmes"},
    {"1 3/8", SpokenUnit::Inch, "1~pouce et 3~huitièmes"},
    {"17\u00A023/32", SpokenUnit::Inch, "17~pouces et 23~trente-deuxièmes"},
    {"-.1/2", SpokenUnit::Inch, "moins 1~demi-pouce"},
    {"-1/2", SpokenUnit::Inch, "moins 1~demi-pouce"},
    {"3/8", SpokenUnit::Inch, "3~huitièmes de pouce"},
    {".3/8", SpokenUnit::Inch, "3~huitièmes de pouce"},
    {"1000.3/8", SpokenUnit::Inch, "1000~pouces et 3~huitièmes"},
    // A fraction in millimetres is no length of theirs: its text is kept.
    {"3/8", SpokenUnit::Millimetre, "3/8~millimètres"},
};

TEST(speech_test, lengths) {
    for (const LengthCase& c : LengthCases) {
        EXPECT_EQ(Typeset(c.spoken), SpokenLength(c.number, c.unit)) << c.number;
    }
}

struct FractionCase {
    bool negative;
    std::uint64_t whole;
    std::uint64_t numerator;
    std::uint64_t denominator;
    std::string_view spoken;
};

// Every fraction word of a 64th in lowest terms, alone and after whole inches; a half and a
// quarter as French says them.
constexpr FractionCase FractionCases[] = {
    {false, 0, 1, 2, "1~demi-pouce"},
    {false, 2, 1, 2, "2~pouces et demi"},
    {false, 1, 1, 2, "1~pouce et demi"},
    {false, 0, 1, 4, "1~quart de pouce"},
    {false, 0, 3, 4, "3~quarts de pouce"},
    {false, 1, 1, 4, "1~pouce et quart"},
    {false, 1, 3, 4, "1~pouce et 3~quarts"},
    {false, 0, 1, 8, "1~huitième de pouce"},
    {false, 0, 3, 8, "3~huitièmes de pouce"},
    {false, 1, 3, 8, "1~pouce et 3~huitièmes"},
    {false, 0, 1, 16, "1~seizième de pouce"},
    {false, 5, 15, 16, "5~pouces et 15~seizièmes"},
    {false, 0, 1, 32, "1~trente-deuxième de pouce"},
    {false, 17, 23, 32, "17~pouces et 23~trente-deuxièmes"},
    {false, 0, 1, 64, "1~soixante-quatrième de pouce"},
    {false, 0, 25, 64, "25~soixante-quatrièmes de pouce"},
    {false, 0, 63, 64, "63~soixante-quatrièmes de pouce"},
    {false, 90, 1, 64, "90~pouces et 1~soixante-quatrième"},
    {true, 1, 3, 8, "moins 1~pouce et 3~huitièmes"},
    {true, 0, 1, 2, "moins 1~demi-pouce"},
    {false, 2, 0, 1, "2~pouces"},
    {false, 1, 0, 1, "1~pouce"},
    // Fractions that people type, for a reading of the entry: their own words, or "sur".
    {false, 0, 1, 3, "1~tiers de pouce"},
    {false, 2, 2, 3, "2~pouces et 2~tiers"},
    {false, 0, 5, 7, "5~septièmes de pouce"},
    {false, 0, 5, 17, "5 sur 17 de pouce"},
};

TEST(speech_test, inch_fractions) {
    for (const FractionCase& c : FractionCases) {
        EXPECT_EQ(Typeset(c.spoken),
                  SpokenInchFraction(c.negative, c.whole, c.numerator, c.denominator))
            << c.whole << ' ' << c.numerator << '/' << c.denominator;
    }
}

TEST(speech_test, precisions_and_sentences) {
    EXPECT_EQ("au seizième", SpokenPrecision(16));
    EXPECT_EQ("au trente-deuxième", SpokenPrecision(32));
    EXPECT_EQ("au soixante-quatrième", SpokenPrecision(64));
    EXPECT_EQ(Typeset("Copié~: 1,375"), LabelledSentence("Copié", "1,375"));
}

} // namespace
