#pragma once

#include <QFont>
#include <QString>

namespace keystrel {

// The font the practice text is drawn in: the family when the system has it (the typing fonts are
// registered the first time a family is asked for), else the kit's system font; at the size rounded to
// whole pixels, at least one.
[[nodiscard]] QFont canvasFont(const QString& family, qreal size);

} // namespace keystrel
