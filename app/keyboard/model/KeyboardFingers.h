#pragma once

#include "app/keyboard/model/Finger.h"
#include "app/keyboard/model/KeyGuide.h"
#include "app/keyboard/model/KeyboardGeometry.h"
#include "app/keyboard/model/KeyboardLayout.h"

#include <array>
#include <optional>

namespace keystrel {

// Two schematic hands laid over the keys of a geometry, and the pose they take for a key guide.
struct KeyboardFingers {
    template <typename T> using PerFinger = std::array<std::optional<T>, 10>;

    struct FingerPose {
        Point tip;
        double angle = 0;
        double length = 0;
        double width = 0;
        bool isActive = false;

        friend bool operator==(const FingerPose&, const FingerPose&) = default;
    };

    struct PalmPose {
        Rect frame;
        Size cornerSize;
        double tilt = 0;
        Point pivot;

        friend bool operator==(const PalmPose&, const PalmPose&) = default;
    };

    struct Pose {
        // A finger without a pose is not drawn.
        PerFinger<FingerPose> fingers;
        // Left palm first.
        std::array<PalmPose, 2> palms;
        bool isError = false;
        double strokeWidth = 0;

        // The lowest point the pose draws, its outline included.
        [[nodiscard]] double bottom() const;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    KeyboardGeometry geometry;
    double keyWidth = 0;
    double keyHeight = 0;
    std::array<Point, 10> knuckles;
    // A finger whose home key the geometry lacks has no home tip.
    PerFinger<Point> homeTips;
    // Where along Space each thumb rests, as a fraction of its width.
    double leftThumbFraction = 0;
    double rightThumbFraction = 0;
    std::array<Rect, 2> palmFrames;

    // Absent when the geometry lacks the keys the hands are placed by.
    [[nodiscard]] static std::optional<KeyboardFingers> create(const KeyboardGeometry& geometry);

    [[nodiscard]] Pose pose(const KeyGuide& guide) const;
    // The lowest point the hands reach for any character of the layout, with and without Caps Lock, or
    // while a mistake is deleted: a palm pushed down towards the bottom row reaches below the keys.
    [[nodiscard]] double lowestReach(const KeyboardLayout& layout) const;

private:
    [[nodiscard]] double fractionOf(Finger finger) const;
};

} // namespace keystrel
