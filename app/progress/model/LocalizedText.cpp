/*
 * Fills the placeholders of a translated pattern in one pass from left to right, taking the
 * arguments in order.
 */
#include "app/progress/model/LocalizedText.h"

#include <string_view>

namespace keystrel {

std::string LocalizedText::resolved(const MessageTranslator& translate,
                                    const std::function<std::string(int64_t)>& number) const {
    std::string pattern = translate ? translate(key) : std::string();
    if (pattern.empty()) {
        pattern = key;
    }
    std::string text;
    size_t next = 0;
    size_t position = 0;
    while (position < pattern.size()) {
        const std::string_view rest = std::string_view(pattern).substr(position);
        const bool isNumber = rest.starts_with("%lld");
        const bool isText = rest.starts_with("%@");
        // Once the arguments run out, a further placeholder is copied as plain text. Inserted text
        // goes straight to the output, so a %@ inside an argument is not expanded.
        if ((isNumber || isText) && next < arguments.size()) {
            const Argument& argument = arguments[next++];
            // The argument's own type decides how it is written; the placeholder only decides how
            // many characters are skipped.
            if (const auto* whole = std::get_if<int64_t>(&argument)) {
                text += number ? number(*whole) : std::to_string(*whole);
            } else {
                text += std::get<std::string>(argument);
            }
            position += isNumber ? 4 : 2;
        } else {
            text += pattern[position++];
        }
    }
    return text;
}

} // namespace keystrel
