/*
 * Flattens one achievement's progress into ready-made texts and numbers for its tile. The work
 * happens once, in the constructor, so a value does not follow a later change of language or
 * progress.
 */
#include "AchievementValues.h"

#include "AchievementTexts.h"
#include "AvatarNames.h"
#include "app/profile/model/AchievementCatalog.h"
#include "core/IcuLocale.h"
#include "core/NumberText.h"

#include <QCoreApplication>
#include <QLocale>
#include <memory>
#include <unicode/datefmt.h>

namespace keystrel {

namespace {

QString earnedText(const std::optional<Date>& unlockedAt) {
    if (!unlockedAt) {
        return QCoreApplication::translate("Achievements", "Earned");
    }
    // Day, abbreviated month and year in the locale's order ("Mar 4, 2025").
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createInstanceForSkeleton(
        icu::UnicodeString("yMMMd"), icuLocale(QLocale().name().toStdString()), status));
    icu::UnicodeString text;
    if (U_SUCCESS(status) && format) {
        // UDate counts milliseconds since 1970, so Date has to tick in milliseconds to be passed
        // on unscaled.
        format->format(static_cast<UDate>(unlockedAt->time_since_epoch().count()), text);
    }
    return QCoreApplication::translate("Achievements", "Earned on %1")
        .arg(QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()));
}

} // namespace

// An owned entry gets fraction 1 whatever its counts say. The percentage is taken from fraction_,
// which must therefore stay declared before percent_, as members are initialised in declaration
// order. The counts text uses the integers themselves, not their double copies. The earned text
// depends on unlockedAt alone, so isOwned has to tell whether it applies.
AchievementProgressValue::AchievementProgressValue(const AchievementProgress& entry)
    : id_(QString::fromStdString(entry.achievement.id)), name_(translatedAvatarName(entry.achievement.name)),
      category_(categoryTitle(entry.achievement.category)), summary_(ruleSummary(entry.achievement.rule)),
      isOwned_(entry.isOwned), current_(static_cast<double>(entry.current)),
      target_(static_cast<double>(entry.achievement.rule.target)),
      fraction_(entry.isOwned ? 1.0 : entry.fraction()),
      // Halves away from zero, as spoken; an achievement under way never speaks as done.
      percent_(static_cast<int>(wholePercent(fraction_))),
      countsText_(groupedNumber(entry.current) + QStringLiteral(" / ") +
                  groupedNumber(entry.achievement.rule.target)),
      earnedText_(earnedText(entry.unlockedAt)) {}

} // namespace keystrel
