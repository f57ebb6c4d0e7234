#pragma once

#include "app/progress/model/LocalizedText.h"
#include "app/progress/model/UserCalendar.h"

#include <QString>
#include <string>

namespace keystrel {

// Everything the progress values write for the user: local dates and numbers in the user's calendar, the
// statistics' UTC days in the same language, and the translations of the figures' sentences. Used on the
// main thread only.
class ProgressTexts {
public:
    // The interface language's locale (QLocale's) and the host's time zone.
    [[nodiscard]] static ProgressTexts current();
    explicit ProgressTexts(UserCalendar local);

    [[nodiscard]] const UserCalendar& local() const noexcept { return local_; }
    [[nodiscard]] const UserCalendar& utc() const noexcept { return utc_; }
    // The ICU locale of the texts ("ar_EG").
    [[nodiscard]] const std::string& locale() const noexcept { return local_.localeID(); }

    // The sentence in the interface language.
    [[nodiscard]] static QString text(const LocalizedText& text);
    [[nodiscard]] static QString translated(std::string_view english);

private:
    UserCalendar local_;
    UserCalendar utc_;
};

} // namespace keystrel
