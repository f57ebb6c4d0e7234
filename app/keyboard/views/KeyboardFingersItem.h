#pragma once

#include "KeyboardGuideModel.h"
#include "app/keyboard/model/KeyboardFingers.h"

#include <QColor>
#include <QEasingCurve>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <array>
#include <optional>

class QPainter;

namespace keystrel {

// The two schematic hands over the keys. A new pose is eased in over 0.13 s, stepped on the pulses' clock
// of 30 steps a second (the last step lands at or after 0.13 s), so that a glide draws in the frames that
// the lit keys' pulse draws anyway. Each palm and finger is a
// picture drawn once for its size and colours and then only placed (moved, turned and stretched) into the
// item's one cached texture, and only where a part moved; a finger that changes length is drawn at its new
// length and stretched from the old one while it glides there. The item is one picture, so that a frame
// repaints one rectangle of the window: the software scene graph then copies every layer under the hands
// as plain blits, where many moving pictures would make it clip each layer to a ragged region. The picture
// is painted in place and handed to the scene graph without a copy (a painted item would copy all of it,
// about a megabyte, for every step of a glide).
class KeyboardFingersItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor neutralColor MEMBER neutralColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor accentColor MEMBER accentColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorColor MEMBER errorColor_ NOTIFY colorsChanged)
    Q_PROPERTY(bool reduceMotion MEMBER reduceMotion_ NOTIFY reduceMotionChanged)
    Q_PROPERTY(bool hasHands READ hasHands NOTIFY hasHandsChanged)
    // While the hands ease into a new pose.
    Q_PROPERTY(bool gliding READ isGliding NOTIFY glidingChanged)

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

    // What tells two pictures apart: the shape, colours and scale, and for a picture drawn in place, the
    // turn, stretch and place too.
    struct PictureKey {
        std::array<long, 14> values{};

        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& key, size_t seed = 0) {
            return qHashRange(key.values.begin(), key.values.end(), seed);
        }
    };

    explicit KeyboardFingersItem(QQuickItem* parent = nullptr);
    ~KeyboardFingersItem() override;
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);
    [[nodiscard]] bool hasHands() const { return shown_.has_value(); }
    [[nodiscard]] bool isGliding() const { return gliding_; }

    // The parts as drawn now: the two palms, then the ten fingers in finger order; a finger without a pose
    // has none.
    [[nodiscard]] const std::array<std::optional<Part>, 12>& parts() const { return parts_; }
    // How many pictures of parts were drawn so far; a glide between poses draws none of its own.
    [[nodiscard]] static int drawnPictures();

    // The picture of a part's shape at `scale` device pixels per point.
    [[nodiscard]] static QImage picture(const Part& part, double scale);
    // A part's `picture` placed through `device` (from the part's coordinates to device pixels), with the
    // device pixel its top left corner lands on: the same pixels as placing the picture into the item.
    struct PosedPicture {
        QImage image;
        QPoint origin;
    };
    [[nodiscard]] static PosedPicture posedPicture(const QImage& picture, const Part& part,
                                                   const QTransform& device);
    // Where a part's picture lands in the item.
    [[nodiscard]] static QRectF bounds(const Part& part);

signals:
    void modelChanged();
    void colorsChanged();
    void reduceMotionChanged();
    void hasHandsChanged();
    void glidingChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // The hands laid over the model's keys, made again only when the keys move.
    void placeHands();
    void refresh();
    void repaintAll();
    // Paints the parts into the cached picture inside `area` (device pixels).
    void paintParts(const QRegion& area);
    // The same inside one rectangle of it.
    void paintRows(QPainter& painter, const QRect& area);
    const QImage& uprightPicture(const Part& part, double scale);
    void showPose();
    void startGlide();
    void stepGlide();
    void stopGlide();

    QPointer<KeyboardGuideModel> model_;
    std::optional<KeyboardFingers> fingers_;
    QColor neutralColor_;
    QColor accentColor_;
    QColor errorColor_;
    bool reduceMotion_ = false;
    QEasingCurve glideCurve_;
    QElapsedTimer glideClock_;
    bool gliding_ = false;
    std::optional<KeyboardFingers::Pose> from_;
    std::optional<KeyboardFingers::Pose> target_;
    std::optional<KeyboardFingers::Pose> shown_;
    std::array<std::optional<Part>, 12> parts_{};
    // Pictures shared by the parts of equal shape and colours, at the scale they were drawn for.
    QHash<PictureKey, QImage> pictures_;
    // The parts of poses at rest, drawn in place: a key's pose comes back with every stroke of that key,
    // and blending a picture as it stands costs a fraction of turning and stretching one.
    QHash<PictureKey, PosedPicture> posed_;
    qsizetype posedBytes_ = 0;
    // The parts at device resolution, shared with the scene graph's texture of it; it is painted only
    // through another image over the same pixels, since painting a shared image copies it first. Null while
    // it must be made again.
    QImage picture_;
    // Where the parts of each hand changed since the picture was last painted, in points.
    std::array<QRectF, 2> changed_;
};

// Halfway states of a pose change: tips, angles, lengths and palm origins and tilts move; the rest is the
// target's at once.
[[nodiscard]] KeyboardFingers::Pose interpolatedPose(const KeyboardFingers::Pose& from,
                                                     const KeyboardFingers::Pose& to, double progress);

} // namespace keystrel
