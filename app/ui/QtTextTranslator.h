#pragma once

#include "core/TextTranslator.h"

namespace keystrel {

// The plain rules' translator over the installed catalogues (QCoreApplication::translate).
[[nodiscard]] TextTranslator qtTextTranslator();

} // namespace keystrel
