/*
 * Checks the reader that turns accent path text into a list of moves, lines and curves. Most cases
 * are short texts with the exact elements expected, many of them incomplete or malformed, and none
 * of them makes the reader throw. The last test reads the paths of the style catalogue and
 * compares their shapes.
 */
#include "app/leaderboard/style/AccentPath.h"
#include "app/leaderboard/style/LeaderboardStyleCatalog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel {
namespace {

using Kind = AccentPath::Element::Kind;
using Element = AccentPath::Element;

Element move(double x, double y) {
    return {Kind::move, {{x, y}}};
}
Element line(double x, double y) {
    return {Kind::line, {{x, y}}};
}
// The control point comes before the end point, as in the path text.
Element quad(double cx, double cy, double x, double y) {
    return {Kind::quadratic, {{cx, cy}, {x, y}}};
}

TEST(AccentPath, ReadsCommandsAndNumbersByTheGrammar) {
    struct Case {
        std::string text;
        std::vector<Element> elements;
    };
    // Further pairs after a move become lines. T mirrors the last control point about the current
    // point: after "Q5,5 10,0" it is (2*10-5, 2*0-5), or (15,-5). With no curve just before, the
    // current point itself serves, as in the case with (12,0). A command short of numbers adds
    // nothing, and unsupported letters are skipped along with their numbers. A line before the
    // first move is dropped, while bare numbers at the start count as a move.
    const std::vector<Case> cases{
        {"M0,0 10,0 10,10", {move(0, 0), line(10, 0), line(10, 10)}},
        {"m0,0 l10,10", {move(0, 0), line(10, 10)}},
        {"M0,0 L10", {move(0, 0)}},
        {"M0,6 Z L5,5", {move(0, 6), line(5, 5)}},
        {"M0-5", {move(0, -5)}},
        {"M0,-5", {move(0, -5)}},
        {"M1.5.5", {}},
        {"M0,6 L100#,6", {move(0, 6)}},
        {"M.5,5.", {move(0.5, 5)}},
        {"M+1,-.5", {move(1, -0.5)}},
        {"M-,1 2", {move(1, 2)}},
        {"3,4 L5,6", {move(3, 4), line(5, 6)}},
        {"M0,0 T10,0", {move(0, 0), quad(0, 0, 10, 0)}},
        {"M0,0 Q5,5 10,0 T20,0", {move(0, 0), quad(5, 5, 10, 0), quad(15, -5, 20, 0)}},
        {"M0,0 Q5,5 10,0 L12,0 T20,0", {move(0, 0), quad(5, 5, 10, 0), line(12, 0), quad(12, 0, 20, 0)}},
        {"M0,0 C1,2 3,4 5,6", {move(0, 0), {Kind::cubic, {{1, 2}, {3, 4}, {5, 6}}}}},
        {"M0,0 C1,2 3,4 5", {move(0, 0)}},
        {"M0,0 H5 V5 A1,1 S2,2 L1,1", {move(0, 0), line(1, 1)}},
        {"M0,0 \u03bb1,1 \u0416 2,2 L3,3", {move(0, 0), line(3, 3)}},
        {"M0,0\nL1\t1\u00a0L2,2", {move(0, 0), line(1, 1), line(2, 2)}},
        {"L5,5 M1,1", {move(1, 1)}},
        {"M1e2,3", {}},
        {"", {}},
    };
    for (const auto& [text, elements] : cases) {
        EXPECT_EQ(AccentPath::parse(text).elements, elements) << text;
    }
}

TEST(AccentPath, TheCataloguePathsReadAsDrawn) {
    std::vector<std::vector<Kind>> kinds;
    for (const auto& [id, path] : LeaderboardStyleCatalog::accents()) {
        // An accent without a path draws nothing and adds no shape, so the list below holds only
        // the others, in catalogue order.
        if (!path) {
            continue;
        }
        std::vector<Kind> shape;
        for (const auto& element : AccentPath::parse(*path).elements) {
            shape.push_back(element.kind);
        }
        kinds.push_back(shape);
    }
    const std::vector<std::vector<Kind>> expected{
        {Kind::move, Kind::line},
        {Kind::move, Kind::line},
        {Kind::move, Kind::quadratic},
        {Kind::move, Kind::quadratic, Kind::quadratic, Kind::quadratic, Kind::quadratic},
        {Kind::move, Kind::line, Kind::move, Kind::line, Kind::line},
        {Kind::move, Kind::cubic},
    };
    EXPECT_EQ(kinds, expected);
    // Mirroring carries on along the chain: the control points are (12.5,0), (37.5,12), (62.5,0)
    // and (87.5,12), so an error in an early step would show in the last curve.
    EXPECT_EQ(AccentPath::parse("M0,6 Q12.5,0 25,6 T50,6 T75,6 T100,6").elements.back(),
              quad(87.5, 12, 100, 6));
}

} // namespace
} // namespace keystrel
