#pragma once

#include "app/practice/model/TypingTextStyle.h"

#include <QRectF>

namespace keystrel {

class PracticeTextLayout;

// Where the caret of a style stands before the character at `wrongEnd`, in container coordinates.
[[nodiscard]] QRectF caretRect(const PracticeTextLayout& layout, int wrongEnd, CaretStyle style);

} // namespace keystrel
