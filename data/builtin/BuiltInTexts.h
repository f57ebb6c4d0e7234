#pragma once

#include "data/records/TypingText.h"
#include "texts/BuiltInContent.h"

#include <vector>

namespace keystrel {

// The stored form of a shipped text: not the user's, no drill, no album, never run, created at
// builtInCreatedAt.
[[nodiscard]] TypingText typingText(const BuiltInText& text);

// Every shipped text in its stored form, in the order of the content, ready for insertMissingTexts.
[[nodiscard]] std::vector<TypingText> typingTexts(const BuiltInContent& content);

} // namespace keystrel
