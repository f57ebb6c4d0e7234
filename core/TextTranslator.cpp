/*
 * Gives back the English text unchanged and ignores the context.
 */
#include "core/TextTranslator.h"

namespace keystrel {

std::string englishText(const char*, const char* text) {
    return text;
}

} // namespace keystrel
