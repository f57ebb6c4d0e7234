/*
 * Turns the text of an accent path into a painter path placed in a rectangle. accentOutline
 * fetches the shape from parsedPath, which on a miss parses the text and converts its elements
 * through painterPath, and then maps the shape to the rectangle. The cache thus holds shapes in
 * the path's own units, and one entry serves rectangles of different sizes and different width
 * factors.
 */
#include "AccentOutline.h"

#include "app/leaderboard/style/AccentPath.h"

#include <QTransform>
#include <mutex>
#include <string>
#include <unordered_map>

namespace keystrel {

namespace {

QPainterPath painterPath(const AccentPath& path) {
    QPainterPath outline;
    const auto at = [](const AccentPath::Point& point) { return QPointF(point.x, point.y); };
    for (const auto& element : path.elements) {
        switch (element.kind) {
        case AccentPath::Element::Kind::move:
            outline.moveTo(at(element.points[0]));
            break;
        case AccentPath::Element::Kind::line:
            outline.lineTo(at(element.points[0]));
            break;
        case AccentPath::Element::Kind::quadratic:
            outline.quadTo(at(element.points[0]), at(element.points[1]));
            break;
        case AccentPath::Element::Kind::cubic:
            outline.cubicTo(at(element.points[0]), at(element.points[1]), at(element.points[2]));
            break;
        }
    }
    return outline;
}

QPainterPath parsedPath(std::string_view text) {
    static std::mutex lock;
    static std::unordered_map<std::string, QPainterPath> parsed;
    {
        const std::scoped_lock guard(lock);
        // The shape is copied out while the lock is held, since another thread may assign to the
        // same entry.
        if (const auto found = parsed.find(std::string(text)); found != parsed.end()) {
            return found->second;
        }
    }
    // Two threads may parse one text at once; both results are equal, and the later one is kept.
    QPainterPath path = painterPath(AccentPath::parse(text));
    const std::scoped_lock guard(lock);
    parsed.insert_or_assign(std::string(text), path);
    return path;
}

} // namespace

double accentWidthFactor(LeaderboardCardStyle::AccentSize size) noexcept {
    switch (size) {
    case LeaderboardCardStyle::AccentSize::shortSize:
        return 0.55;
    case LeaderboardCardStyle::AccentSize::medium:
        return 0.8;
    case LeaderboardCardStyle::AccentSize::longSize:
        return 1.0;
    }
    // Reached only by a number outside the enumeration, which then counts as medium.
    return 0.8;
}

QPainterPath accentOutline(std::string_view path, const QRectF& rect, double widthFactor) {
    // Scales first, then shifts: in a rectangle at (10, 0) sized 200 × 24 with factor 0.55, the
    // point (50, 6) lands at (50 · 1.1 + 10, 6 · 2) = (65, 12).
    const QTransform mapping(rect.width() * widthFactor / 100, 0, 0, rect.height() / 12, rect.left(),
                             rect.top());
    return mapping.map(parsedPath(path));
}

} // namespace keystrel
