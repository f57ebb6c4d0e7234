// The pictures of the canvas's lines: painted whole, or only where a keystroke recoloured them.
#include "TypingTextCanvas.h"
#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"
#include "app/ui/rules/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// Keeps pictures for the lines in or near view and brings them up to date with the typing position
// and the heatmap. paintVisibleLines takes the changes gathered in dirtyLines_ and, line by line,
// has paintLine make a new picture or paintLinePart repaint some columns in place. Both end in
// drawLine, so a repainted part matches the picture around it. What was painted is left in lines_
// as isNew or a range of columns, which the node sync reads and resets when it hands the pictures
// to the scene graph.
QTextLayout::FormatRange colourRange(int from, int to, const QColor& colour) {
    QTextLayout::FormatRange range;
    range.start = from;
    range.length = to - from;
    range.format.setForeground(colour);
    return range;
}

} // namespace

void TypingTextCanvas::paintVisibleLines() {
    // The lines in view and a screen above and below it have pictures; the rest are dropped.
    auto band = std::max(height(), 1.0);
    // Layout positions start below the top inset, hence the subtraction. With a height of 300 and
    // an offset of 500 the band runs from 200 to 1100, less the inset; `last` is exclusive.
    auto [first, last] =
        layout_.linesBetween(offset_ - band - textInsetTop, offset_ + 2 * band - textInsetTop);
    std::erase_if(lines_, [&](const auto& entry) { return entry.first < first || entry.first >= last; });
    auto changed = false;
    for (int line = first; line < last; ++line) {
        if (layout_.length() == 0) {
            break;
        }
        auto shown = lines_.find(line);
        auto dirty = dirtyLines_.find(line);
        if (shown != lines_.end() && dirty == dirtyLines_.end()) {
            continue;
        }
        auto rect = layout_.lineRect(line).translated(0, textInsetTop);
        const QRectF lineRect(0, rect.top(), width(), rect.height());
        // A picture that got this far has a dirty entry, so `dirty` can be dereferenced. An entry
        // without a range, or a line whose rectangle moved or changed width, needs the whole
        // picture again.
        if (shown != lines_.end() && shown->second.rect == lineRect && dirty->second) {
            // A keystroke recolours a character or two: only they are painted again, the line's
            // picture kept around them.
            auto& kept = shown->second;
            auto [from, to] = paintLinePart(line, kept.image, dirty->second->first, dirty->second->second);
            // Columns of an earlier pass that the nodes have not taken yet must stay in the range,
            // or their tiles would keep the old picture: 100 to 140 pending and 300 to 330 now
            // give 100 to 330.
            if (kept.changedTo > kept.changedFrom) {
                from = std::min(from, kept.changedFrom);
                to = std::max(to, kept.changedTo);
            }
            kept.changedFrom = from;
            kept.changedTo = to;
        } else {
            lines_[line] = {paintLine(line), lineRect, true};
        }
        ++linePaintCount_;
        changed = true;
    }
    // Entries for lines outside the band can go too: those lines have no picture and are painted
    // whole when they come into view.
    dirtyLines_.clear();
    const auto typingLine = layout_.length() > 0 ? layout_.lineAt(wrongEnd_) : -1;
    for (auto& [index, shown] : lines_) {
        // The typing position moved to or from this line, or its picture was just made untiled.
        // The tile width changes, so isNew makes the sync give all its tiles their part again.
        if (shown.isTiled != (index == typingLine)) {
            shown.isTiled = index == typingLine;
            shown.isNew = true;
            changed = true;
        }
    }
    if (changed || nodesReset_) {
        update();
    }
}

