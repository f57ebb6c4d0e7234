#pragma once

#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// What the on-screen keyboard and the floating hands draw: the practice language's layout, the key guide
// for the next character and Caps Lock, laid out for the keyboard's drawing width.
class KeyboardGuideModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
    Q_PROPERTY(bool capsLock READ capsLock WRITE setCapsLock NOTIFY capsChanged)
    Q_PROPERTY(qreal drawingWidth READ drawingWidth WRITE setDrawingWidth NOTIFY geometryChanged)
    Q_PROPERTY(qreal drawingHeight READ drawingHeight NOTIFY geometryChanged)
    Q_PROPERTY(qreal fontSize READ fontSize NOTIFY geometryChanged)
    // How far below the top of the keys the hands reach, as a share of the keys' height (at least 1).
    Q_PROPERTY(qreal handsReach READ handsReach NOTIFY handsReachChanged)
    Q_PROPERTY(QString guideDescription READ guideDescription NOTIFY guideChanged)
    Q_PROPERTY(QStringList leftLitDigits READ leftLitDigits NOTIFY guideChanged)
    Q_PROPERTY(QStringList rightLitDigits READ rightLitDigits NOTIFY guideChanged)

public:
    explicit KeyboardGuideModel(QObject* parent = nullptr);

    [[nodiscard]] QString languageCode() const { return languageCode_; }
    // Loads "keyboard-<code>.json" from the application's resources.
    void setLanguageCode(const QString& code);
    [[nodiscard]] bool capsLock() const { return capsLock_; }
    void setCapsLock(bool on);
    [[nodiscard]] qreal drawingWidth() const { return geometry_.width; }
    void setDrawingWidth(qreal width);
    [[nodiscard]] qreal drawingHeight() const { return geometry_.height; }
    // The legends' size, 0 while the keys are too small for legible ones.
    [[nodiscard]] qreal fontSize() const;
    [[nodiscard]] qreal handsReach() const { return handsReach_; }
    [[nodiscard]] QString guideDescription() const;
    [[nodiscard]] QStringList leftLitDigits() const;
    [[nodiscard]] QStringList rightLitDigits() const;

    [[nodiscard]] const KeyboardLayout& layout() const { return layout_; }
    void setLayout(KeyboardLayout layout);
    [[nodiscard]] const KeyGuide& guide() const { return guide_; }
    void setGuide(KeyGuide guide);
    [[nodiscard]] const KeyboardGeometry& geometry() const { return geometry_; }
    // The keys the guide lights on this geometry (`litKeys`), made once for every view that shows them.
    [[nodiscard]] const std::vector<KeyboardGeometry::Key>& litKeys() const { return litKeys_; }

    // The guide for the next character of a text (empty for none) while a mistake is pending or not.
    Q_INVOKABLE void showGuideFor(const QString& character, bool hasMistake);
    Q_INVOKABLE [[nodiscard]] qreal scrollScaleFactor(qreal deltaY, bool hasPreciseDeltas) const;
    Q_INVOKABLE [[nodiscard]] qreal pinchScaleFactor(qreal magnification) const;
    Q_INVOKABLE [[nodiscard]] qreal clampedHandScale(qreal scale) const;
    Q_INVOKABLE [[nodiscard]] qreal widthFraction(qreal sizePercent) const;
    Q_INVOKABLE [[nodiscard]] qreal aspectRatio() const;

signals:
    void languageCodeChanged();
    // The key caps must be drawn again: the width, the layout or Caps Lock changed.
    void capsChanged();
    void geometryChanged();
    void guideChanged();
    void litKeysChanged();
    void handsReachChanged();

private:
    // Makes the lit keys again and says so.
    void relight();

    QString languageCode_;
    KeyboardLayout layout_;
    KeyGuide guide_;
    bool capsLock_ = false;
    KeyboardGeometry geometry_;
    std::vector<KeyboardGeometry::Key> litKeys_;
    qreal handsReach_ = 1;
};

} // namespace keystrel
