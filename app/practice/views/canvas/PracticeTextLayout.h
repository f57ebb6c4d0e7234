#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace keystrel {

// One visual cell of a laid-out line, between two neighbouring insertion points. x positions are in
// container coordinates; `trailing` is below `leading` inside right-to-left runs and equal to it for a
// character that takes no width.
struct Cell {
    int start = 0;
    int end = 0;
    qreal leading = 0;
    qreal trailing = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The line of a character: its fragment (whose height includes the line spacing), its character range
// and its cells in ascending `start` order.
struct LineLayout {
    QRectF rect;
    int start = 0;
    int end = 0;
    std::vector<Cell> cells;
};

// The practice text laid out into a container of one width, with the per-line geometry the canvas draws
// its caret, highlights and marks from. Indexes and lengths are UTF-16 units of the text.
class PracticeTextLayout {
public:
    PracticeTextLayout();
    ~PracticeTextLayout();
    PracticeTextLayout(const PracticeTextLayout&) = delete;
    PracticeTextLayout& operator=(const PracticeTextLayout&) = delete;

    // Takes the text, its font and writing direction; the line spacing is 0.4 of the font size. Lays
    // nothing out yet.
    void setText(const QString& text, const QFont& font, qreal fontSize, bool isRightToLeft);
    // Breaks the text into lines of the width (at least 1 point); the only place that lays text out.
    void layOut(qreal width);
    // How often `layOut` ran: a keystroke must never add to it.
    [[nodiscard]] int layoutCount() const { return layoutCount_; }

    [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] bool isRightToLeft() const { return isRightToLeft_; }
    [[nodiscard]] const QFont& font() const { return font_; }
    [[nodiscard]] qreal fontSize() const { return fontSize_; }
    [[nodiscard]] qreal lineHeight() const { return lineHeight_; }
    [[nodiscard]] qreal width() const { return width_; }
    // The height of all line fragments; 0 for an empty text.
    [[nodiscard]] qreal usedHeight() const;

    [[nodiscard]] int lineCount() const { return static_cast<int>(tops_.size()); }
    // The line of the character at `index`, clamped to the text; 0 for an empty text.
    [[nodiscard]] int lineAt(int index) const;
    [[nodiscard]] QRectF lineRect(int line) const;
    // The height of the line's glyphs, without the spacing below: above `lineHeight` where a fallback
    // font (Arabic, emoji) reaches further than the text's own font.
    [[nodiscard]] qreal lineTextHeight(int line) const;
    [[nodiscard]] int lineStart(int line) const;
    [[nodiscard]] int lineEnd(int line) const;
    // The first and one past the last line whose fragment meets the band from `top` to `bottom`.
    [[nodiscard]] std::pair<int, int> linesBetween(qreal top, qreal bottom) const;

    // The line of the character at `index` (clamped) with its cells; computed once per layout.
    [[nodiscard]] const LineLayout& lineLayout(int index) const;
    // One rectangle per visual run and line of the range, `lineHeight` tall at each line's top.
    [[nodiscard]] std::vector<QRectF> segmentRects(int from, int to) const;
    // The character whose cell holds the point, if any: the point lies in a line's text height and in
    // a cell of that line.
    [[nodiscard]] std::optional<int> characterAt(QPointF point) const;

    // The line's glyphs at `origin` (the container's origin), the base colour from the painter's pen
    // and the colours of the ranges over it.
    void drawLine(QPainter& painter, int line, QPointF origin,
                  const QList<QTextLayout::FormatRange>& colours) const;
    // The y of the line's baseline, in container coordinates.
    [[nodiscard]] qreal baseline(int line) const;

private:
    [[nodiscard]] LineLayout makeLineLayout(int line) const;

    QString text_;
    QFont font_;
    qreal fontSize_ = 0;
    bool isRightToLeft_ = false;
    qreal lineHeight_ = 0;
    qreal spacing_ = 0;
    qreal width_ = 1;
    std::unique_ptr<QTextLayout> layout_;
    std::vector<qreal> tops_;
    std::vector<qreal> heights_;
    std::vector<int> starts_;
    mutable std::vector<std::optional<LineLayout>> cells_;
    int layoutCount_ = 0;
};

} // namespace keystrel
