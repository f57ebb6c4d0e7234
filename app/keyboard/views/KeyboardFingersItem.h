#pragma once

#include "KeyboardGuideModel.h"
#include "app/keyboard/model/KeyboardFingers.h"

#include <QColor>
#include <QPainterPath>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QVariantAnimation>
#include <array>
#include <optional>

namespace keystrel {

// One palm or finger of the hands over the keys, drawn upright over its own bounds.
class HandShapeItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit HandShapeItem(QQuickItem* parent = nullptr);
    // The outline in the overlay's coordinates; repainted only when something of it changed.
    void setShape(const QPainterPath& outline, const QColor& fill, const QColor& stroke, qreal lineWidth);
    void paint(QPainter* painter) override;

private:
    QPainterPath outline_;
    QPainterPath path_;
    QColor fill_;
    QColor stroke_;
    qreal lineWidth_ = 0;
};

// The two schematic hands over the keys. A new pose is eased in over 0.13 s. Each of the twelve parts is
// an item of its own, so a keystroke repaints only the parts that move or change colour.
class KeyboardFingersItem : public QQuickItem {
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

signals:
    void modelChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void hasHandsChanged();

private:
    void refresh();
    void showPose();

    QPointer<KeyboardGuideModel> model_;
    QColor neutralColor_;
    QColor accentColor_;
    QColor errorColor_;
    bool reduceMotion_ = false;
    QVariantAnimation animation_;
    std::optional<KeyboardFingers::Pose> from_;
    std::optional<KeyboardFingers::Pose> target_;
    std::optional<KeyboardFingers::Pose> shown_;
    // The two palms, then the ten fingers in finger order: the order they are drawn in.
    std::array<HandShapeItem*, 12> parts_{};
};

// Halfway states of a pose change: tips, angles, lengths and palm origins and tilts move; the rest is the
// target's at once.
[[nodiscard]] KeyboardFingers::Pose interpolatedPose(const KeyboardFingers::Pose& from,
                                                     const KeyboardFingers::Pose& to, double progress);

} // namespace keystrel
