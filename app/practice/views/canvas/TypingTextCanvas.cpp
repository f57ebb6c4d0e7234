#include "TypingTextCanvas.h"

#include "CanvasAccessibility.h"
#include "CanvasCaret.h"
#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"
#include "app/ui/TextStyles.h"
#include "app/ui/rules/Palette.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
#include <vector>

namespace keystrel {

namespace {

QFont canvasFont(const QString& family, qreal size) {
    auto pixels = std::max(1, static_cast<int>(std::lround(size)));
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) {
        QFont font(family);
        font.setPixelSize(pixels);
        return font;
    }
    auto font = TextStyles::systemFont(pixels);
    font.setPixelSize(pixels);
    return font;
}

QTextLayout::FormatRange colourRange(int from, int to, const QColor& colour) {
    QTextLayout::FormatRange range;
    range.start = from;
    range.length = to - from;
    range.format.setForeground(colour);
    return range;
}

// The typing line's picture is shown in tiles of this many device pixels across: the software renderer
// repaints a changed node whole, and a keystroke changes a character or two of a line as wide as the text.
constexpr int tileWidth = 128;

// The tiles of one line's picture, left to right.
using LineTiles = std::vector<QSGImageNode*>;

// The scene graph side of the canvas: the lines under one translation that scrolls them, and while a
// heatmap fades in, the lines as they were above them.
class LinesNode : public QSGTransformNode {
public:
    LinesNode() {
        appendChildNode(&current);
        appendChildNode(&fading);
    }
    ~LinesNode() override {
        removeAllChildNodes();
        clear(current, currentLines);
        clear(fading, fadingLines);
    }

    static void remove(QSGOpacityNode& parent, LineTiles& tiles) {
        for (auto* tile : tiles) {
            parent.removeChildNode(tile);
            delete tile;
        }
        tiles.clear();
    }

    static void clear(QSGOpacityNode& parent, std::map<int, LineTiles>& nodes) {
        for (auto& [line, tiles] : nodes) {
            remove(parent, tiles);
        }
        nodes.clear();
    }

    // Moves the lines to `offset`. Setting a matrix marks the whole subtree dirty even when it is the same
    // one, and the software renderer then repaints every line in view: set it only when the text scrolled.
    void scrollTo(float offset) {
        if (offset == shownOffset) {
            return;
        }
        shownOffset = offset;
        QMatrix4x4 matrix;
        matrix.translate(0, -offset);
        setMatrix(matrix);
    }

    QSGOpacityNode current;
    QSGOpacityNode fading;
    float shownOffset = 0;
    std::map<int, LineTiles> currentLines;
    std::map<int, LineTiles> fadingLines;
};

// Gives the tile at `column` (device pixels) of a line, `width` across, its part of the line's picture.
void showTile(QQuickWindow& window, QSGImageNode& tile, const QImage& image, const QRectF& lineRect,
              int column, int width) {
    const QRect pixels(column, 0, std::min(width, image.width() - column), image.height());
    const auto scale = image.devicePixelRatio();
    // The software renderer reads the texture as soon as the node joins the tree.
    tile.setTexture(window.createTextureFromImage(image.copy(pixels)));
    tile.setRect(
        QRectF(lineRect.left() + column / scale, lineRect.top(), pixels.width() / scale, lineRect.height()));
}

template <typename Lines>
void syncLines(QQuickWindow& window, QSGOpacityNode& parent, std::map<int, LineTiles>& nodes, Lines& lines,
               bool reset) {
    if (reset) {
        LinesNode::clear(parent, nodes);
    }
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (!lines.contains(it->first)) {
            LinesNode::remove(parent, it->second);
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [index, line] : lines) {
        auto& tiles = nodes[index];
        const auto width = line.isTiled ? tileWidth : std::max(1, line.image.width());
        const auto count = static_cast<std::size_t>((line.image.width() + width - 1) / width);
        if (!line.isNew && tiles.size() == count) {
            // Only the tiles a keystroke painted in take a new picture.
            for (auto column = line.changedFrom / width * width; column < line.changedTo; column += width) {
                showTile(window, *tiles[static_cast<std::size_t>(column / width)], line.image, line.rect,
                         column, width);
            }
        } else {
            if (tiles.size() != count) {
                LinesNode::remove(parent, tiles);
            }
            for (std::size_t i = 0; i < count; ++i) {
                const auto isAdded = i == tiles.size();
                if (isAdded) {
                    tiles.push_back(window.createImageNode());
                    tiles.back()->setOwnsTexture(true);
                }
                showTile(window, *tiles[i], line.image, line.rect, static_cast<int>(i) * width, width);
                if (isAdded) {
                    parent.appendChildNode(tiles.back());
                }
            }
        }
        line.isNew = false;
        line.changedFrom = 0;
        line.changedTo = 0;
    }
}

} // namespace

