#pragma once

#include <functional>
#include <string>

namespace keystrel {

// Answers an English text of the keyboard's guide in the interface language, or the English text itself
// where the catalogue has none; the views hand in QCoreApplication::translate. The rules call it as
// `translate("KeyboardGuide", "Text")` with literals, so that the catalogue tools find their texts.
using KeyboardTranslator = std::function<std::string(const char* context, const char* text)>;

// The English text itself: the answer without a catalogue.
[[nodiscard]] std::string untranslatedKeyboardText(const char* context, const char* text);

} // namespace keystrel
