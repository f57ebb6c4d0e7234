/*
 * Converts shipped texts into the records the database stores: the list version reserves its space
 * once and passes each text through the single conversion, keeping the order.
 */
#include "data/builtin/BuiltInTexts.h"

namespace keystrel {

TypingText typingText(const BuiltInText& text) {
    // The constant counts seconds; converting on each call yields the same date, so repeated
    // conversions agree.
    const Date createdAt{std::chrono::seconds(builtInCreatedAt)};
    return TypingText(Uuid{text.id}, text.title, text.author, text.text, text.languageCode, text.sectors,
                      text.importantWords, text.allowedTimeInSeconds, false, false, std::nullopt, 0, false,
                      createdAt, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, false);
}

std::vector<TypingText> typingTexts(const BuiltInContent& content) {
    std::vector<TypingText> texts;
    texts.reserve(content.texts.size());
    for (const auto& text : content.texts) {
        texts.push_back(typingText(text));
    }
    return texts;
}

} // namespace keystrel
