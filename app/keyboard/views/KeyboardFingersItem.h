#pragma once

#include "KeyboardGuideModel.h"
#include "app/keyboard/model/KeyboardFingers.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QTransform>
#include <QVariantAnimation>
#include <array>
#include <optional>

namespace keystrel {

// The two schematic hands over the keys. A new pose is eased in over 0.13 s. Each palm and finger is a
// picture drawn once for its size and colours and then only moved, turned and stretched by its
// scene-graph transform, so the frames of a glide paint nothing; a finger that changes length is drawn
// at its new length and stretched from the old one while it glides there.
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
    // How one palm or finger is drawn: its picture (the same shape and colours always give the same
    // picture) and where that picture goes in the item.
    struct Part {
        // The outline's box in the part's own coordinates, and its corner radii.
        QRectF shape;
        QSizeF corner;
        QColor fill;
        QColor stroke;
        double lineWidth = 0;
        // From the part's own coordinates to the item's.
        QTransform placement;

        friend bool operator==(const Part&, const Part&) = default;
    };

    explicit KeyboardFingersItem(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);
    [[nodiscard]] bool hasHands() const { return shown_.has_value(); }

    // The parts as drawn now: the two palms, then the ten fingers in finger order; a finger without a pose
    // has none.
    [[nodiscard]] const std::array<std::optional<Part>, 12>& parts() const { return parts_; }
    // How many pictures of parts were drawn so far; a glide between poses draws none of its own.
    [[nodiscard]] static int drawnPictures();

    // The picture of a part's shape at `scale` device pixels per point.
    [[nodiscard]] static QImage picture(const Part& part, double scale);

signals:
    void modelChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void hasHandsChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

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
    std::array<std::optional<Part>, 12> parts_{};
};

// Halfway states of a pose change: tips, angles, lengths and palm origins and tilts move; the rest is the
// target's at once.
[[nodiscard]] KeyboardFingers::Pose interpolatedPose(const KeyboardFingers::Pose& from,
                                                     const KeyboardFingers::Pose& to, double progress);

} // namespace keystrel
