/*
 * Wraps one CropLayout so that QML can read its displayed width and height. Both properties are
 * constant, so a new zoom calls for a new value, not a change to this one.
 */
#pragma once

#include "app/profile/model/PictureCrop.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The photo's size under the picture editor's circle at one zoom.
class PictureCropValue {
    Q_GADGET
    QML_VALUE_TYPE(pictureCrop)
    QML_UNCREATABLE("the picture frame lays out the crops")

    Q_PROPERTY(double displayWidth READ displayWidth CONSTANT)
    Q_PROPERTY(double displayHeight READ displayHeight CONSTANT)

public:
    PictureCropValue() = default;
    explicit PictureCropValue(CropLayout layout) : layout_(layout) {}

    [[nodiscard]] double displayWidth() const { return layout_.displayWidth; }
    [[nodiscard]] double displayHeight() const { return layout_.displayHeight; }

    // Two values are equal when their layouts are.
    friend bool operator==(const PictureCropValue&, const PictureCropValue&) = default;

private:
    CropLayout layout_;
};

} // namespace keystrel