TypingTextCanvas::TypingTextCanvas(QQuickItem* parent) : QQuickItem(parent), caret_(new CanvasCaret(this)) {
    setFlag(ItemHasContents);
    setClip(true);
    installCanvasAccessibility();
    caret_->setZ(1);
    caret_->setColor(Palette::color(ui::ColorToken::caret));
    scroll_.setDuration(220);
    scroll_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&scroll_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (scroll_.state() != QAbstractAnimation::Running) {
            return;
        }
        // Whole device pixels keep the glyphs sharp while they move.
        auto scale = backingScale();
        setOffset(std::round(value.toReal() * scale) / scale);
    });
    connect(&scroll_, &QVariantAnimation::finished, this, [this] { setOffset(targetOffset_); });
    heatmapTransition_.setDuration(650);
    QEasingCurve fadeCurve(QEasingCurve::BezierSpline);
    fadeCurve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.4, 1), QPointF(1, 1));
    heatmapTransition_.setEasingCurve(fadeCurve);
    heatmapTransition_.setStartValue(0.0);
    heatmapTransition_.setEndValue(1.0);
    connect(&heatmapTransition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        heatmapFade_ = value.toReal();
        update();
    });
    connect(&heatmapTransition_, &QVariantAnimation::finished, this, [this] {
        fadingLines_.clear();
        heatmapFade_ = 1;
        update();
    });
    peekTimer_.setSingleShot(true);
    connect(&peekTimer_, &QTimer::timeout, this, [this] {
        if (!peekWord_) {
            showPeek();
        } else if (hoveredWord_ == peekWord_) {
            peekWord_.reset();
            clearHoveredWord();
        }
    });
    connect(Appearance::instance(), &Appearance::changed, this, &TypingTextCanvas::appearanceChanged);
    relayout();
}

TypingTextCanvas::~TypingTextCanvas() = default;

void TypingTextCanvas::request() {
    emit inputsChanged();
    polish();
    // Marked for repainting before the frame: an item that first changes while the frame polishes makes
    // the software renderer draw a second, empty frame after it.
    update();
}

void TypingTextCanvas::requestProgress() {
    request();
    // Over the text already laid out, the caret moves now, not in the polish, for the reason above. A new
    // text or width takes its progress in the polish, together with the new layout.
    if (requested_.text == text_ && requested_.isRightToLeft == isRightToLeft_ &&
        requested_.fontSize == fontSize_ && requested_.fontFamily == fontFamily_ &&
        laidOutWidth_ == width() && caretStyleNamed(requested_.caretStyle) == caretStyle_) {
        applyProgress(requested_.correctEnd, requested_.wrongEnd, requested_.showsCaret,
                      requested_.caretBlinks);
    }
}

void TypingTextCanvas::setText(const QString& text) {
    if (text != requested_.text) {
        requested_.text = text;
        request();
    }
}

void TypingTextCanvas::setRightToLeft(bool rightToLeft) {
    if (rightToLeft != requested_.isRightToLeft) {
        requested_.isRightToLeft = rightToLeft;
        request();
    }
}

void TypingTextCanvas::setFontSize(qreal size) {
    if (size != requested_.fontSize) {
        requested_.fontSize = size;
        request();
    }
}

void TypingTextCanvas::setFontFamily(const QString& family) {
    if (family != requested_.fontFamily) {
        requested_.fontFamily = family;
        request();
    }
}

void TypingTextCanvas::setCaretStyle(const QString& style) {
    if (style != requested_.caretStyle) {
        requested_.caretStyle = style;
        request();
    }
}

