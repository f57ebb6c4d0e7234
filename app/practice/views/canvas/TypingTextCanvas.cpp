/*
 * Shows the practice text with its progress, caret and heatmap, and scrolls to follow the typing.
 * Setters only record the wanted values and ask for a polish; the polish compares them with the
 * applied state, updates what differs and paints the lines marked dirty. Progress over an
 * unchanged layout is the exception and is applied at once. A new text, font, size, direction or
 * width lays everything out again and discards the painted lines, while typing marks just the
 * characters it touched.
 */
#include "TypingTextCanvas.h"

#include "CanvasAccessibility.h"
#include "CanvasCaret.h"
#include "app/practice/session/TypingFonts.h"
#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"
#include "app/ui/rules/Palette.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace keystrel {

TypingTextCanvas::TypingTextCanvas(QQuickItem* parent) : QQuickItem(parent), caret_(new CanvasCaret(this)) {
    setFlag(ItemHasContents);
    setClip(true);
    installCanvasAccessibility();
    caret_->setZ(1);
    caret_->setColor(Palette::color(ui::ColorToken::caret));
    scroll_.setDuration(220);
    scroll_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&scroll_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // The animation can also report a value while it is stopped, for instance when its end
        // values are set; that must not move the text.
        if (scroll_.state() != QAbstractAnimation::Running) {
            return;
        }
        // Whole device pixels keep the glyphs sharp while they move.
        auto scale = backingScale();
        // At scale 2, 10.3 becomes 21 / 2 = 10.5.
        setOffset(std::round(value.toReal() * scale) / scale);
    });
    // Rounding may have left the last step beside the target, so the exact value is set at the
    // end.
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
        // The old lines are needed only while the fade runs.
        fadingLines_.clear();
        heatmapFade_ = 1;
        update();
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

