/*
 * Returns the text as given and ignores the context; the text must not be null.
 */
#include "app/keyboard/model/KeyboardTranslator.h"

namespace keystrel {

std::string untranslatedKeyboardText(const char*, const char* text) {
    return text;
}

} // namespace keystrel
