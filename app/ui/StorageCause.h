#pragma once

#include "data/db/StorageFault.h"

#include <QString>
#include <string>

namespace keystrel {

// Why the database cannot be used, as the middle of a sentence the user can act on ("the disk is full",
// "the file or its folder is read-only"); `otherwise` is the error's own text, for a fault without remedy.
[[nodiscard]] QString storageCauseText(StorageFault fault, const std::string& otherwise);

} // namespace keystrel