void TypingTextCanvas::setCorrectEnd(int end) {
    if (end != requested_.correctEnd) {
        requested_.correctEnd = end;
        requestProgress();
    }
}

void TypingTextCanvas::setWrongEnd(int end) {
    if (end != requested_.wrongEnd) {
        requested_.wrongEnd = end;
        requestProgress();
    }
}

void TypingTextCanvas::setShowsCaret(bool shows) {
    if (shows != requested_.showsCaret) {
        requested_.showsCaret = shows;
        requestProgress();
    }
}

void TypingTextCanvas::setCaretBlinks(bool blinks) {
    if (blinks != requested_.caretBlinks) {
        requested_.caretBlinks = blinks;
        requestProgress();
    }
}

void TypingTextCanvas::setHeatmap(const QVariant& analysis) {
    heatmapInput_ = analysis;
    std::optional<SessionAnalysis> value;
    if (analysis.canConvert<SessionAnalysis>()) {
        value = analysis.value<SessionAnalysis>();
    }
    if (value != analysis_) {
        analysis_ = std::move(value);
        analysisChanged_ = true;
        request();
    }
}

void TypingTextCanvas::updatePolish() {
    isPolishing_ = true;
    applyInputs();
    paintVisibleLines();
    isPolishing_ = false;
    if (announcesCursor_) {
        announcesCursor_ = false;
        announceCanvasCursor(*this);
    }
}

void TypingTextCanvas::schedulePaint() {
    if (!isPolishing_) {
        polish();
    }
}

void TypingTextCanvas::applyInputs() {
    auto textChanged = requested_.text != text_;
    applyText(requested_.text, requested_.isRightToLeft, requested_.fontSize, requested_.fontFamily);
    if (laidOutWidth_ != width()) {
        relayout();
    }
    applyCaretStyle(caretStyleNamed(requested_.caretStyle));
    applyProgress(requested_.correctEnd, requested_.wrongEnd, requested_.showsCaret, requested_.caretBlinks);
    // The heatmap is built only when the analysis or the text changed, and applied only when it differs.
    if (analysisChanged_ || textChanged) {
        analysisChanged_ = false;
        std::optional<TextHeatmap> heatmap;
        if (analysis_ && QString::fromStdString(analysis_->text) == text_) {
            heatmap.emplace(*analysis_);
        }
        applyHeatmap(std::move(heatmap));
    }
}

void TypingTextCanvas::applyText(const QString& text, bool isRightToLeft, qreal fontSize,
                                 const QString& fontFamily) {
    if (text == text_ && isRightToLeft == isRightToLeft_ && fontSize == fontSize_ &&
        fontFamily == fontFamily_) {
        return;
    }
    // A heatmap marks positions of the text: it still holds in another font, size or direction.
    if (text != text_) {
        heatmap_.reset();
        setAcceptHoverEvents(false);
    }
    text_ = text;
    isRightToLeft_ = isRightToLeft;
    fontSize_ = fontSize;
    fontFamily_ = fontFamily;
    layout_.setText(text, canvasFont(fontFamily, fontSize), fontSize, isRightToLeft);
    correctEnd_ = 0;
    wrongEnd_ = 0;
    peekTimer_.stop();
    peekWord_.reset();
    clearHoveredWord();
    scroll_.stop();
    offset_ = 0;
    targetOffset_ = 0;
    relayout();
    announceCanvasText(*this);
}

void TypingTextCanvas::applyCaretStyle(CaretStyle style) {
    if (style == caretStyle_) {
        return;
    }
    caretStyle_ = style;
    caret_->setBaseOpacity(style == CaretStyle::block ? 0.35 : 1.0);
    moveCaret(false);
    updateBlink();
}

