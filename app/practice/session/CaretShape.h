#pragma once

#include "app/practice/model/TypingTextStyle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel::CaretShape {

// The caret styles as QML names them (CaretStyle.Line, CaretStyle.Block, CaretStyle.Underline), so that
// the text style, its form and the canvas pass a style that a misspelling cannot reach. The stored text
// form stays the raw values of `keystrel::CaretStyle`.
Q_NAMESPACE
QML_NAMED_ELEMENT(CaretStyle)

enum class Shape { Line, Block, Underline };
Q_ENUM_NS(Shape)

[[nodiscard]] Shape shapeOf(CaretStyle style);
// None for a number that names no shape.
[[nodiscard]] std::optional<CaretStyle> styleOf(Shape shape);

} // namespace keystrel::CaretShape
