#pragma once

#include "CaretGeometry.h"
#include "PracticeTextLayout.h"
#include "TextHeatmap.h"
#include "TextScrolling.h"
#include "app/practice/session/CaretShape.h"
#include "core/SessionAnalysis.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QVariantAnimation>
#include <map>
#include <optional>
#include <utility>

Q_DECLARE_METATYPE(keystrel::SessionAnalysis)

class QPainter;

namespace keystrel {

class CanvasCaret;

// The practice text: typed characters in the correct colour, wrong ones on a red fill, the rest in the
// label colour, with the caret at the typing position, a scroll that keeps the typing line in view, and
// after a finished run the word heatmap. The text is laid out once per text, font, direction and width;
// a keystroke recolours and repaints only the lines whose characters changed, each line being a node of
// its own, and moves the caret, which is an item of its own. Inputs set in one pass are applied together
// before the next frame, so a new text and its typing position arrive as one change. It never takes the
// keyboard focus. Positions are UTF-16 units of the text.
class TypingTextCanvas : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputsChanged)
    Q_PROPERTY(bool isRightToLeft READ isRightToLeft WRITE setRightToLeft NOTIFY inputsChanged)
    // Points; the line spacing is 0.4 of it.
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY inputsChanged)
    // A typing font's stored name (`TypingFonts`), empty for the system font, which a name the typing
    // fonts lack falls back to.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY inputsChanged)
    Q_PROPERTY(
        keystrel::CaretShape::Shape caretStyle READ caretStyle WRITE setCaretStyle NOTIFY inputsChanged)
    Q_PROPERTY(int correctEnd READ correctEnd WRITE setCorrectEnd NOTIFY inputsChanged)
    Q_PROPERTY(int wrongEnd READ wrongEnd WRITE setWrongEnd NOTIFY inputsChanged)
    Q_PROPERTY(bool showsCaret READ showsCaret WRITE setShowsCaret NOTIFY inputsChanged)
    Q_PROPERTY(bool caretBlinks READ caretBlinks WRITE setCaretBlinks NOTIFY inputsChanged)
    // A keystrel::SessionAnalysis, or nothing; shown only while its text is the canvas's text.
    Q_PROPERTY(QVariant heatmap READ heatmap WRITE setHeatmap NOTIFY inputsChanged)
    // The sequence number of the heatmap word shown as hovered, -1 for none.
    Q_PROPERTY(int hoveredWord READ hoveredWord NOTIFY hoveredWordChanged)
    // Where the text runs on beyond the top or bottom edge, for the fades over those edges.
    Q_PROPERTY(bool fadesTop READ fadesTop NOTIFY edgeFadeChanged)
    Q_PROPERTY(bool fadesBottom READ fadesBottom NOTIFY edgeFadeChanged)
    Q_PROPERTY(qreal topFadeEnd READ topFadeEnd NOTIFY edgeFadeChanged)
    Q_PROPERTY(qreal bottomFadeStart READ bottomFadeStart NOTIFY edgeFadeChanged)
    // The height of the text's tallest line, its spacing included.
    Q_PROPERTY(qreal tallestLine READ tallestLine NOTIFY tallestLineChanged)

public:
    explicit TypingTextCanvas(QQuickItem* parent = nullptr);
    ~TypingTextCanvas() override;

    [[nodiscard]] QString text() const { return requested_.text; }
    void setText(const QString& text);
    [[nodiscard]] bool isRightToLeft() const { return requested_.isRightToLeft; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] qreal fontSize() const { return requested_.fontSize; }
    void setFontSize(qreal size);
    [[nodiscard]] QString fontFamily() const { return requested_.fontFamily; }
    void setFontFamily(const QString& family);
    [[nodiscard]] CaretShape::Shape caretStyle() const { return CaretShape::shapeOf(requested_.caretStyle); }
    // A number that names no style is ignored.
    void setCaretStyle(CaretShape::Shape shape);
    [[nodiscard]] int correctEnd() const { return requested_.correctEnd; }
    void setCorrectEnd(int end);
    [[nodiscard]] int wrongEnd() const { return requested_.wrongEnd; }
    void setWrongEnd(int end);
    [[nodiscard]] bool showsCaret() const { return requested_.showsCaret; }
    void setShowsCaret(bool shows);
    [[nodiscard]] bool caretBlinks() const { return requested_.caretBlinks; }
    void setCaretBlinks(bool blinks);
    [[nodiscard]] QVariant heatmap() const { return heatmapInput_; }
    void setHeatmap(const QVariant& analysis);
    [[nodiscard]] int hoveredWord() const { return hoveredWord_.value_or(-1); }
    [[nodiscard]] qreal tallestLine() const { return tallestLine_; }
    [[nodiscard]] bool fadesTop() const { return fade_.top; }
    [[nodiscard]] bool fadesBottom() const { return fade_.bottom; }
    [[nodiscard]] qreal topFadeEnd() const { return fade_.topEnd; }
    [[nodiscard]] qreal bottomFadeStart() const { return fade_.bottomStart; }

    // What the canvas shows now, for its accessibility interface, the page and tests.
    [[nodiscard]] const PracticeTextLayout& textLayout() const { return layout_; }
    [[nodiscard]] int shownCorrectEnd() const { return correctEnd_; }
    [[nodiscard]] int shownWrongEnd() const { return wrongEnd_; }
    [[nodiscard]] const std::optional<TextHeatmap>& shownHeatmap() const { return heatmap_; }
    [[nodiscard]] qreal offset() const { return offset_; }
    [[nodiscard]] qreal targetOffset() const { return targetOffset_; }
    [[nodiscard]] bool isScrolling() const { return scroll_.state() == QAbstractAnimation::Running; }
    [[nodiscard]] const CanvasCaret& caret() const { return *caret_; }
    // How often a line was painted since the canvas was made.
    [[nodiscard]] int linePaintCount() const { return linePaintCount_; }
    // The line's picture as shown, or a null picture while it has none.
    [[nodiscard]] QImage linePicture(int line) const {
        auto shown = lines_.find(line);
        return shown == lines_.end() ? QImage() : shown->second.image;
    }
    // Where the text's container starts, in the canvas's coordinates.
    [[nodiscard]] QPointF textOrigin() const;
    // The rectangle of a heatmap word in the canvas's coordinates, if the heatmap has it.
    [[nodiscard]] std::optional<QRectF> wordRect(int sequence) const;

