#pragma once

#include "TextBlocks.h"
#include "TextEditHistory.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A multi-line plain text editor that stays quick with a text of a million units pasted into it: the text is
// kept in blocks (TextBlocks), a key lays out one block, and only the blocks in view are laid out and drawn.
// The item is its own viewport: it scrolls itself (`contentY` over `contentHeight`) and draws what is in
// view. It edits as Qt's text areas do: the standard keys and shortcuts, mouse selection, the clipboard and
// the X11 selection, undo and redo, input methods, right-to-left text, and the accessible text of an
// editable text. It asks for its context menu (`contextMenuRequested`) and leaves the menu to its view.
class BlockTextEdit : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    // Line breaks read as '\n'.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int length READ length NOTIFY textChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    // The clipboard holds text to paste.
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY canPasteChanged)
    Q_PROPERTY(bool inputMethodComposing READ inputMethodComposing NOTIFY inputMethodComposingChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY formatChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY formatChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY formatChanged)
    Q_PROPERTY(
        QColor selectedTextColor READ selectedTextColor WRITE setSelectedTextColor NOTIFY formatChanged)
    // Every line starts at the right and the text is read right to left; otherwise each paragraph takes the
    // direction of its first strong character.
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY formatChanged)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY formatChanged)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY formatChanged)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY formatChanged)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY formatChanged)
    // The scroll offset, and the height of the whole text with the paddings (estimated for the blocks not
    // laid out yet, which are measured a few at a time while the window is idle).
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)