void TypingTextCanvas::applyProgress(int correct, int wrong, bool showsCaret, bool caretBlinks) {
    wrong = std::clamp(wrong, 0, layout_.length());
    correct = std::clamp(correct, 0, wrong);
    if (showsCaret != showsCaret_ || caretBlinks != caretBlinks_) {
        showsCaret_ = showsCaret;
        caretBlinks_ = caretBlinks;
        updateBlink();
    }
    if (correct == correctEnd_ && wrong == wrongEnd_) {
        return;
    }
    auto from = std::min({correct, correctEnd_, wrongEnd_, wrong});
    auto to = std::max({correct, correctEnd_, wrongEnd_, wrong});
    correctEnd_ = correct;
    wrongEnd_ = wrong;
    invalidateLines(from, to);
    moveCaret(!motionReduced());
    scrollToCaret(!motionReduced());
    // Told once a frame: a keystroke may set its two ends one after the other.
    announcesCursor_ = true;
}

void TypingTextCanvas::applyHeatmap(std::optional<TextHeatmap> heatmap) {
    if (heatmap == heatmap_) {
        return;
    }
    auto isNew = !heatmap_ && heatmap;
    heatmap_ = std::move(heatmap);
    setAcceptHoverEvents(heatmap_.has_value());
    peekTimer_.stop();
    peekWord_.reset();
    clearHoveredWord();
    if (isNew && !motionReduced() && isShown()) {
        // The lines as they were cross-fade into the heatmap.
        fadingLines_ = lines_;
        for (auto& [index, line] : fadingLines_) {
            line.isNew = true;
        }
        heatmapFade_ = 0;
        heatmapTransition_.start();
    }
    invalidateAll();
    if (isNew) {
        startPeek();
    }
}

void TypingTextCanvas::relayout() {
    laidOutWidth_ = width();
    layout_.layOut(std::max(1.0, width() - 2 * textInsetSide));
    qreal tallest = layout_.lineHeight();
    for (int line = 0; line < layout_.lineCount(); ++line) {
        tallest = std::max(tallest, layout_.lineRect(line).height());
    }
    const bool tallestChanged = tallest != tallestLine_;
    tallestLine_ = tallest;
    lines_.clear();
    dirtyLines_.clear();
    nodesReset_ = true;
    heatmapTransition_.stop();
    fadingLines_.clear();
    heatmapFade_ = 1;
    scroll_.stop();
    moveCaret(false);
    scrollToCaret(false);
    updateEdgeFade();
    schedulePaint();
    update();
    // Last: the page may resize the canvas for it.
    if (tallestChanged) {
        emit tallestLineChanged();
    }
}

void TypingTextCanvas::invalidateLines(int from, int to) {
    if (from >= to) {
        return;
    }
    auto first = layout_.lineAt(from);
    auto last = layout_.lineAt(to - 1);
    for (auto line = first; line <= last; ++line) {
        const std::pair range{std::max(from, layout_.lineStart(line)), std::min(to, layout_.lineEnd(line))};
        auto [dirty, isNew] = dirtyLines_.try_emplace(line, range);
        if (!isNew && dirty->second) {
            dirty->second = std::pair{std::min(dirty->second->first, range.first),
                                      std::max(dirty->second->second, range.second)};
        }
    }
    schedulePaint();
}

void TypingTextCanvas::invalidateAll() {
    for (int line = 0; line < layout_.lineCount(); ++line) {
        dirtyLines_[line] = std::nullopt;
    }
    schedulePaint();
}

