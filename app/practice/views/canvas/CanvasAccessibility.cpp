/*
 * Presents the typing canvas to assistive technology as read-only text. Once the factory is
 * installed, Qt can build a CanvasAccessible for a canvas; it stores no text or position of its
 * own but asks the canvas and its layout on each call. Offsets are clamped to the text before a
 * range is cut out or measured, and glyph rectangles go from layout coordinates through the text
 * origin to the screen. The two announce functions send the events for a changed text or position.
 */
#include "CanvasAccessibility.h"

#include "ItemAccessible.h"
#include "TypingTextCanvas.h"

#include <QCoreApplication>
#include <algorithm>

namespace keystrel {

namespace {

// The canvas as assistive technology reads it: a static text whose value is the practice text, whose
// insertion point is the end of the correctly typed part, with its lines as the canvas draws them.
class CanvasAccessible : public ItemAccessible, public QAccessibleTextInterface {
public:
    explicit CanvasAccessible(TypingTextCanvas* canvas) : ItemAccessible(canvas) {}

    [[nodiscard]] TypingTextCanvas* canvas() const { return static_cast<TypingTextCanvas*>(object()); }
    [[nodiscard]] const PracticeTextLayout& layout() const { return canvas()->textLayout(); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return QCoreApplication::translate("Practice", "Text to type");
        case QAccessible::Value:
            return layout().text();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.multiLine = true;
        state.invisible = !canvas()->isVisible();
        return state;
    }
    // Covers the text alone, not the whole item as the base class would.
    QRect rect() const override { return rangeRect(0, layout().length()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the text interface sits at its own address, and
        // the caller casts the returned void pointer straight to it.
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // With nothing ever selected, both ends collapse onto the insertion point.
    void selection(int, int* start, int* end) const override { *start = *end = cursorPosition(); }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Capped at the text length, so the insertion point never lies past the last character,
    // whatever the canvas reports.
    int cursorPosition() const override { return std::min(canvas()->shownCorrectEnd(), layout().length()); }
    void setCursorPosition(int) override {}
    int characterCount() const override { return layout().length(); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    QString text(int start, int end) const override {
        auto [from, to] = clamped(start, end);
        return layout().text().mid(from, to - from);
    }

    // Lines are those of the drawn text; other boundaries are the usual ones.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        }
        // An empty text is answered here, before any line lookup, with the empty range at 0.
        if (layout().length() == 0) {
            *start = *end = 0;
            return {};
        }
        auto line = layout().lineAt(offset);
        *start = layout().lineStart(line);
        *end = layout().lineEnd(line);
        return text(*start, *end);
    }

    QRect characterRect(int offset) const override { return rangeRect(offset, offset + 1); }

    int offsetAtPoint(const QPoint& point) const override {
        auto* item = canvas();
        if (!item->window()) {
            return -1;
        }
        // The layout counts from the text origin, so that offset comes off first; a point on no
        // character gives -1.
        auto local = item->mapFromGlobal(point) - item->textOrigin();
        return layout().characterAt(local).value_or(-1);
    }

private:
    [[nodiscard]] std::pair<int, int> clamped(int start, int end) const {
        auto length = layout().length();
        auto from = std::clamp(start, 0, length);
        // The end is clamped against the clamped start, so a reversed range comes out empty: with
        // 10 characters, (7, 3) gives (7, 7) and (12, 15) gives (10, 10).
        return {from, std::clamp(end, from, length)};
    }

    // The bounding rectangle of the range's glyphs on screen; empty without a window.
    [[nodiscard]] QRect rangeRect(int start, int end) const {
        auto [from, to] = clamped(start, end);
        QRectF bounds;
        for (const auto& rect : layout().segmentRects(from, to)) {
            bounds = bounds.isNull() ? rect : bounds.united(rect);
        }
        return bounds.isNull() ? QRect() : screenRect(bounds.translated(canvas()->textOrigin()));
    }
};

} // namespace

void installCanvasAccessibility() {
    installItemAccessible<TypingTextCanvas, CanvasAccessible>();
}

void announceCanvasText(TypingTextCanvas& canvas) {
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(&canvas, canvas.textLayout().text());
        QAccessible::updateAccessibility(&event);
    }
}

void announceCanvasCursor(TypingTextCanvas& canvas) {
    if (QAccessible::isActive()) {
        // Same cap as in cursorPosition(), so the announced position agrees with the one a client
        // reads back.
        QAccessibleTextCursorEvent event(&canvas,
                                         std::min(canvas.shownCorrectEnd(), canvas.textLayout().length()));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace keystrel