// Applies progress right away when nothing that affects the layout is pending. The polish then
// applies the same values again and finds nothing to change.
void TypingTextCanvas::requestProgress() {
    request();
    // Over the text already laid out, the caret moves now, not in the polish, for the reason above. A new
    // text or width takes its progress in the polish, together with the new layout.
    if (requested_.text == text_ && requested_.isRightToLeft == isRightToLeft_ &&
        requested_.fontSize == fontSize_ && requested_.fontFamily == fontFamily_ &&
        laidOutWidth_ == width() && requested_.caretStyle == caretStyle_) {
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

void TypingTextCanvas::setCaretStyle(CaretShape::Shape shape) {
    const auto style = CaretShape::styleOf(shape);
    // A shape without a matching style leaves the current one in place.
    if (style && *style != requested_.caretStyle) {
        requested_.caretStyle = *style;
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
    // Any value that does not convert to an analysis removes the heatmap.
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
    // While this is set, `schedulePaint` asks for no further polish: lines marked by `applyInputs`
    // are painted by the call right after it.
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
    // The text goes first: it resets the progress to 0, and `applyProgress` clamps to the length
    // of the new text. It also lays out at the current width, so the check below does not lay out
    // a second time.
    applyText(requested_.text, requested_.isRightToLeft, requested_.fontSize, requested_.fontFamily);
    if (laidOutWidth_ != width()) {
        relayout();
    }
    applyCaretStyle(requested_.caretStyle);
    applyProgress(requested_.correctEnd, requested_.wrongEnd, requested_.showsCaret, requested_.caretBlinks);
    // The heatmap is built only when the analysis or the text changed, and applied only when it differs.
    if (analysisChanged_ || textChanged) {
        analysisChanged_ = false;
        std::optional<TextHeatmap> heatmap;
        // An analysis of another text would mark the wrong characters, so it gives no heatmap. It
        // is kept and tried again when the text changes.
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
        // Input is switched off here as well, because `applyHeatmap` returns early when there is
        // no heatmap before or after it.
        heatmap_.reset();
        setAcceptHoverEvents(false);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    text_ = text;
    isRightToLeft_ = isRightToLeft;
    fontSize_ = fontSize;
    fontFamily_ = fontFamily;
    layout_.setText(text, TypingFonts::font(fontFamily, fontSize), fontSize, isRightToLeft);
    // Matches a text nobody has typed in yet; the polish then applies the requested progress on
    // top of it.
    correctEnd_ = 0;
    wrongEnd_ = 0;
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
    // Keeps 0 <= correct <= wrong <= length. For a length of 10, ends of 12 and 14 both become 10.
    wrong = std::clamp(wrong, 0, layout_.length());
    correct = std::clamp(correct, 0, wrong);
    // Checked before the early return below, since the caret can appear or change its blinking
    // while both ends stay put.
    if (showsCaret != showsCaret_ || caretBlinks != caretBlinks_) {
        showsCaret_ = showsCaret;
        caretBlinks_ = caretBlinks;
        updateBlink();
    }
    if (correct == correctEnd_ && wrong == wrongEnd_) {
        return;
    }
    // Covers each character whose state may differ. Going from ends 6 and 8 to 6 and 7 marks 6 to
    // 8, so the deleted wrong character is repainted too.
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
    // Only the step from no heatmap to one is faded; replacing or removing a heatmap shows at
    // once.
    auto isNew = !heatmap_ && heatmap;
    heatmap_ = std::move(heatmap);
    setAcceptHoverEvents(heatmap_.has_value());
    setAcceptedMouseButtons(heatmap_ ? Qt::LeftButton : Qt::NoButton);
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
    scrollToCaret(false);
}

void TypingTextCanvas::relayout() {
    laidOutWidth_ = width();
    // The text gets the width between both side insets: 400 leaves 384. A canvas narrower than its
    // insets still lays out at 1.
    layout_.layOut(std::max(1.0, width() - 2 * textInsetSide));
    qreal tallest = layout_.lineHeight();
    for (int line = 0; line < layout_.lineCount(); ++line) {
        // These heights include the line spacing, unlike the starting value, which stands alone
        // only when there are no lines.
        tallest = std::max(tallest, layout_.lineRect(line).height());
    }
    const bool tallestChanged = tallest != tallestLine_;
    tallestLine_ = tallest;
    // Painted and dirty lines are keyed by line number, and after new line breaks a number stands
    // for other characters.
    lines_.clear();
    dirtyLines_.clear();
    nodesReset_ = true;
    // Stopping an animation early does not emit `finished`, so the end state of the fade is set by
    // hand.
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

// Marks the half-open range `from` to `to`, split at line boundaries so that each line holds only
// its own part.
void TypingTextCanvas::invalidateLines(int from, int to) {
    if (from >= to) {
        return;
    }
    auto first = layout_.lineAt(from);
    auto last = layout_.lineAt(to - 1);
    for (auto line = first; line <= last; ++line) {
        const std::pair range{std::max(from, layout_.lineStart(line)), std::min(to, layout_.lineEnd(line))};
        auto [dirty, isNew] = dirtyLines_.try_emplace(line, range);
        // An entry without a range means the whole line and stays that way. Otherwise the ranges
        // merge, gap included: 3–4 and 7–8 become 3–8.
        if (!isNew && dirty->second) {
            dirty->second = std::pair{std::min(dirty->second->first, range.first),
                                      std::max(dirty->second->second, range.second)};
        }
    }
    schedulePaint();
}

void TypingTextCanvas::invalidateAll() {
    for (int line = 0; line < layout_.lineCount(); ++line) {
        // Overwrites any partial range with the whole line.
        dirtyLines_[line] = std::nullopt;
    }
    schedulePaint();
}

void TypingTextCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) {
        // Laid out again before the next frame, together with any new text.
        schedulePaint();
    } else if (newGeometry.height() != oldGeometry.height()) {
        // The height does not affect line breaks, only how much is visible. If the width changed
        // too, `relayout` takes care of scrolling and fades.
        scrollToCaret(false);
        updateEdgeFade();
        schedulePaint();
    }
}

void TypingTextCanvas::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        // Lines already painted are painted again for the new window or pixel ratio.
        invalidateAll();
    }
}

void TypingTextCanvas::appearanceChanged() {
    // The caret holds a colour of its own, so it has to be given the new one. Line breaks do not
    // depend on colours, and repainting is enough.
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
    // Without a window there is no ratio to ask for, and 2 is assumed.
    return window() ? window()->effectiveDevicePixelRatio() : 2;
}

} // namespace keystrel
