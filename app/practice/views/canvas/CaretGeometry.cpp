/*
 * Computes the caret's rectangle from the laid-out text, the offset wrongEnd and the caret style.
 * It first settles a start x, a block end and a line top, then cuts the style's shape out of them.
 * In right-to-left text the fallback width is laid off to the left, so the block end can be
 * smaller than x.
 */
#include "CaretGeometry.h"

#include "PracticeTextLayout.h"

#include <algorithm>

namespace keystrel {

QRectF caretRect(const PracticeTextLayout& layout, int wrongEnd, CaretStyle style) {
    const auto half = layout.fontSize() * 0.5;
    const auto lineHeight = layout.lineHeight();
    const auto width = layout.width();
    const qreal direction = layout.isRightToLeft() ? -1 : 1;
    qreal x = 0;
    qreal blockEnd = 0;
    qreal y = 0;
    if (layout.length() == 0) {
        x = layout.isRightToLeft() ? width - 2 : 0;
        blockEnd = x + direction * half;
    } else {
        const auto& line = layout.lineLayout(wrongEnd);
        const auto& cells = line.cells;
        auto starting = std::find_if(cells.begin(), cells.end(),
                                     [&](const auto& cell) { return cell.start == wrongEnd; });
        if (wrongEnd < layout.length() && starting != cells.end()) {
            x = starting->leading;
            // A cell without width still gets a visible block, a quarter of the font size: 6 at
            // size 24.
            blockEnd = starting->leading == starting->trailing ? x + direction * layout.fontSize() * 0.25
                                                               : starting->trailing;
        } else {
            // At the end of the text, or where no cell starts at wrongEnd, the caret stands behind
            // the last cell that starts before it.
            auto before = std::find_if(cells.rbegin(), cells.rend(),
                                       [&](const auto& cell) { return cell.start < wrongEnd; });
            if (before != cells.rend()) {
                x = before->trailing;
            } else if (!cells.empty()) {
                x = cells.back().trailing;
            } else {
                x = layout.isRightToLeft() ? line.rect.right() : line.rect.left();
            }
            blockEnd = x + direction * half;
        }
        auto clamped = std::clamp(x, 0.0, width);
        // Moves the block end along with x to keep the block's width: at width 300 and font size
        // 24, x 304 and end 316 become 300 and 312.
        blockEnd += clamped - x;
        x = clamped;
        y = line.rect.top();
    }
    switch (style) {
    case CaretStyle::line:
        return {x - 1, y, 2.5, lineHeight};
    case CaretStyle::block:
        return {std::min(x, blockEnd), y, std::abs(blockEnd - x), lineHeight};
    case CaretStyle::underline:
        return {std::min(x, blockEnd), y + lineHeight - 3, std::abs(blockEnd - x), 3};
    }
    return {};
}

} // namespace keystrel
