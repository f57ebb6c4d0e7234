#pragma once

#include "HardwareKeyboardGuard.h"
#include "TypingFieldEditor.h"

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QQuickItem>
#include <QTextLayout>
#include <functional>
#include <memory>

namespace keystrel {

// The one-line field every keystroke of a run is typed into. It shows the owner's value, takes hardware
// key presses only (its guard), reports each accepted key press without Ctrl for the keystroke sound,
// and after every change of its text hands the whole value to the owner, whose answer it shows at once.
// Input-method compositions are shown in place and handed over only once committed. Nothing reaches it
// through the clipboard, a drop, a context menu or assistive technology. Its picture covers only the
// text and the caret, not the whole field: a keystroke repaints no more of the window than it changed.
class TypingInputField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    // Whether the field edits at all; a field that does not lets key presses go on to the window.
    Q_PROPERTY(bool isEnabled READ isFieldEnabled WRITE setFieldEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isRightToLeft READ isRightToLeft WRITE setRightToLeft NOTIFY isRightToLeftChanged)
    // A typing font's stored name (`TypingFonts`), empty for the system font, which a name the typing
    // fonts lack falls back to. Always 22 points.
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    // Every new value asks for the keyboard focus.
    Q_PROPERTY(int focusRequest READ focusRequest WRITE setFocusRequest NOTIFY focusRequestChanged)
    // A function returning the words that come next, read out by the field's accessibility action.
    Q_PROPERTY(QJSValue upcomingWords READ upcomingWords WRITE setUpcomingWords NOTIFY handlersChanged)
    // A function from the whole new value to the value the field must show.
    Q_PROPERTY(QJSValue changeHandler READ changeHandler WRITE setChangeHandler NOTIFY handlersChanged)
    Q_PROPERTY(bool enforcesVerifiedKeyDown READ enforcesVerifiedKeyDown WRITE setEnforcesVerifiedKeyDown
                   NOTIFY guardChanged)
    // What the field shows: its text and an open composition.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString preedit READ preedit NOTIFY textChanged)

public:
    explicit TypingInputField(QQuickItem* parent = nullptr);

    [[nodiscard]] QString value() const { return value_; }
    void setValue(const QString& value);
    [[nodiscard]] QString placeholder() const { return placeholder_; }
    void setPlaceholder(const QString& placeholder);
    // Not QQuickItem's `enabled`: a field that does not edit still shows its text and may keep the focus.
    [[nodiscard]] bool isFieldEnabled() const { return isEnabled_; }
    void setFieldEnabled(bool enabled);
    [[nodiscard]] bool isRightToLeft() const { return isRightToLeft_; }
    void setRightToLeft(bool rightToLeft);
    [[nodiscard]] QString fontFamily() const { return fontFamily_; }
    void setFontFamily(const QString& family);
    [[nodiscard]] int focusRequest() const { return focusRequest_; }
    void setFocusRequest(int request);
    [[nodiscard]] QJSValue upcomingWords() const { return upcomingWords_; }
    void setUpcomingWords(const QJSValue& function);
    [[nodiscard]] QJSValue changeHandler() const { return changeHandler_; }
    void setChangeHandler(const QJSValue& function);
    // The same hand-over for an owner in C++.
    void setChangeHandler(std::function<QString(const QString&)> handler);
    [[nodiscard]] bool enforcesVerifiedKeyDown() const { return guard_.enforcesVerifiedKeyDown; }
    void setEnforcesVerifiedKeyDown(bool enforces);
    void setInputGuard(HardwareKeyboardGuard guard);
    [[nodiscard]] QString text() const { return editor_.text(); }
    [[nodiscard]] QString preedit() const { return editor_.preedit(); }
    [[nodiscard]] const TypingFieldEditor& editor() const { return editor_; }
    [[nodiscard]] const QFont& font() const { return font_; }

    // The next words as the accessibility action reads them out, or "Nothing left to type".
    [[nodiscard]] QString nextWordsText() const;
    // The rectangle the line of text is drawn in, optically centred in `bounds`.
    [[nodiscard]] QRectF textRect(const QRectF& bounds) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void valueChanged();
    void placeholderChanged();
    void isEnabledChanged();
    void isRightToLeftChanged();
    void fontFamilyChanged();
    void focusRequestChanged();
    void handlersChanged();
    void guardChanged();
    void textChanged();
    // "keystroke", "space" or "backspace", for every accepted key press without Ctrl.
    void keyDown(const QString& sound);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    // The line of text as it is drawn: laid out, scrolled so that the caret shows, and where it stands.
    struct Drawing {
        QTextLayout layout;
        QTextLine line;
        QPointF origin;
        qreal caretX = 0;
        bool showsPlaceholder = false;
        // What it covers in the field, in whole device pixels; empty when nothing is drawn.
        QRectF bounds;
    };
    // Lays the line out, scrolling the text as the caret needs; nothing when the field shows nothing.
    [[nodiscard]] std::unique_ptr<Drawing> layOut(qreal scale);
    void draw(QPainter& painter, const Drawing& drawing) const;

    void handOver();
    void apply(const QString& value);
    void changed();
    [[nodiscard]] int positionAt(QPointF point) const;
    [[nodiscard]] qreal lineWidth() const;

    QString value_;
    QString placeholder_;
    bool isEnabled_ = true;
    bool isRightToLeft_ = false;
    QString fontFamily_;
    QFont font_;
    int focusRequest_ = -1;
    int takenFocusRequest_ = -1;
    QJSValue upcomingWords_;
    QJSValue changeHandler_;
    std::function<QString(const QString&)> handler_;
    HardwareKeyboardGuard guard_;
    TypingFieldEditor editor_;
    qreal scroll_ = 0;
};

} // namespace keystrel
