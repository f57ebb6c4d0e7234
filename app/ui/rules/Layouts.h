#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace keystrel::ui {

// What a parent offers a child: each dimension may be absent (unspecified) or infinite.
struct Proposal {
    std::optional<double> width;
    std::optional<double> height;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double maxY() const { return y + height; }
    [[nodiscard]] double midX() const { return x + width / 2; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// A child as a layout sees it: it answers proposals with the size it wants.
class Subview {
public:
    virtual ~Subview() = default;
    [[nodiscard]] virtual Size sizeThatFits(const Proposal& proposal) const = 0;

    [[nodiscard]] Size idealSize() const { return sizeThatFits({}); }
    [[nodiscard]] double fittedHeight(double width) const {
        return sizeThatFits({width, std::nullopt}).height;
    }
};

using Subviews = std::span<const Subview* const>;

// Where a child goes: its top-left corner and the proposal it is given.
struct Placement {
    double x = 0;
    double y = 0;
    Proposal proposal;
};

// One entry per child, in order; a child a layout does not arrange has none.
using Placements = std::vector<std::optional<Placement>>;

struct WindowRootLayout {
    double minWidth = 0;
    double minHeight = 0;

    [[nodiscard]] Size sizeThatFits(const Proposal& proposal) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct FlowLayout {
    struct Row {
        std::vector<std::size_t> indices;
        double width = 0;
        double height = 0;
    };

    double spacing = 8;
    double lineSpacing = 8;

    [[nodiscard]] static std::vector<Row> rows(Subviews children, double maxWidth, double spacing);
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct SplitLayout {
    double breakpoint = 0;
    double spacing = 0;
    double leadingFraction = 0.5;

    // One frame per child; with four or more children side by side only the first and the last have one.
    [[nodiscard]] std::vector<std::optional<Rect>> frames(const Rect& bounds, Subviews children) const;
    [[nodiscard]] double idealWidth(Subviews children) const;
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct EvenGridLayout {
    std::int64_t narrowColumns = 2;
    double spacing = 0;

    [[nodiscard]] std::vector<Rect> frames(double width, Subviews children) const;
    [[nodiscard]] double idealWidth(Subviews children) const;
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct CardGridLayout {
    std::int64_t columns = 1;
    double minColumnWidth = 0;
    double spacing = 0;

    [[nodiscard]] std::int64_t columnCount(double width) const;
    [[nodiscard]] std::vector<Rect> frames(double width, Subviews children) const;
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct FractionalWidthLayout {
    double fraction = 1;

    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

struct ClampedRowLayout {
    double minWidth = 0;
    double maxWidth = 0;
    double spacing = 0;

    [[nodiscard]] double itemWidth(double width, std::size_t count) const;
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

// Three children in three columns from `threeColumnBreakpoint` on, two side by side above the third from
// `twoColumnBreakpoint` on, else one column; any other number of children always stands in one column.
// Without a usable width proposal it lays out as if `threeColumnBreakpoint` wide.
struct AdaptiveTrioLayout {
    double threeColumnBreakpoint = 0;
    double twoColumnBreakpoint = 0;
    double spacing = 0;

    [[nodiscard]] std::vector<Rect> frames(double width, Subviews children) const;
    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

// Two parts on one line, the first at the leading edge and the second at the trailing one, while both fit
// at their ideal widths with `spacing` between them; otherwise the second stands 8 points below the first,
// both at the leading edge. With another number of parts only the first is placed.
struct AdaptiveHeaderRow {
    static constexpr double stackedGap = 8;

    double spacing = 0;

    [[nodiscard]] Size sizeThatFits(const Proposal& proposal, Subviews children) const;
    [[nodiscard]] Placements place(const Rect& bounds, Subviews children) const;
};

// The alternative to show: the first whose ideal width fits into `width`, else the last (0 when there is
// none).
[[nodiscard]] std::size_t firstThatFits(std::span<const double> idealWidths, double width);

} // namespace keystrel::ui