QImage TypingTextCanvas::paintLine(int line) const {
    auto rect = layout_.lineRect(line).translated(0, textInsetTop);
    auto scale = backingScale();
    QImage image(QSize(std::max(1, static_cast<int>(std::ceil(width() * scale))),
                       std::max(1, static_cast<int>(std::ceil(rect.height() * scale)))),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so that drawing is in the canvas's units while the picture
    // has device pixels: a width of 300.5 at a scale of 1.5 takes 451 columns.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(0, -rect.top());
    drawLine(painter, line);
    return image;
}

std::pair<int, int> TypingTextCanvas::paintLinePart(int line, QImage& image, int from, int to) const {
    const QPointF origin(textInsetSide, textInsetTop);
    const auto top = layout_.lineRect(line).top();
    QRectF changed;
    for (const auto& r : layout_.segmentRects(from, to)) {
        // A range may yield rectangles on other lines; only those with exactly this line's top
        // count.
        if (r.top() == top) {
            changed |= r.translated(origin);
        }
    }
    auto rect = layout_.lineRect(line).translated(0, textInsetTop);
    // Wide enough for the glyphs that hang over their cells, the mistake's rounded fill and the
    // underlines; in whole device pixels, so that the edges of the part meet the picture around it.
    const qreal margin = fontSize_ / 2 + 2;
    const auto scale = image.devicePixelRatio();
    QRectF part(changed.left() - margin, rect.top(), changed.width() + 2 * margin, rect.height());
    // No rectangle on this line says where the change is, so the full width is painted.
    if (changed.isNull()) {
        part = QRectF(0, rect.top(), width(), rect.height());
    }
    // Cut to the picture, since the margin can reach past its edges and the sync picks tiles by
    // these columns. At font size 20 and scale 1.5, a change from 100 to 110 widens by 12 to 88 to
    // 122, which is columns 132 to 183.
    const QRect pixels =
        QRectF(part.left() * scale, 0, part.width() * scale, image.height()).toAlignedRect() &
        QRect(QPoint(), image.size());
    QPainter painter(&image);
    const QRectF clip(pixels.left() / scale, rect.top(), pixels.width() / scale, rect.height());
    painter.translate(0, -rect.top());
    painter.setClipRect(clip);
    // The old pixels are replaced by transparent ones first; blending over them would thicken the
    // antialiased edges with every repaint. The normal mode must be back before the line is drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(clip, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawLine(painter, line);
    // QRect's right() is the last column inside, so one is added to make the end exclusive, as the
    // sync's loop expects.
    return {pixels.left(), pixels.right() + 1};
}

// Draws the whole line from the current state and leaves any limit to the painter's clip. The
// order matters: the fill goes under the glyphs, the underlines and mistake bars over them.
void TypingTextCanvas::drawLine(QPainter& painter, int line) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF origin(textInsetSide, textInsetTop);
    const auto from = layout_.lineStart(line);
    const auto to = layout_.lineEnd(line);
    const auto top = layout_.lineRect(line).top();
    auto onThisLine = [&](const QRectF& r) { return r.top() == top; };

    // Half-open ranges that overlap: for a line from 40 to 80 and wrong characters from 38 to 43,
    // the part from 40 to 43 is filled here and the rest with the line before.
    if (correctEnd_ < wrongEnd_ && correctEnd_ < to && wrongEnd_ > from) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(ui::ColorToken::typedWrongFill));
        for (const auto& r : layout_.segmentRects(std::max(correctEnd_, from), std::min(wrongEnd_, to))) {
            if (onThisLine(r)) {
                painter.drawRoundedRect(r.translated(origin).adjusted(-1, 0, 1, 0), 4, 4);
            }
        }
    }

    // The pen colours the characters that colours() gives no range, such as those not typed yet.
    painter.setPen(Palette::color(ui::SystemColor::label));
    layout_.drawLine(painter, line, origin, colours(from, to));

    QFontMetricsF metrics(layout_.font());
    auto underlineY = origin.y() + layout_.baseline(line) + metrics.underlinePos();
    auto underline = [&](int start, int end, const QColor& colour, qreal thickness, Qt::PenStyle style) {
        for (const auto& r : layout_.segmentRects(std::max(start, from), std::min(end, to))) {
            if (!onThisLine(r)) {
                continue;
            }
            QPen pen(colour, thickness, style, Qt::FlatCap);
            painter.setPen(pen);
            auto x = r.translated(origin);
            painter.drawLine(QPointF(x.left(), underlineY), QPointF(x.right(), underlineY));
        }
    };
    auto thin = std::max(1.0, metrics.lineWidth());
    if (heatmap_) {
        for (const auto& run : heatmap_->runs) {
            if (run.isDotted && run.range.location < to && run.range.end() > from) {
                auto colour =
                    run.speedRatio
                        ? toQColor(ui::speedHeatColor(Palette::currentAppearance(), *run.speedRatio))
                        : Palette::color(ui::SystemColor::label);
                underline(run.range.location, run.range.end(), colour, thin, Qt::DotLine);
            }
        }
        // The dotted underlines leave their pen set, which would outline the bars.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(ui::ColorToken::heatmapMistake));
        for (auto position : heatmap_->mistakes) {
            if (position < from || position >= to || position >= layout_.length()) {
                continue;
            }
            for (const auto& r : layout_.segmentRects(position, position + 1)) {
                // Inset by 1 on either side but at least 3 wide, so a mistake on a very narrow
                // character still shows: a cell 8 wide gets a bar of 6, one 2 wide a bar of 3.
                QRectF bar(r.left() + 1, r.top() + layout_.lineHeight() - 1, std::max(r.width() - 2, 3.0),
                           2.5);
                painter.drawRoundedRect(bar.translated(origin), 1.25, 1.25);
            }
        }
    } else if (Appearance::instance()->isHighContrast() && correctEnd_ < wrongEnd_) {
        // High contrast stands for telling wrong characters apart without colour.
        underline(correctEnd_, wrongEnd_, Palette::color(ui::ColorToken::typedWrong), 2 * thin,
                  Qt::SolidLine);
    }
}

QList<QTextLayout::FormatRange> TypingTextCanvas::colours(int from, int to) const {
    QList<QTextLayout::FormatRange> ranges;
    auto add = [&](int start, int end, const QColor& colour) {
        // Cut to the line asked for; what lies outside becomes empty and is dropped.
        start = std::max(start, from);
        end = std::min(end, to);
        if (start < end) {
            ranges.append(colourRange(start, end, colour));
        }
    };
    if (heatmap_) {
        // Typed and wrong colours give way to the heat of each word.
        for (const auto& run : heatmap_->runs) {
            if (run.speedRatio) {
                add(run.range.location, run.range.end(),
                    toQColor(ui::speedHeatColor(Palette::currentAppearance(), *run.speedRatio)));
            }
        }
        return ranges;
    }
    // With a line from 40 to 80, correctEnd_ 45 and wrongEnd_ 47, this gives 40 to 45 and 45 to
    // 47, and the rest keeps the painter's pen.
    add(0, correctEnd_, Palette::color(ui::ColorToken::typedCorrect));
    add(correctEnd_, wrongEnd_, Palette::color(ui::ColorToken::typedWrong));
    return ranges;
}

} // namespace keystrel