void TypingTextCanvas::paintVisibleLines() {
    // The lines in view and a screen above and below it have pictures; the rest are dropped.
    auto band = std::max(height(), 1.0);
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
        if (shown != lines_.end() && shown->second.rect == lineRect && dirty->second) {
            // A keystroke recolours a character or two: only they are painted again, the line's
            // picture kept around them.
            auto& kept = shown->second;
            auto [from, to] = paintLinePart(line, kept.image, dirty->second->first, dirty->second->second);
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
    dirtyLines_.clear();
    const auto typingLine = layout_.length() > 0 ? layout_.lineAt(wrongEnd_) : -1;
    for (auto& [index, shown] : lines_) {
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
    if (changed.isNull()) {
        part = QRectF(0, rect.top(), width(), rect.height());
    }
    const QRect pixels =
        QRectF(part.left() * scale, 0, part.width() * scale, image.height()).toAlignedRect() &
        QRect(QPoint(), image.size());
    QPainter painter(&image);
    const QRectF clip(pixels.left() / scale, rect.top(), pixels.width() / scale, rect.height());
    painter.translate(0, -rect.top());
    painter.setClipRect(clip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(clip, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawLine(painter, line);
    return {pixels.left(), pixels.right() + 1};
}

void TypingTextCanvas::drawLine(QPainter& painter, int line) const {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPointF origin(textInsetSide, textInsetTop);
    const auto from = layout_.lineStart(line);
    const auto to = layout_.lineEnd(line);
    const auto top = layout_.lineRect(line).top();
    auto onThisLine = [&](const QRectF& r) { return r.top() == top; };

    if (correctEnd_ < wrongEnd_ && correctEnd_ < to && wrongEnd_ > from) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(ui::ColorToken::typedWrongFill));
        for (const auto& r : layout_.segmentRects(std::max(correctEnd_, from), std::min(wrongEnd_, to))) {
            if (onThisLine(r)) {
                painter.drawRoundedRect(r.translated(origin).adjusted(-1, 0, 1, 0), 4, 4);
            }
        }
    }

    painter.setPen(Palette::color(ui::SystemColor::label));
    layout_.drawLine(painter, line, origin, colours(from, to));

    QFontMetricsF metrics(canvasFont(fontFamily_, fontSize_));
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
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::color(ui::ColorToken::heatmapMistake));
        for (auto position : heatmap_->mistakes) {
            if (position < from || position >= to || position >= layout_.length()) {
                continue;
            }
            for (const auto& r : layout_.segmentRects(position, position + 1)) {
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
    add(0, correctEnd_, Palette::color(ui::ColorToken::typedCorrect));
    add(correctEnd_, wrongEnd_, Palette::color(ui::ColorToken::typedWrong));
    return ranges;
}

QSGNode* TypingTextCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<LinesNode*>(old);
    if (!node) {
        node = new LinesNode;
        nodesReset_ = true;
    }
    node->scrollTo(static_cast<float>(offset_));
    syncLines(*window(), node->current, node->currentLines, lines_, nodesReset_);
    syncLines(*window(), node->fading, node->fadingLines, fadingLines_, nodesReset_);
    nodesReset_ = false;
    node->current.setOpacity(heatmapFade_);
    node->fading.setOpacity(1 - heatmapFade_);
    return node;
}

void TypingTextCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        // Laid out again before the next frame, together with any new text.
        schedulePaint();
    } else if (newGeometry.height() != oldGeometry.height()) {
        scrollToCaret(false);
        updateEdgeFade();
        schedulePaint();
    }
}

void TypingTextCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        invalidateAll();
    }
}

void TypingTextCanvas::updateBlink() {
    caret_->setVisible(showsCaret_);
    caret_->setBlinking(showsCaret_ && caretBlinks_);
}

QPointF TypingTextCanvas::textOrigin() const {
    return {textInsetSide, textInsetTop - offset_};
}

void TypingTextCanvas::moveCaret(bool animated) {
    caret_->moveTo(caretRect(layout_, wrongEnd_, caretStyle_).translated(textOrigin()),
                   animated && isShown());
}

void TypingTextCanvas::scrollToCaret(bool animated) {
    scrollTo(scrollTarget(layout_, wrongEnd_, height()), animated);
}

void TypingTextCanvas::scrollTo(qreal offset, bool animated) {
    if (offset == targetOffset_ && offset == offset_) {
        return;
    }
    targetOffset_ = offset;
    if (animated && isShown()) {
        scroll_.stop();
        scroll_.setStartValue(offset_);
        scroll_.setEndValue(offset);
        scroll_.start();
    } else {
        scroll_.stop();
        setOffset(offset);
    }
}

void TypingTextCanvas::setOffset(qreal offset) {
    offset_ = offset;
    moveCaret(false);
    updateEdgeFade();
    schedulePaint();
    update();
}

void TypingTextCanvas::updateEdgeFade() {
    auto fade = edgeFade(height(), layout_.usedHeight(), offset_);
    if (fade != fade_) {
        fade_ = fade;
        emit edgeFadeChanged();
    }
}

