#pragma once

#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <QFont>
#include <QString>
#include <optional>
#include <string_view>

namespace keystrel {

// The font of a racer's styled text: the catalogue family at the pixel size, weight and slant, drawn with
// the shipped typing font's face for it, or the system font without a family. Barlow Condensed ships each
// weight and slant; the other families one face, which Qt thickens or slants where asked.
[[nodiscard]] QFont cardFont(std::optional<std::string_view> family, LeaderboardCardStyle::Weight weight,
                             bool italic, double pixelSize);

// The letter case a style draws its text in: small capitals are capitals at the same size.
[[nodiscard]] QString styledCase(const QString& text, const LeaderboardCardStyle::TextStyle& style);

} // namespace keystrel
