#pragma once

#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include <QPainterPath>
#include <QRectF>
#include <string_view>

namespace keystrel {

// The share of the name's width that an accent stroke spans: 0.55, 0.8 or 1.
[[nodiscard]] double accentWidthFactor(LeaderboardCardStyle::AccentSize size) noexcept;

// The outline of an accent path text in a rectangle: the path's box (100 × 12) mapped onto the leading
// `widthFactor` share of the rectangle's width and its whole height. Each distinct text is parsed once per
// process into a cache that every thread shares; its lock is held only to look up and to insert.
[[nodiscard]] QPainterPath accentOutline(std::string_view path, const QRectF& rect, double widthFactor);

} // namespace keystrel
