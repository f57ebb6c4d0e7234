/*
 * Converts between the caret style of the text settings and the enumeration QML sees. A value
 * outside the enumeration becomes a line caret on the way to QML, and none on the way back.
 */
#include "CaretShape.h"

namespace keystrel::CaretShape {

Shape shapeOf(CaretStyle style) {
    switch (style) {
    case CaretStyle::line:
        return Shape::Line;
    case CaretStyle::block:
        return Shape::Block;
    case CaretStyle::underline:
        return Shape::Underline;
    }
    return Shape::Line;
}

std::optional<CaretStyle> styleOf(Shape shape) {
    switch (shape) {
    case Shape::Line:
        return CaretStyle::line;
    case Shape::Block:
        return CaretStyle::block;
    case Shape::Underline:
        return CaretStyle::underline;
    }
    return std::nullopt;
}

} // namespace keystrel::CaretShape
