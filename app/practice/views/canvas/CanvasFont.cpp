/*
 * Picks the practice text's font by family, falling back to the system font, and sets its size in
 * whole pixels.
 */
#include "CanvasFont.h"

#include "app/practice/session/TypingFonts.h"
#include "app/ui/TextStyles.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>

namespace keystrel {

QFont canvasFont(const QString& family, qreal size) {
    auto pixels = std::max(1, static_cast<int>(std::lround(size)));
    if (!family.isEmpty()) {
        TypingFonts::ensureRegistered();
    }
    // Asked only after registration, since a bundled family may be unknown to the font database
    // before it.
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) {
        QFont font(family);
        font.setPixelSize(pixels);
        return font;
    }
    auto font = TextStyles::systemFont(pixels);
    font.setPixelSize(pixels);
    return font;
}

} // namespace keystrel
