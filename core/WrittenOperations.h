#pragma once

#include "core/KeystrokeRecords.h"

#include <optional>
#include <string_view>
#include <vector>

namespace keystrel {

// A keystroke log read straight from the text that `writeJson` writes for it (compact, the keys in their
// written order, TextIndex present), without a value tree: the log is the bulk of every stored run, and
// reading it through one is most of the time a push batch takes. Any other text, valid JSON or not, gives
// nothing; the general reader then decides what it holds, so the two never disagree.
[[nodiscard]] std::optional<std::vector<TypingOperation>> readWrittenOperations(std::string_view text);

} // namespace keystrel
