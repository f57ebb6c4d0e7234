#pragma once

#include "app/profile/model/AchievementCatalog.h"

#include <QString>
#include <QStringList>

namespace keystrel {

// The achievements' texts in the interface language: a rule's one line ("Complete 50 races (de)"), a
// category's title, and an "and" list of names.
[[nodiscard]] QString ruleSummary(const UnlockRule& rule);
[[nodiscard]] QString categoryTitle(AchievementCategory category);
// "A and B", "A, B, and C" in English; each language's own form through ICU.
[[nodiscard]] QString andList(const QStringList& items);
// An integer with the locale's grouping ("12,500").
[[nodiscard]] QString groupedNumber(int64_t value);

} // namespace keystrel
