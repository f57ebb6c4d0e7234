#pragma once

#include "data/db/Date.h"

#include <memory>
#include <string>
#include <string_view>

namespace keystrel {

// When a text was written, as the row shows it: a relative date with named forms and whole words
// ("yesterday", "2 weeks ago"), in the largest calendar unit in which the two moments differ, and the long
// date with the short time for the tooltip. Building the ICU formatters takes a while, so one object serves
// many rows; it is used on one thread.
class RelativeDates {
public:
    // `locale` is an ICU locale identifier or a language tag; an empty `timeZone` is the user's own.
    RelativeDates(std::string_view locale, std::string_view timeZone = {});
    ~RelativeDates();
    RelativeDates(const RelativeDates&) = delete;
    RelativeDates& operator=(const RelativeDates&) = delete;

    [[nodiscard]] std::string relative(Date date, Date now) const;
    [[nodiscard]] std::string full(Date date) const;

private:
    struct Formats;
    std::unique_ptr<Formats> formats_;
};

} // namespace keystrel
