#pragma once

#include "KeyboardGuideModel.h"
#include "app/keyboard/model/KeyboardFingers.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <optional>

namespace keystrel {

// The two schematic hands over the keys. A new pose is eased in over 0.13 s; only these twelve shapes
// are painted again for a keystroke.
class KeyboardFingersItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor neutralColor MEMBER neutralColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor MEMBER accentColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorColor MEMBER errorColor_ NOTIFY colorsChanged)
    Q_PROPERTY(bool reduceMotion MEMBER reduceMotion_ NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool hasHands READ hasHands NOTIFY hasHandsChanged)

public:
    explicit KeyboardFingersItem(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);
    [[nodiscard]] bool hasHands() const { return shown_.has_value(); }
    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void hasHandsChanged();

private:
    void refresh();

    QPointer<KeyboardGuideModel> model_;
    QColor neutralColor_;
    QColor accentColor_;
    QColor errorColor_;
    bool reduceMotion_ = false;
    QVariantAnimation animation_;
    std::optional<KeyboardFingers::Pose> from_;
    std::optional<KeyboardFingers::Pose> target_;
    std::optional<KeyboardFingers::Pose> shown_;
};

// Halfway states of a pose change: tips, angles, lengths and palm origins and tilts move; the rest is the
// target's at once.
[[nodiscard]] KeyboardFingers::Pose interpolatedPose(const KeyboardFingers::Pose& from,
                                                     const KeyboardFingers::Pose& to, double progress);

} // namespace keystrel