signals:
    void inputsChanged();
    void hoveredWordChanged();
    void edgeFadeChanged();
    void tallestLineChanged();
    // The heatmap word pointed at or clicked and its rectangle; -1 and an empty rectangle when there is
    // none any more.
    void hoverWord(int sequence, const QRectF& rect);

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void wheelEvent(QWheelEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Inputs {
        QString text;
        bool isRightToLeft = false;
        qreal fontSize = 0;
        QString fontFamily;
        CaretStyle caretStyle = CaretStyle::line;
        int correctEnd = 0;
        int wrongEnd = 0;
        bool showsCaret = true;
        bool caretBlinks = false;
    };

    struct Line {
        QImage image;
        QRectF rect;
        bool isNew = true;
        // Shown in tiles, so that a keystroke gives new pictures to the ones it painted in: the line of
        // the typing position. Other lines are one node each, which keeps the scene small.
        bool isTiled = false;
        // The columns of the picture painted again since the nodes last took it, in device pixels.
        int changedFrom = 0;
        int changedTo = 0;
    };

    void request();
    // The same for the typing position and the caret's visibility.
    void requestProgress();
    // Asks for a polish pass, unless this is one.
    void schedulePaint();
    void applyInputs();
    void applyText(const QString& text, bool isRightToLeft, qreal fontSize, const QString& fontFamily);
    void applyCaretStyle(CaretStyle style);
    void applyProgress(int correct, int wrong, bool showsCaret, bool caretBlinks);
    void applyHeatmap(std::optional<TextHeatmap> heatmap);
    void relayout();
    void invalidateLines(int from, int to);
    void invalidateAll();
    void paintVisibleLines();
    [[nodiscard]] QImage paintLine(int line) const;
    // Paints the characters from `from` to `to` of the line (and what hangs over them) again, in place;
    // returns the columns of the picture it painted, in device pixels.
    std::pair<int, int> paintLinePart(int line, QImage& image, int from, int to) const;
    // The line's fill, glyphs and underlines, the painter at the container's origin shifted to the line.
    void drawLine(QPainter& painter, int line) const;
    [[nodiscard]] QList<QTextLayout::FormatRange> colours(int from, int to) const;
    void updateBlink();
    void moveCaret(bool animated);
    void scrollToCaret(bool animated);
    void scrollTo(qreal offset, bool animated);
    void setOffset(qreal offset);
    void updateEdgeFade();
    void setHoveredWord(std::optional<int> sequence);
    void clearHoveredWord();
    // The typed word of the heatmap at a point of the canvas, if any.
    [[nodiscard]] std::optional<int> wordAt(QPointF point) const;
    void appearanceChanged();
    [[nodiscard]] bool motionReduced() const;
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] qreal backingScale() const;

    Inputs requested_;
    QVariant heatmapInput_;
    std::optional<SessionAnalysis> analysis_;
    bool analysisChanged_ = false;

    PracticeTextLayout layout_;
    QString text_;
    bool isRightToLeft_ = false;
    qreal fontSize_ = 0;
    QString fontFamily_;
    CaretStyle caretStyle_ = CaretStyle::line;
    int correctEnd_ = 0;
    int wrongEnd_ = 0;
    bool showsCaret_ = true;
    bool caretBlinks_ = false;
    std::optional<TextHeatmap> heatmap_;
    std::optional<int> hoveredWord_;
    // Where the pointer stood, in the window, when the canvas came under it, until it moves from there.
    std::optional<QPointF> restingPointer_;
    qreal offset_ = 0;
    qreal targetOffset_ = 0;
    EdgeFade fade_;
    qreal laidOutWidth_ = -1;
    qreal tallestLine_ = 0;

    CanvasCaret* caret_ = nullptr;
    QVariantAnimation scroll_;

    std::map<int, Line> lines_;
    // The lines to paint again: a range of their characters, or all of a line.
    std::map<int, std::optional<std::pair<int, int>>> dirtyLines_;
    // Lines whose nodes must go: the layout changed or they scrolled far out of view.
    bool nodesReset_ = true;
    std::map<int, Line> fadingLines_;
    qreal heatmapFade_ = 1;
    QVariantAnimation heatmapTransition_;
    int linePaintCount_ = 0;
    bool isPolishing_ = false;
    bool announcesCursor_ = false;
};

} // namespace keystrel
