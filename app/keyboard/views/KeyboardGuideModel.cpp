/*
 * Turns a language, a drawing width, Caps Lock and the next character into the state that keyboard
 * views read. Setters return early when nothing changes; otherwise they store the value, rebuild
 * what depends on it and emit the matching signals. Lit keys derive from geometry and guide
 * together, so a change to either ends in a relight. The guide is computed from the layout and
 * Caps Lock as they stand when showGuideFor runs, so set those first and call it again after
 * changing them.
 */
#include "KeyboardGuideModel.h"

#include "KeyboardDiagnostics.h"
#include "QtResourceBundle.h"
#include "app/keyboard/model/FloatingHands.h"
#include "app/keyboard/model/KeyboardFingers.h"
#include "app/keyboard/model/OnScreenKeyboard.h"
#include "app/ui/QtTextTranslator.h"

#include <algorithm>

namespace keystrel {

namespace {

// The set holds each digit once in the enum's order, so the names come out without duplicates and
// in a stable order.
QStringList digitNames(const std::set<HandDigit>& digits) {
    QStringList names;
    for (auto digit : digits) {
        switch (digit) {
        case HandDigit::thumb:
            names << QStringLiteral("thumb");
            break;
        case HandDigit::index:
            names << QStringLiteral("index");
            break;
        case HandDigit::middle:
            names << QStringLiteral("middle");
            break;
        case HandDigit::ring:
            names << QStringLiteral("ring");
            break;
        case HandDigit::pinky:
            names << QStringLiteral("pinky");
            break;
        }
    }
    return names;
}

} // namespace

KeyboardGuideModel::KeyboardGuideModel(QObject* parent) : QObject(parent) {}

void KeyboardGuideModel::setLanguageCode(const QString& code) {
    if (code == languageCode_) {
        return;
    }
    // Stored before loading, so asking for the same code again does not reload; the signal waits
    // until the new layout is in place.
    languageCode_ = code;
    setLayout(KeyboardLayout::load(code.toStdString(), QtResourceBundle(QStringLiteral("keyboard")),
                                   failureReporting(keyboardLog)));
    emit languageCodeChanged();
}

void KeyboardGuideModel::setLayout(KeyboardLayout layout) {
    if (layout == layout_) {
        return;
    }
    layout_ = std::move(layout);
    // The geometry keeps its width and is rebuilt only for a different form, before the caps and
    // lit keys that are laid out on it.
    if (auto form = keyboardForm(layout_); form != geometry_.form) {
        geometry_ = KeyboardGeometry(geometry_.width, form);
        emit geometryChanged();
    }
    emit capsChanged();
    relight();
    // The guide itself is unchanged here, but its description is also worded from the layout.
    emit guideChanged();
    // The reach scales with the drawing, so one width tells it for all.
    const KeyboardGeometry reference(1000, geometry_.form);
    // A ratio to the keys' height, never below 1: a lowest reach of 520 over a height of 400 gives
    // 1.3, while 360 gives 0.9 and is raised to 1. It also stays 1 when no fingers can be created.
    qreal reach = 1;
    if (const auto fingers = KeyboardFingers::create(reference)) {
        reach = std::max(1.0, fingers->lowestReach(layout_) / reference.height);
    }
    if (reach != handsReach_) {
        handsReach_ = reach;
        emit handsReachChanged();
    }
}

void KeyboardGuideModel::setCapsLock(bool on) {
    if (on == capsLock_) {
        return;
    }
    capsLock_ = on;
    emit capsChanged();
}

void KeyboardGuideModel::setDrawingWidth(qreal width) {
    // With a stored width of 0, a negative width counts as no change too.
    if (width == geometry_.width || (width <= 0 && geometry_.width == 0)) {
        return;
    }
    geometry_ = KeyboardGeometry(width, geometry_.form);
    emit geometryChanged();
    emit capsChanged();
    relight();
}

void KeyboardGuideModel::setGuide(KeyGuide guide) {
    if (guide == guide_) {
        return;
    }
    guide_ = std::move(guide);
    // Handlers of this signal still see the previous lit keys; litKeysChanged follows once they
    // are rebuilt.
    emit guideChanged();
    relight();
}

void KeyboardGuideModel::showGuideFor(const QString& character, bool hasMistake) {
    // An empty string becomes no character at all, not an empty one.
    std::optional<std::string> next;
    if (!character.isEmpty()) {
        next = character.toStdString();
    }
    setGuide(layout_.guide(next, hasMistake, capsLock_));
}

void KeyboardGuideModel::relight() {
    // The qualified name picks the free function, which the member of the same name would
    // otherwise hide.
    litKeys_ = keystrel::litKeys(geometry_, guide_);
    emit litKeysChanged();
}

qreal KeyboardGuideModel::fontSize() const {
    return legendSize(geometry_.keyHeight);
}

QString KeyboardGuideModel::guideDescription() const {
    QStringList parts;
    for (const auto& part : guideDescriptionParts(layout_, guide_, qtTextTranslator())) {
        parts << QString::fromStdString(part);
    }
    return parts.join(QStringLiteral(", "));
}

QStringList KeyboardGuideModel::leftLitDigits() const {
    return digitNames(litDigits(HandSide::left, guide_));
}

QStringList KeyboardGuideModel::rightLitDigits() const {
    return digitNames(litDigits(HandSide::right, guide_));
}

qreal KeyboardGuideModel::scrollScaleFactor(qreal deltaY, bool hasPreciseDeltas) const {
    return keystrel::scrollScaleFactor(deltaY, hasPreciseDeltas);
}

qreal KeyboardGuideModel::pinchScaleFactor(qreal magnification) const {
    return keystrel::pinchScaleFactor(magnification);
}

qreal KeyboardGuideModel::clampedHandScale(qreal scale) const {
    return keystrel::clampedHandScale(scale);
}

qreal KeyboardGuideModel::widthFraction(qreal sizePercent) const {
    return keyboardWidthFraction(sizePercent);
}

qreal KeyboardGuideModel::aspectRatio() const {
    return keyboardAspectRatio();
}

} // namespace keystrel
