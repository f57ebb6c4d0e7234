#pragma once

#include "app/practice/model/TypingTextStyle.h"

#include <QRectF>
#include <QStringView>

namespace keystrel {

class PracticeTextLayout;

// The stored name of a caret style ("line", "block", "underline"); anything else is a line.
[[nodiscard]] CaretStyle caretStyleNamed(QStringView name);

// Where the caret of a style stands before the character at `wrongEnd`, in container coordinates.
[[nodiscard]] QRectF caretRect(const PracticeTextLayout& layout, int wrongEnd, CaretStyle style);

} // namespace keystrel