public:
    explicit BlockTextEdit(QQuickItem* parent = nullptr);

    [[nodiscard]] const QString& text() const noexcept { return blocks_.text(); }
    void setText(const QString& text);
    [[nodiscard]] int length() const noexcept { return static_cast<int>(text().size()); }
    [[nodiscard]] int cursorPosition() const noexcept { return cursor_; }
    void setCursorPosition(int position);
    [[nodiscard]] int selectionStart() const noexcept { return std::min(cursor_, anchor_); }
    [[nodiscard]] int selectionEnd() const noexcept { return std::max(cursor_, anchor_); }
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] bool canUndo() const noexcept { return history_.canUndo(); }
    [[nodiscard]] bool canRedo() const noexcept { return history_.canRedo(); }
    [[nodiscard]] static bool canPaste();
    [[nodiscard]] bool inputMethodComposing() const noexcept { return !blocks_.preedit().isEmpty(); }

    [[nodiscard]] QFont font() const { return font_; }
    void setFont(const QFont& font);
    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);
    [[nodiscard]] QColor selectionColor() const { return selectionColor_; }
    void setSelectionColor(const QColor& color);
    [[nodiscard]] QColor selectedTextColor() const { return selectedTextColor_; }
    void setSelectedTextColor(const QColor& color);
    [[nodiscard]] bool rightToLeft() const noexcept { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] qreal leftPadding() const noexcept { return padding_.left; }
    void setLeftPadding(qreal padding);
    [[nodiscard]] qreal rightPadding() const noexcept { return padding_.right; }
    void setRightPadding(qreal padding);
    [[nodiscard]] qreal topPadding() const noexcept { return padding_.top; }
    void setTopPadding(qreal padding);
    [[nodiscard]] qreal bottomPadding() const noexcept { return padding_.bottom; }
    void setBottomPadding(qreal padding);
    [[nodiscard]] qreal contentY() const noexcept { return contentY_; }
    void setContentY(qreal y);
    [[nodiscard]] qreal contentHeight() const noexcept;

    Q_INVOKABLE void insert(int position, const QString& text);
    Q_INVOKABLE void remove(int start, int end);
    Q_INVOKABLE void select(int start, int end);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deselect();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The text position nearest to a point of the item, and the cursor's rectangle at a position.
    Q_INVOKABLE [[nodiscard]] int positionAt(qreal x, qreal y) const;
    Q_INVOKABLE [[nodiscard]] QRectF positionToRectangle(int position) const;

    void paint(QPainter* painter) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged();
    void cursorPositionChanged();
    void selectionChanged();
    void historyChanged();
    void inputMethodComposingChanged();
    void formatChanged();
    void contentYChanged();
    void contentHeightChanged();
    void canPasteChanged();
    // A right click, the Menu key or Shift+F10 asks for the context menu at `position` (item coordinates).
    void contextMenuRequested(QPointF position, bool byKeyboard);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    enum class SelectionUnit { character, word, paragraph };

    struct Padding {
        qreal left = 0;
        qreal right = 0;
        qreal top = 0;
        qreal bottom = 0;
    };

    // Editing.
    void replace(int start, int end, const QString& inserted, TextEditHistory::Kind kind);
    void apply(int position, int removed, const QString& inserted, int cursor, int anchor);
    void insertTyped(const QString& text, TextEditHistory::Kind kind = TextEditHistory::Kind::typing);
    void deleteTowards(int position);
    void moveCursor(int position, bool keepAnchor);
    void moveSelection(int cursor, int anchor);
    void setCursorAndAnchor(int cursor, int anchor);
    void publishSelection() const;

    // Where keys move the cursor.
    [[nodiscard]] bool handlesKey(const QKeyEvent* event) const;
    [[nodiscard]] bool moveByKey(const QKeyEvent* event);
    [[nodiscard]] bool editByKey(const QKeyEvent* event);
    [[nodiscard]] int nextCharacter(int position) const;
    [[nodiscard]] int previousCharacter(int position) const;
    [[nodiscard]] int previousCodePoint(int position) const;
    [[nodiscard]] int nextWord(int position) const;
    [[nodiscard]] int previousWord(int position) const;
    [[nodiscard]] int lineEdge(int position, bool end) const;
    [[nodiscard]] int lineAbove(int position, int lines);
    [[nodiscard]] bool isRightToLeftAt(int position) const;
    [[nodiscard]] std::pair<int, int> wordAround(int position) const;
    [[nodiscard]] std::pair<int, int> paragraphAround(int position) const;

    // Mouse selection.
    void startMouseSelection(int start, int end, SelectionUnit unit);
    void selectToPoint(QPointF point);
    void stopMouseSelection();
    void scrollWhileSelecting();

    // Layout and view.
    void reformat();
    void changed();
    void scrollToCursor();
    void measureSome();
    [[nodiscard]] qreal textWidth() const;
    [[nodiscard]] qreal viewHeight() const;
    [[nodiscard]] std::pair<int, int> blocksInView() const;
    [[nodiscard]] QRectF cursorRectangle(int position) const;
    [[nodiscard]] QTextLine lineAt(int position) const;
    void restartBlink();

    // Blocks are laid out when first asked about, also by the const questions of input methods and views.
    mutable TextBlocks blocks_;
    TextEditHistory history_;
    int cursor_ = 0;
    int anchor_ = 0;
    // Up and Down keep to the column where they started.
    qreal wantedX_ = -1;
    QFont font_;
    QColor color_ = Qt::black;
    QColor selectionColor_ = QColor(0x30, 0x8c, 0xc6);
    QColor selectedTextColor_ = Qt::white;
    bool rightToLeft_ = false;
    Padding padding_;
    qreal contentY_ = 0;
    bool followsCursor_ = false;
    bool isSelectingByMouse_ = false;
    // What a mouse selection grows by: characters after one click, words after a double click, paragraphs
    // after a triple click; the word or paragraph clicked first stays selected.
    SelectionUnit selectionUnit_ = SelectionUnit::character;
    std::pair<int, int> clickedUnit_;
    // Where the button is held; outside the view, above or below, the view scrolls while it is held.
    QPointF mousePoint_;
    QTimer selectionScroll_;
    bool cursorShown_ = true;
    // A press soon after a double click, where it was, selects the paragraph.
    QElapsedTimer sinceDoubleClick_;
    QPointF doubleClickPoint_;
    QTimer blink_;
    QTimer measuring_;
};

} // namespace keystrel
