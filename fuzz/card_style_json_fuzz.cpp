// Reads any text as a racer's card style, resolves it and builds the racer's row, as a leaderboard page does
// with what the service hands over, and reads it as an accent path and a hex colour. A style that reads
// back differently from its own written text, or a resolution outside the catalogue's rules, aborts.

#include "app/leaderboard/rows/LeaderboardRow.h"
#include "app/leaderboard/style/AccentPath.h"
#include "app/leaderboard/style/ColorFromHex.h"
#include "app/leaderboard/style/LeaderboardCardStyle.h"
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace keystrel;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check(const LeaderboardStyleCatalog::Resolved& resolved) {
    if (resolved.accent) {
        require(resolved.accent->thickness >= 1 && resolved.accent->thickness <= 8);
        require(!resolved.accent->path.empty());
    }
    if (resolved.theme) {
        require(resolved.theme->id != "default");
    }
    for (const auto* text : {&resolved.name, &resolved.speed}) {
        require(text->colors.size() <= 3);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const auto style = LeaderboardCardStyle::parse(text)) {
        const std::string written = style->jsonText();
        require(LeaderboardCardStyle::parse(written) == style);
        require(LeaderboardCardStyle(*style).jsonText() == written);
        check(LeaderboardStyleCatalog::resolve(*style));
        static_cast<void>(LeaderboardStyleCatalog::displayName(style->themeID.value_or("")));
    }

    LeaderboardEntry entry;
    entry.displayName = text;
    entry.country = text.substr(0, 8);
    entry.cardStyleJson = text;
    entry.rank = static_cast<int64_t>(size) - 3;
    const auto row = LeaderboardRow::make(entry);
    require(!row.rankText.empty());
    require(row.style.has_value() == LeaderboardCardStyle::parse(text).has_value());

    for (const auto& element : AccentPath::parse(text).elements) {
        for (const auto& point : element.points) {
            require(std::isfinite(point.x) && std::isfinite(point.y));
        }
    }
    const ui::Rgba colour = colorFromHex(text);
    require(colour.alpha >= 0 && colour.alpha <= 1 && colour.red >= 0 && colour.red <= 1);
    return 0;
}
