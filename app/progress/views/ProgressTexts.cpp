/*
 * Joins the user's calendar to the interface language. One locale serves a local and a UTC
 * calendar, and sentences are resolved through Qt's translations with numbers written for the
 * current QLocale.
 */
#include "ProgressTexts.h"

#include "core/NumberText.h"

#include <QCoreApplication>
#include <QLocale>

namespace keystrel {

ProgressTexts ProgressTexts::current() {
    return ProgressTexts(UserCalendar(QLocale().name().toStdString(), UserCalendar::current().timeZoneID()));
}

// local_ is declared before utc_, so it is already filled when utc_ reads its locale; the
// moved-from parameter must not be read here.
ProgressTexts::ProgressTexts(UserCalendar local) : local_(std::move(local)), utc_(local_.localeID(), "UTC") {}

QString ProgressTexts::translated(std::string_view english) {
    // translate needs a null-terminated string, which a string_view doesn't promise, hence the
    // copy.
    const std::string key(english);
    return QCoreApplication::translate("ProgressModel", key.c_str());
}

QString ProgressTexts::text(const LocalizedText& text) {
    const std::string locale = QLocale().name().toStdString();
    return QString::fromStdString(
        text.resolved([](std::string_view key) { return translated(key).toStdString(); },
                      [&locale](int64_t value) { return wholeText(locale, value, false); }));
}

} // namespace keystrel
