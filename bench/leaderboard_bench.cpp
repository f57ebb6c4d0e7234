// The rows of one leaderboard page as the model builds them on its worker: 100 racers, four in five with a
// card style of the kind the editor writes (fonts, gradients, accents, themes), each read, resolved and
// formatted with the rank, speed and flag.

#include "app/leaderboard/rows/LeaderboardRow.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace keystrel;
using Style = LeaderboardCardStyle;

namespace {

// Times turning a fixed page of 100 entries into display rows. Ten card styles are serialised to
// JSON text first, the page hands them out to its entries in rotation, and the benchmark then
// makes one row from each entry per iteration. Styles and entries are built once before the timed
// loop, so only row making and the row vector's own allocation and destruction are measured.
std::vector<std::string> realisticStyles() {
    std::vector<std::string> texts;
    const std::vector<std::string> fonts{"barlow-condensed", "martel", "ibm-plex-mono", "chango", "almarai"};
    const std::vector<std::string> gradients{"gold", "ocean", "rose-gold", "lava", "steel"};
    const std::vector<std::string> accents{"wave", "arrow", "brush", "line", "curve"};
    const std::vector<std::string> themes{"galaxy", "midnight", "volcano", "arctic", "candy"};
    for (std::size_t i = 0; i < 10; ++i) {
        Style style;
        // Styles i and i + 5 share font, weight and gradient but differ in colour mode, since even
        // i takes the gradient and odd i the solid colour: 0 is gradient, 5 is solid.
        style.name = {fonts[i % 5],
                      allWeights[i % 5],
                      allFontStyles[i % 3],
                      allTextCases[i % 3],
                      i % 2 == 0 ? Style::ColorMode::gradient : Style::ColorMode::solid,
                      gradients[i % 5],
                      "cyan"};
        style.accent = {accents[i % 5], i % 3 == 0 ? std::optional<std::string>("pink") : std::nullopt,
                        static_cast<int64_t>(2 + i % 5), allAccentSizes[i % 3]};
        // The offsets keep the speed's font and gradient different from the name's: for i = 4 the
        // name has almarai and steel, the speed martel and gold.
        style.speed = {fonts[(i + 2) % 5],
                       Style::Weight::bold,
                       Style::FontStyle::normal,
                       Style::TextCase::defaultCase,
                       Style::ColorMode::gradient,
                       gradients[(i + 1) % 5],
                       std::nullopt};
        style.themeID = themes[i % 5];
        texts.push_back(style.jsonText());
    }
    return texts;
}

std::vector<LeaderboardEntry> page() {
    const auto styles = realisticStyles();
    std::vector<LeaderboardEntry> entries;
    for (int i = 0; i < 100; ++i) {
        LeaderboardEntry entry;
        entry.userId = Uuid::random();
        entry.displayName = "Racer number " + std::to_string(i);
        entry.profilePicture = "https://pictures.example/racer/" + std::to_string(i) + ".png";
        entry.country = i % 7 == 0 ? "" : "de";
        entry.rank = 1000 + i;
        entry.rankedRecentWpm = 120.5F - static_cast<float>(i) * 0.7F;
        entry.isPublic = i % 9 != 0;
        // Leaves out 4, 9, 14 and so on, so 80 of the 100 entries carry a style.
        if (i % 5 != 4) {
            entry.cardStyleJson = styles[static_cast<std::size_t>(i) % styles.size()];
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void rowsOfAPage(benchmark::State& state) {
    const auto entries = page();
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        std::vector<LeaderboardRow> rows;
        rows.reserve(entries.size());
        for (const auto& entry : entries) {
            rows.push_back(LeaderboardRow::make(entry, locale));
        }
        benchmark::DoNotOptimize(rows.data());
    }
    // Summed after the timed loop, so it costs the measurement nothing. Entries without a style
    // count in neither sum, which makes the counter the mean JSON size per styled entry; the
    // division needs at least one of those.
    std::size_t styleBytes = 0;
    std::size_t styled = 0;
    for (const auto& entry : entries) {
        styleBytes += entry.cardStyleJson ? entry.cardStyleJson->size() : 0;
        styled += entry.cardStyleJson ? 1 : 0;
    }
    state.counters["styleBytes"] = static_cast<double>(styleBytes) / static_cast<double>(styled);
}
BENCHMARK(rowsOfAPage)->Unit(benchmark::kMillisecond);

} // namespace
