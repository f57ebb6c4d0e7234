#pragma once

#include <QRectF>
#include <QStringView>

namespace keystrel {

class PracticeTextLayout;

enum class CaretStyle { line, block, underline };

// "line", "block" or "underline"; anything else is a line.
[[nodiscard]] CaretStyle caretStyleNamed(QStringView name);

// Where the caret of a style stands before the character at `wrongEnd`, in container coordinates.
[[nodiscard]] QRectF caretRect(const PracticeTextLayout& layout, int wrongEnd, CaretStyle style);

} // namespace keystrel
