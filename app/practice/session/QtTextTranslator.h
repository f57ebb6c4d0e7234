#pragma once

#include "app/practice/model/TextTranslator.h"

namespace keystrel {

// The plain rules' translator over the installed catalogues (QCoreApplication::translate).
[[nodiscard]] TextTranslator qtTextTranslator();

} // namespace keystrel
