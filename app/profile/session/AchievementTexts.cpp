/*
 * Builds the achievement texts from translated templates and the default QLocale. Numbers are
 * grouped before they are put into a sentence, so a target of 12500 reads the same in a rule's
 * line as it does alone. Lists are joined by ICU, with a plain comma list as the way out when ICU
 * reports an error.
 */
#include "AchievementTexts.h"

#include "core/IcuLocale.h"

#include <QCoreApplication>
#include <QLocale>
#include <memory>
#include <unicode/listformatter.h>

namespace keystrel {

QString groupedNumber(int64_t value) {
    return QLocale().toString(static_cast<qlonglong>(value));
}

QString ruleSummary(const UnlockRule& rule) {
    const QString target = groupedNumber(rule.target);
    QString text;
    // A manual rule returns at once, so neither its target nor its scope shows; the other kinds
    // leave the switch with a text that may still get the scope appended.
    switch (rule.kind()) {
    case RuleKind::manual:
        return QCoreApplication::translate("Achievements", "Special award");
    case RuleKind::totalRaces:
        text = QCoreApplication::translate("Achievements", "Complete %1 races").arg(target);
        break;
    case RuleKind::rankedRaces:
        text = QCoreApplication::translate("Achievements", "Win %1 ranked races").arg(target);
        break;
    case RuleKind::bestWpm:
        text = QCoreApplication::translate("Achievements", "Reach %1 WPM").arg(target);
        break;
    case RuleKind::recentWpm:
        text = QCoreApplication::translate("Achievements", "Average %1 WPM recently").arg(target);
        break;
    case RuleKind::streak:
        text = QCoreApplication::translate("Achievements", "Keep a %1-day streak").arg(target);
        break;
    case RuleKind::wordsTyped:
        text = QCoreApplication::translate("Achievements", "Type %1 words").arg(target);
        break;
    case RuleKind::charactersTyped:
        text = QCoreApplication::translate("Achievements", "Type %1 characters").arg(target);
        break;
    case RuleKind::unknown:
        text = QCoreApplication::translate("Achievements", "Reach %1").arg(target);
        break;
    }
    // An empty scope counts as none, which avoids a trailing " ()".
    if (rule.scope && !rule.scope->empty()) {
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(*rule.scope));
    }
    return text;
}

QString categoryTitle(AchievementCategory category) {
    switch (category) {
    case AchievementCategory::consistency:
        return QCoreApplication::translate("Achievements", "Consistency");
    case AchievementCategory::milestones:
        return QCoreApplication::translate("Achievements", "Milestones");
    case AchievementCategory::mastery:
        // Shares the return below the switch, which also serves a value that no case names.
        break;
    }
    return QCoreApplication::translate("Achievements", "Mastery");
}

QString andList(const QStringList& items) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        icuLocale(QLocale().name().toStdString()), ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE, status));
    // Checked before the formatter is used, as creation can fail and leave no object to call.
    if (U_FAILURE(status) || !formatter) {
        return items.join(QStringLiteral(", "));
    }
    std::vector<icu::UnicodeString> parts;
    for (const QString& item : items) {
        // QString and ICU both hold UTF-16, so the units are passed on without conversion. The
        // length is given explicitly, and the UnicodeString makes its own copy.
        parts.push_back(icu::UnicodeString(reinterpret_cast<const UChar*>(item.utf16()),
                                           static_cast<int32_t>(item.size())));
    }
    icu::UnicodeString joined;
    formatter->format(parts.data(), static_cast<int32_t>(parts.size()), joined, status);
    if (U_FAILURE(status)) {
        return items.join(QStringLiteral(", "));
    }
    // The length is needed because ICU's buffer need not end in a zero; QString copies the units
    // before joined goes away.
    return QString(reinterpret_cast<const QChar*>(joined.getBuffer()), joined.length());
}

} // namespace keystrel
