#include "HomeTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace keystrel {

namespace {

// The speed levels' titles come from the results' rules; the home page says them in its own catalogue.
[[maybe_unused]] constexpr std::array<const char*, 7> speedLevelTitles{
    QT_TRANSLATE_NOOP("Home", "Steady Start!"),     QT_TRANSLATE_NOOP("Home", "Gaining Momentum!"),
    QT_TRANSLATE_NOOP("Home", "Great Pace!"),       QT_TRANSLATE_NOOP("Home", "Fantastic Speed!"),
    QT_TRANSLATE_NOOP("Home", "Impressive Speed!"), QT_TRANSLATE_NOOP("Home", "Blazing Fast!"),
    QT_TRANSLATE_NOOP("Home", "Lightning Speed!"),
};

} // namespace

HomeLocale interfaceHomeLocale() {
    const QString name = QLocale().name();
    HomeLocale locale;
    // The POSIX locale names no language: its numbers and dates read as US English.
    locale.locale = name == QStringLiteral("C") ? std::string("en_US") : name.toStdString();
    locale.timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId()).toStdString();
    // QCoreApplication::translate is safe from any thread, as the local load's worker needs.
    locale.translate = [](std::string_view key, std::optional<int64_t> count) {
        const std::string source(key);
        QString translated = QCoreApplication::translate(
            "Home", source.c_str(), nullptr,
            count ? static_cast<int>(std::clamp<int64_t>(*count, -1, INT32_MAX)) : -1);
        // A text for one count alone ("1 practice") has a single form; in a language whose form for that
        // count is not the first (Arabic's for one), the counted look-up misses it. Such a text names its
        // count itself; a text with a placeholder for it is a plural one, whose form for this count may read
        // as its key ("%@ practices" in English) and must not give way to its first form.
        if (count && source.find('%') == std::string::npos && translated == QLatin1String(source.c_str())) {
            translated = QCoreApplication::translate("Home", source.c_str());
        }
        return translated.toStdString();
    };
    return locale;
}

int systemFirstWeekday() {
    // Qt counts Monday 1 … Sunday 7.
    return (static_cast<int>(QLocale::system().firstDayOfWeek()) % 7) + 1;
}

} // namespace keystrel
