/*
 * Wraps one practice text style so that QML can read and write it field by field. The accessors
 * all work on the single member style_, and the properties for the size in points, the keyboard
 * and the floating hands are computed from it and have no setter. Enumerated fields pass through a
 * lookup before they are stored, while numbers, flags and hand positions are stored as given. C++
 * code wraps a style in the constructor and takes the result back through style().
 */
#pragma once

#include "CaretShape.h"
#include "app/practice/model/TypingTextStyle.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The text style as a QML value. The caret is a CaretStyle, held as its number: the compiled bindings of
// Qt 6.4 fail on the type of a value's property of an enumeration type. The other enumerations are their
// raw values (the size by its case name, "medium"). An unknown value is ignored. The font is a text, or
// null for the default font. The text style form writes one field at a time (practice.textStyle.caret =
// CaretStyle.Block), which stores the whole style.
class TextStyleValue {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)

    Q_PROPERTY(QVariant fontFamily READ fontFamily WRITE setFontFamily)
    Q_PROPERTY(QString size READ size WRITE setSize)
    Q_PROPERTY(double pointSize READ pointSize)
    Q_PROPERTY(int caret READ caretNumber WRITE setCaretNumber)
    Q_PROPERTY(bool soundEnabled READ soundEnabled WRITE setSoundEnabled)
    Q_PROPERTY(QString soundTheme READ soundTheme WRITE setSoundTheme)
    Q_PROPERTY(double soundVolume READ soundVolume WRITE setSoundVolume)
    Q_PROPERTY(QString guidance READ guidance WRITE setGuidance)
    Q_PROPERTY(bool showsKeyboard READ showsKeyboard)
    Q_PROPERTY(bool showsFloatingHands READ showsFloatingHands)
    Q_PROPERTY(double keyboardSize READ keyboardSize WRITE setKeyboardSize)
    Q_PROPERTY(QPointF leftHand READ leftHand WRITE setLeftHand)
    Q_PROPERTY(QPointF rightHand READ rightHand WRITE setRightHand)
    Q_PROPERTY(double leftHandX READ leftHandX WRITE setLeftHandX)
    Q_PROPERTY(double leftHandY READ leftHandY WRITE setLeftHandY)
    Q_PROPERTY(double rightHandX READ rightHandX WRITE setRightHandX)
    Q_PROPERTY(double rightHandY READ rightHandY WRITE setRightHandY)
    Q_PROPERTY(double handScale READ handScale WRITE setHandScale)

public:
    TextStyleValue() = default;
    // Takes the style by value and moves it in; explicit, so a TypingTextStyle never turns into
    // this QML type unasked.
    explicit TextStyleValue(TypingTextStyle style) : style_(std::move(style)) {}

    // The reference points into this object, so it is good only as long as the object lives, and
    // it shows later writes.
    [[nodiscard]] const TypingTextStyle& style() const noexcept { return style_; }

    [[nodiscard]] QVariant fontFamily() const;
    void setFontFamily(const QVariant& family);
    [[nodiscard]] QString size() const;
    void setSize(const QString& name);
    // Changes only when the size changes: the number is the raw value of the size case, whereas
    // size() gives the case name.
    [[nodiscard]] double pointSize() const { return rawValue(style_.size); }
    [[nodiscard]] CaretShape::Shape caret() const { return CaretShape::shapeOf(style_.caret); }
    void setCaret(CaretShape::Shape shape);
    [[nodiscard]] int caretNumber() const { return static_cast<int>(caret()); }
    // The cast checks nothing itself; setCaret stores a style only when CaretShape::styleOf
    // returns one for the shape.
    void setCaretNumber(int shape) { setCaret(static_cast<CaretShape::Shape>(shape)); }
    [[nodiscard]] bool soundEnabled() const { return style_.soundEnabled; }
    void setSoundEnabled(bool on) { style_.soundEnabled = on; }
    [[nodiscard]] QString soundTheme() const;
    void setSoundTheme(const QString& raw);
    [[nodiscard]] double soundVolume() const { return style_.soundVolume; }
    void setSoundVolume(double volume) { style_.soundVolume = volume; }
    [[nodiscard]] QString guidance() const;
    void setGuidance(const QString& raw);
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    [[nodiscard]] bool showsKeyboard() const { return keystrel::showsKeyboard(style_.guidance); }
    [[nodiscard]] bool showsFloatingHands() const { return keystrel::showsFloatingHands(style_.guidance); }
    [[nodiscard]] double keyboardSize() const { return style_.keyboardSize; }
    void setKeyboardSize(double size) { style_.keyboardSize = size; }
    [[nodiscard]] QPointF leftHand() const { return {style_.leftHand.x, style_.leftHand.y}; }
    // Replaces both coordinates at once, while setLeftHandX and setLeftHandY each leave the other
    // one alone.
    void setLeftHand(QPointF hand) { style_.leftHand = {hand.x(), hand.y()}; }
    [[nodiscard]] QPointF rightHand() const { return {style_.rightHand.x, style_.rightHand.y}; }
    void setRightHand(QPointF hand) { style_.rightHand = {hand.x(), hand.y()}; }
    [[nodiscard]] double leftHandX() const { return style_.leftHand.x; }
    void setLeftHandX(double x) { style_.leftHand.x = x; }
    [[nodiscard]] double leftHandY() const { return style_.leftHand.y; }
    void setLeftHandY(double y) { style_.leftHand.y = y; }
    [[nodiscard]] double rightHandX() const { return style_.rightHand.x; }
    void setRightHandX(double x) { style_.rightHand.x = x; }
    [[nodiscard]] double rightHandY() const { return style_.rightHand.y; }
    void setRightHandY(double y) { style_.rightHand.y = y; }
    [[nodiscard]] double handScale() const { return style_.handScale; }
    void setHandScale(double scale) { style_.handScale = scale; }

    // Compares the wrapped styles, so two values are equal exactly when their TypingTextStyle
    // members compare equal.
    friend bool operator==(const TextStyleValue&, const TextStyleValue&) = default;

private:
    TypingTextStyle style_;
};

} // namespace keystrel
