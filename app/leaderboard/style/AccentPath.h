#pragma once

#include <string_view>
#include <vector>

namespace keystrel {

// An accent shape's outline in the catalogue's coordinates (a box 100 wide and 12 high), as parsed from its
// path text: moves, lines, quadratic and cubic curves, all absolute.
struct AccentPath {
    struct Point {
        double x = 0;
        double y = 0;

        friend bool operator==(const Point&, const Point&) = default;
    };

    struct Element {
        enum class Kind { move, line, quadratic, cubic };
        Kind kind = Kind::move;
        // The end point last: a move and a line use `points[0]`, a quadratic curve its control point and end,
        // a cubic curve two control points and its end.
        Point points[3];

        friend bool operator==(const Element&, const Element&) = default;
    };

    std::vector<Element> elements;

    // Reads a path text. Every letter of any script is a command, in either case: M (then L for further
    // pairs), L, Q, T (a smooth quadratic curve), C; any other letter, Z included, draws nothing and its
    // numbers are skipped. Numbers are split by commas, white space and minus signs; a token that is no plain
    // decimal number is dropped. A segment without a current point draws nothing. Never fails.
    [[nodiscard]] static AccentPath parse(std::string_view text);

    friend bool operator==(const AccentPath&, const AccentPath&) = default;
};

} // namespace keystrel
