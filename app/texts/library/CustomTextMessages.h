#pragma once

#include "texts/CustomTextIssue.h"

#include <span>

namespace keystrel {

// The checks' messages in the interface language, from this feature's catalogue (context "CustomTextIssue").
[[nodiscard]] MessageTranslator customTextMessages();
// The English messages the catalogue holds.
[[nodiscard]] std::span<const char* const> cataloguedCustomTextMessages();

} // namespace keystrel
