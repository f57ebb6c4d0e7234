/*
 * Small value types for drawing in the plane, with the arithmetic to move and turn points. They
 * compare exactly, field by field, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace keystrel {

// Points with the origin at the top left and y growing downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(double factor, Point p) { return {factor * p.x, factor * p.y}; }
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

// x and y are the top left corner, so the min and max edges are in order only while width and
// height are not negative.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double minX() const { return x; }
    [[nodiscard]] double midX() const { return x + width / 2; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double minY() const { return y; }
    [[nodiscard]] double midY() const { return y + height / 2; }
    [[nodiscard]] double maxY() const { return y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Positive angles turn clockwise on screen.
[[nodiscard]] inline Point rotated(Point p, Point centre, double degrees) {
    // Unturned points come back exactly, with no rounding from the sine and cosine.
    if (degrees == 0) {
        return p;
    }
    auto radians = degrees * M_PI / 180;
    auto v = p - centre;
    // With y growing downwards this turns clockwise: (1, 0) turned by 90 degrees about the origin
    // lands at about (0, 1), below it.
    return centre + Point{v.x * std::cos(radians) - v.y * std::sin(radians),
                          v.x * std::sin(radians) + v.y * std::cos(radians)};
}

} // namespace keystrel
