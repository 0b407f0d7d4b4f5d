// What the site's build takes from words/, exported from a module of its own that only the build
// runs (web/make_site.mjs, in node): every fixed text of the page and the 1/64 chart, written into
// the page's markup and its manifest. The page's module (binding.cpp) carries none of them.
//
// Texts cross as UTF-8 in the module's memory, as (address, length) pairs of 32-bit words.

#include "text_pair.h"
#include "words/chart.h"
#include "words/page_texts.h"
#include "words/reading_texts.h"
#include "words/texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using web::Pair;
using web::Words;

// Each fixed text with its name in words/texts.h or words/page_texts.h, so that the page is built
// from them.
constexpr std::array<std::array<std::string_view, 2>, 36> Texts = {{
    {"WindowTitle", words::WindowTitle},
    {"WindowName", words::WindowName},
    {"Title", words::Title},
    {"InchCaption", words::InchCaption},
    {"MmCaption", words::MmCaption},
    {"Copyright", words::Copyright},
    {"Credit", words::Credit},
    {"InchEntryTooltip", words::InchEntryTooltip},
    {"InchEntryName", words::InchEntryName},
    {"MmEntryName", words::MmEntryName},
    {"MmResultName", words::MmResultName},
    {"InchResultName", words::InchResultName},
    {"InchEntryDescription", words::InchEntryDescription},
    {"MmEntryDescription", words::MmEntryDescription},
    {"ErrorTitle", words::ErrorTitle},
    {"ErrorPrompt", words::ErrorPrompt},
    {"Copy", words::Copy},
    {"CopySixtyFourth", words::CopySixtyFourth},
    {"CopyFeetAndInches", words::CopyFeetAndInches},
    {"CopyMmResult", words::CopyMmResult},
    {"CopyInchResult", words::CopyInchResult},
    {"CopyReadValue", words::CopyReadValue},
    {"Copied", words::Copied},
    {"MmUnit", words::MmUnit},
    {"InchUnit", words::InchUnit},
    {"PageLoading", words::PageLoading},
    {"PageLoadFailed", words::PageLoadFailed},
    {"PageNoScript", words::PageNoScript},
    {"Share", words::Share},
    {"CopyFailed", words::CopyFailed},
    {"ChartTitle", words::ChartTitle},
    {"ChartCaption", words::ChartCaption},
    {"ChartFraction", words::ChartFraction},
    {"ChartDecimal", words::ChartDecimal},
    {"ChartMillimetres", words::ChartMillimetres},
    {"PageDescription", words::PageDescription},
}};
std::array<std::array<Pair, 2>, Texts.size()> textTable;

// The chart of every 64th, 1/64 to 1 inch, as the site's build writes it into the page.
constexpr int ChartRows = 64;
std::array<words::ChartRow, ChartRows> chart;
std::array<std::array<Pair, 3>, ChartRows> chartTable;

} // namespace

/// The number of fixed texts in the table that convertisseur_texts gives.
EXPORT(convertisseur_text_count) std::uint32_t TextCount() {
    return Texts.size();
}

/// The fixed texts: a (name, text) pair of pairs for each.
EXPORT(convertisseur_texts) const std::array<Pair, 2>* FixedTexts() {
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        textTable[i] = {Words(Texts[i][0]), Words(Texts[i][1])};
    }
    return textTable.data();
}

/// The chart of every 64th: for each, its fraction, its decimal and its millimetres, 64 rows.
EXPORT(convertisseur_chart) const std::array<Pair, 3>* Chart() {
    for (int i = 0; i < ChartRows; ++i) {
        chart[i] = words::SixtyFourthRow(i + 1);
        chartTable[i] = {Words(chart[i].fraction), Words(chart[i].decimal),
                         Words(chart[i].millimetres)};
    }
    return chartTable.data();
}