void TypingTextCanvas::wheelEvent(QWheelEvent* event) {
    auto largest = largestOffset(layout_.usedHeight(), height());
    if (!(largest > 0)) {
        event->ignore();
        return;
    }
    scroll_.stop();
    qreal delta = 0;
    if (!event->pixelDelta().isNull()) {
        delta = event->pixelDelta().y();
    } else {
        // A notch of the wheel is 120 units and scrolls the desktop's number of lines.
        delta = event->angleDelta().y() / 120.0 * QGuiApplication::styleHints()->wheelScrollLines() *
                layout_.lineHeight();
    }
    targetOffset_ = std::clamp(offset_ - delta, 0.0, largest);
    clearHoveredWord();
    setOffset(targetOffset_);
    event->accept();
}

void TypingTextCanvas::hoverMoveEvent(QHoverEvent* event) {
    if (!heatmap_) {
        event->ignore();
        return;
    }
    peekTimer_.stop();
    peekWord_.reset();
    auto character = layout_.characterAt(event->position() - textOrigin());
    if (!character) {
        clearHoveredWord();
        return;
    }
    auto word = std::find_if(heatmap_->words.begin(), heatmap_->words.end(), [&](const auto& w) {
        return *character >= w.range.location && *character < w.range.end();
    });
    setHoveredWord(word == heatmap_->words.end() ? std::nullopt : std::optional<int>(word->sequence));
}

void TypingTextCanvas::hoverLeaveEvent(QHoverEvent*) {
    clearHoveredWord();
}

void TypingTextCanvas::setHoveredWord(std::optional<int> sequence) {
    if (!sequence) {
        clearHoveredWord();
        return;
    }
    if (sequence == hoveredWord_) {
        return;
    }
    hoveredWord_ = sequence;
    emit hoveredWordChanged();
    emit hoverWord(*sequence, wordRect(*sequence).value_or(QRectF()));
}

void TypingTextCanvas::clearHoveredWord() {
    if (!hoveredWord_) {
        return;
    }
    hoveredWord_.reset();
    emit hoveredWordChanged();
    emit hoverWord(-1, QRectF());
}

std::optional<QRectF> TypingTextCanvas::wordRect(int sequence) const {
    if (!heatmap_) {
        return std::nullopt;
    }
    auto word = std::find_if(heatmap_->words.begin(), heatmap_->words.end(),
                             [&](const auto& w) { return w.sequence == sequence; });
    if (word == heatmap_->words.end()) {
        return std::nullopt;
    }
    QRectF united;
    for (auto r : layout_.segmentRects(word->range.location, word->range.end())) {
        // The whole height of the word's glyphs, so that the card below it leaves their descenders clear.
        r.setHeight(
            std::max(r.height(), layout_.lineTextHeight(layout_.linesBetween(r.top(), r.top()).first)));
        united = united.isNull() ? r : united.united(r);
    }
    if (united.isNull()) {
        return std::nullopt;
    }
    united.setHeight(std::max(united.height(), layout_.lineHeight()));
    return united.translated(textOrigin());
}

void TypingTextCanvas::startPeek() {
    peekWord_.reset();
    peekTimer_.start(900);
}

void TypingTextCanvas::showPeek() {
    if (hoveredWord_ || !heatmap_ || heatmap_->words.empty()) {
        return;
    }
    const auto& words = heatmap_->words;
    auto chosen = words[std::min<std::size_t>(2, words.size() - 1)].sequence;
    QRectF visible(0, textInsetTop, width(), std::max(0.0, height() - textInsetTop - textInsetBottom));
    if (heatmap_->peek) {
        if (auto rect = wordRect(*heatmap_->peek); rect && visible.contains(*rect)) {
            chosen = *heatmap_->peek;
        }
    }
    setHoveredWord(chosen);
    peekWord_ = chosen;
    peekTimer_.start(1500);
}

void TypingTextCanvas::appearanceChanged() {
    caret_->setColor(Palette::color(ui::ColorToken::caret));
    invalidateAll();
}

bool TypingTextCanvas::motionReduced() const {
    return Appearance::instance()->motionReduced();
}

bool TypingTextCanvas::isShown() const {
    return window() != nullptr && window()->isVisible() && isVisible();
}

qreal TypingTextCanvas::backingScale() const {
    return window() ? window()->effectiveDevicePixelRatio() : 2;
}

} // namespace keystrel
