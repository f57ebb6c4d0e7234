#pragma once

#include <functional>
#include <string>

namespace keystrel {

// Looks an English text up in the interface language's catalogue under a context and answers the English
// text itself where there is none; the Qt side hands in QCoreApplication::translate. The plain rules call it
// as `translate("Context", "Text")` with literals, so that the catalogue tools find their texts.
using TextTranslator = std::function<std::string(const char* context, const char* text)>;

// The English text itself: the answer without a catalogue.
[[nodiscard]] std::string englishText(const char* context, const char* text);

} // namespace keystrel
