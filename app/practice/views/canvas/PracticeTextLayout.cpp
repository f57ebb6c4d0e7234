/*
 * Breaks a text into lines of one width and tells where its lines, characters and highlights lie,
 * which character a point hits and how a line is drawn in several colours. Setting the text only
 * prepares the text engine and empties the line tables; laying out then fills them, so there are
 * no lines to ask about between the two calls. The cells of a line are worked out from its glyphs
 * on the first query and kept until the next layout. Highlights and hit testing both read these
 * cells, which keeps them in agreement in text of mixed direction.
 */
#include "PracticeTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>

namespace keystrel {

namespace {

// A user-perceived character of a line with the x extent of its glyphs.
struct Cluster {
    // Half-open range of UTF-16 units, `end` excluded.
    int start = 0;
    int end = 0;
    bool hasGlyphs = false;
    bool isRightToLeft = false;
    // Left and right edge whatever the direction; without glyphs both stay 0 and must not be read
    // as a position.
    qreal lo = 0;
    qreal hi = 0;

    [[nodiscard]] qreal leadingEdge() const { return isRightToLeft ? hi : lo; }
    [[nodiscard]] qreal trailingEdge() const { return isRightToLeft ? lo : hi; }
};

// Walks the line one cursor position at a time and unites the extents of the glyphs each step
// reports, so a letter with combining marks gives one cluster that covers them all.
std::vector<Cluster> clustersOf(const QTextLayout& layout, const QTextLine& line) {
    std::vector<Cluster> clusters;
    const int start = line.textStart();
    const int end = start + line.textLength();
    for (int c = start; c < end;) {
        int next = layout.nextCursorPosition(c);
        // The cursor may stand still or jump past the line; ending the cluster at the line's end
        // makes the loop finish and keeps the clusters inside the line.
        if (next <= c || next > end) {
            next = end;
        }
        Cluster cluster{c, next};
        for (const auto& run : line.glyphRuns(c, next - c)) {
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            const auto advances = run.rawFont().advancesForGlyphIndexes(indexes);
            for (qsizetype g = 0; g < positions.size() && g < advances.size(); ++g) {
                auto lo = positions[g].x();
                auto hi = lo + advances[g].x();
                cluster.lo = cluster.hasGlyphs ? std::min(cluster.lo, lo) : lo;
                cluster.hi = cluster.hasGlyphs ? std::max(cluster.hi, hi) : hi;
                cluster.hasGlyphs = true;
            }
            cluster.isRightToLeft = run.isRightToLeft();
        }
        clusters.push_back(cluster);
        c = next;
    }
    // Characters drawn as one ligature (lam and alef) all report its whole glyph: they share it equally.
    for (std::size_t i = 0; i < clusters.size();) {
        // Members are compared with the first cluster before any of them is changed. Clusters
        // without glyphs never join, as their equal zero extents mean nothing.
        auto j = i + 1;
        while (j < clusters.size() && clusters[i].hasGlyphs && clusters[j].hasGlyphs &&
               clusters[j].lo == clusters[i].lo && clusters[j].hi == clusters[i].hi &&
               clusters[j].isRightToLeft == clusters[i].isRightToLeft) {
            ++j;
        }
        if (j - i > 1) {
            // Two characters on a glyph from 10 to 30 get 10 each: left to right they take 10–20
            // and 20–30, right to left the first takes 20–30 and the second 10–20.
            auto share = (clusters[i].hi - clusters[i].lo) / static_cast<qreal>(j - i);
            for (auto k = i; k < j; ++k) {
                auto n = static_cast<qreal>(k - i);
                auto& part = clusters[k];
                if (part.isRightToLeft) {
                    part.lo = clusters[i].hi - (n + 1) * share;
                    part.hi = part.lo + share;
                } else {
                    part.lo += n * share;
                    part.hi = part.lo + share;
                }
            }
        }
        i = j;
    }
    return clusters;
}

} // namespace

PracticeTextLayout::PracticeTextLayout() : layout_(std::make_unique<QTextLayout>()) {}

PracticeTextLayout::~PracticeTextLayout() = default;

// Leaves the object without lines until `layOut` runs; the old line tables describe another text
// and are dropped here.
void PracticeTextLayout::setText(const QString& text, const QFont& font, qreal fontSize, bool isRightToLeft) {
    text_ = text;
    font_ = font;
    fontSize_ = fontSize;
    isRightToLeft_ = isRightToLeft;
    lineHeight_ = std::ceil(QFontMetricsF(font).lineSpacing());
    spacing_ = std::round(fontSize * 0.4);
    // A line feed keeps its place in the text and breaks the line as the text system's paragraphs do.
    auto shown = text;
    // One UTF-16 unit replaces another, so indexes into the shown text and into `text_` stay the
    // same.
    shown.replace(QChar::LineFeed, QChar::LineSeparator);
    layout_ = std::make_unique<QTextLayout>(shown, font);
    QTextOption option;
    option.setTextDirection(isRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Without AlignAbsolute, Qt mirrors left and right in right-to-left text, and AlignRight would
    // end up on the left.
    option.setAlignment((isRightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    // A word wider than the whole line is broken inside instead of running out of the container.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    tops_.clear();
    heights_.clear();
    starts_.clear();
    cells_.clear();
}

void PracticeTextLayout::layOut(qreal width) {
    ++layoutCount_;
    // NaN, infinity and widths up to 1 all become 1.
    width_ = std::isfinite(width) && width > 1 ? width : 1;
    tops_.clear();
    heights_.clear();
    starts_.clear();
    layout_->beginLayout();
    qreal y = 0;
    for (;;) {
        auto line = layout_->createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLeadingIncluded(true);
        // The width makes Qt fill the line, so its height and text range can be read only after
        // this.
        line.setLineWidth(width_);
        line.setPosition(QPointF(0, y));
        // The font's line height is the least a line takes. With a line height of 27 and spacing
        // of 8, a line measuring 30.2 takes 31 + 8 = 39.
        auto height = std::max(lineHeight_, std::ceil(line.height())) + spacing_;
        tops_.push_back(y);
        heights_.push_back(height);
        starts_.push_back(line.textStart());
        y += height;
    }
    layout_->endLayout();
    // One empty slot per line, which also forgets the cells of the former width. `lineLayout`
    // indexes this table by line number.
    cells_.assign(tops_.size(), std::nullopt);
}

qreal PracticeTextLayout::usedHeight() const {
    if (text_.isEmpty() || tops_.empty()) {
        return 0;
    }
    // Includes the spacing below the last line.
    return tops_.back() + heights_.back();
}

int PracticeTextLayout::lineAt(int index) const {
    if (starts_.empty()) {
        return 0;
    }
    // An index at the text's end, where the caret stands after the last character, counts as that
    // last character.
    auto clamped = std::clamp(index, 0, std::max(0, length() - 1));
    auto after = std::upper_bound(starts_.begin(), starts_.end(), clamped);
    return std::max(0, static_cast<int>(after - starts_.begin()) - 1);
}

QRectF PracticeTextLayout::lineRect(int line) const {
    if (line < 0 || line >= lineCount()) {
        return {};
    }
    return {0, tops_[line], width_, heights_[line]};
}

qreal PracticeTextLayout::lineTextHeight(int line) const {
    if (line < 0 || line >= lineCount()) {
        return 0;
    }
    return heights_[line] - spacing_;
}

int PracticeTextLayout::lineStart(int line) const {
    return line >= 0 && line < lineCount() ? starts_[line] : 0;
}

int PracticeTextLayout::lineEnd(int line) const {
    return line + 1 < lineCount() ? starts_[line + 1] : length();
}

// With tops 0, 30 and 60, the band 30 to 60 gives {1, 2}: a line that starts at `bottom` is left
// out. For an empty band `first` still names the line at or above it, which `characterAt` relies
// on; past the end that is the last line.
std::pair<int, int> PracticeTextLayout::linesBetween(qreal top, qreal bottom) const {
    auto first = std::upper_bound(tops_.begin(), tops_.end(), top);
    int from = std::max(0, static_cast<int>(first - tops_.begin()) - 1);
    auto last = std::lower_bound(tops_.begin(), tops_.end(), bottom);
    int to = static_cast<int>(last - tops_.begin());
    return {from, std::max(from, to)};
}

// The text must have been laid out, or `at` throws. Filling a slot does not move the others, so
// the reference holds until the next `setText` or `layOut`.
const LineLayout& PracticeTextLayout::lineLayout(int index) const {
    auto line = lineAt(index);
    auto& cached = cells_.at(line);
    if (!cached) {
        cached = makeLineLayout(line);
    }
    return *cached;
}

// Turns clusters into insertion points and each pair of neighbouring points into a cell. Where the
// direction changes a point has two candidate positions, and the cell picks the one that fits its
// character.
LineLayout PracticeTextLayout::makeLineLayout(int line) const {
    const auto textLine = layout_->lineAt(line);
    LineLayout result{lineRect(line), lineStart(line), lineEnd(line), {}};
    const auto clusters = clustersOf(*layout_, textLine);

    // Insertion points in logical order: each index has the leading edge of its own character and, where
    // the writing direction changes, also the trailing edge of the character before it.
    struct Point {
        int index;
        std::vector<qreal> positions;
    };
    std::vector<Point> points;
    std::optional<bool> level;
    std::optional<bool> previousLevel;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const auto& cluster = clusters[k];
        qreal x = 0;
        if (cluster.hasGlyphs) {
            x = cluster.leadingEdge();
        } else {
            x = k > 0 ? points.back().positions.front() : textLine.cursorToX(cluster.start);
        }
        // A cluster without glyphs leaves `level` alone, so a direction change is still noticed
        // across it.
        previousLevel = level;
        if (cluster.hasGlyphs) {
            level = cluster.isRightToLeft;
        }
        Point point{cluster.start, {x}};
        if (k > 0) {
            auto alternate = clusters[k - 1].hasGlyphs ? clusters[k - 1].trailingEdge() : x;
            if (alternate != x && level != previousLevel) {
                point.positions.push_back(alternate);
            }
        }
        if (!cluster.hasGlyphs && k > 0) {
            // A character without glyphs stands where the one before it ends.
            point.positions = {clusters[k - 1].hasGlyphs ? clusters[k - 1].trailingEdge() : x};
        }
        points.push_back(std::move(point));
    }
    if (!clusters.empty()) {
        const auto& last = clusters.back();
        // The line needs one more point than it has clusters, to close the last cell at the line's
        // end.
        auto x = last.hasGlyphs ? last.trailingEdge() : points.back().positions.front();
        points.push_back({result.end, {x}});
    }

    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[i + 1];
        // Takes the closest pair of candidates; on a tie the earlier pair, made of leading edges,
        // wins. Say a left-to-right letter spans 0–10 and two right-to-left letters follow, at
        // 20–30 and 10–20. The points are {0}, {30, 10}, {20} and {10}, so the cells run 0 to 10,
        // 30 to 20 and 20 to 10.
        qreal bestA = a.positions.front();
        qreal bestB = b.positions.front();
        auto best = std::numeric_limits<qreal>::infinity();
        for (auto xa : a.positions) {
            for (auto xb : b.positions) {
                if (std::abs(xb - xa) < best) {
                    best = std::abs(xb - xa);
                    bestA = xa;
                    bestB = xb;
                }
            }
        }
        result.cells.push_back({a.index, b.index, bestA, bestB});
    }
    return result;
}

// Collects the cells that meet the range line by line and joins those that touch. A range across a
// direction change can leave several separate rectangles on one line.
std::vector<QRectF> PracticeTextLayout::segmentRects(int from, int to) const {
    std::vector<QRectF> rects;
    from = std::max(from, 0);
    to = std::min(to, length());
    for (int i = from; i < to;) {
        const auto& line = lineLayout(i);
        std::vector<std::pair<qreal, qreal>> segments;
        for (const auto& cell : line.cells) {
            if (cell.start >= to || cell.end <= from) {
                continue;
            }
            auto lo = std::min(cell.leading, cell.trailing);
            auto hi = std::max(cell.leading, cell.trailing);
            // Cells without visible width, such as a line break's, would give slivers.
            if (hi - lo <= 0.1) {
                continue;
            }
            auto touching = std::find_if(segments.begin(), segments.end(), [&](const auto& segment) {
                // Half a unit of slack bridges rounding gaps: 0–10 and 10.3–20 become 0–20.
                return lo <= segment.second + 0.5 && segment.first - 0.5 <= hi;
            });
            if (touching == segments.end()) {
                segments.emplace_back(lo, hi);
            } else {
                touching->first = std::min(touching->first, lo);
                touching->second = std::max(touching->second, hi);
            }
        }
        for (const auto& [lo, hi] : segments) {
            rects.emplace_back(lo, line.rect.top(), hi - lo, lineHeight_);
        }
        // Goes on with the next line; the `i + 1` guarantees progress in every case.
        i = std::max(i + 1, line.end);
    }
    return rects;
}

std::optional<int> PracticeTextLayout::characterAt(QPointF point) const {
    if (text_.isEmpty() || point.y() < 0) {
        return std::nullopt;
    }
    auto line = linesBetween(point.y(), point.y()).first;
    // Rejects the spacing below a line and everything under the last one.
    if (line >= lineCount() || point.y() >= tops_[line] + lineHeight_) {
        return std::nullopt;
    }
    for (const auto& cell : lineLayout(lineStart(line)).cells) {
        auto lo = std::min(cell.leading, cell.trailing);
        auto hi = std::max(cell.leading, cell.trailing);
        // The right edge is excluded, so a shared edge belongs to one cell only and a cell without
        // width is never hit.
        if (point.x() >= lo && point.x() < hi) {
            return cell.start;
        }
    }
    return std::nullopt;
}

void PracticeTextLayout::drawLine(QPainter& painter, int line, QPointF origin,
                                  const QList<QTextLayout::FormatRange>& colours) const {
    if (line < 0 || line >= lineCount() || text_.isEmpty()) {
        return;
    }
    // Each piece of the line is drawn once, in its colour, from its own glyphs. QTextLayout::draw would
    // draw the whole line again for every coloured range, clipped to it.
    const auto textLine = layout_->lineAt(line);
    const int from = textLine.textStart();
    const int to = from + textLine.textLength();
    const QPointF position = origin + layout_->position();
    const QPen basePen = painter.pen();
    auto draw = [&](int start, int end, const QPen& pen) {
        if (start >= end) {
            return;
        }
        painter.setPen(pen);
        for (const auto& run : textLine.glyphRuns(start, end - start)) {
            painter.drawGlyphRun(position, run);
        }
    };
    // A copy, because the ranges have to be in order of their start for the walk below.
    auto ranges = colours;
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    int next = from;
    for (const auto& range : ranges) {
        const int start = std::clamp(range.start, next, to);
        const int end = std::clamp(range.start + range.length, start, to);
        draw(next, start, basePen);
        draw(start, end, QPen(range.format.foreground(), 0));
        next = std::max(next, end);
    }
    draw(next, to, basePen);
    painter.setPen(basePen);
}

qreal PracticeTextLayout::baseline(int line) const {
    if (line < 0 || line >= lineCount()) {
        return 0;
    }
    return layout_->lineAt(line).y() + layout_->lineAt(line).ascent();
}

} // namespace keystrel
