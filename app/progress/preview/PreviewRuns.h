#pragma once

#include "data/AppDatabase.h"

#include <string>

namespace keystrel {

// Stores `count` finished runs of the language over the weeks before `now`, each typed through the real
// typing session at a varying pace with a slip now and then, so that every card of the progress page has
// figures. Some are ranked; some titles hold a comma, a quote, a line break, Arabic or a leading "=".
void storePreviewRuns(const AppDatabase& database, const std::string& languageCode, int count, Date now);

} // namespace keystrel
