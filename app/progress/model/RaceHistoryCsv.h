#pragma once

#include "data/queries/RaceHistory.h"

#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The race history as a comma-separated file for a spreadsheet: a header line, then one line of ten
// fields per run, each line ended by CR LF. The saver puts the UTF-8 byte-order mark in front.
//
// Only the title is free text, so it alone is escaped; the other fields are numbers, fixed words and
// dates, and a negative number stays a number. A figure that is missing, not finite or beyond every
// whole number is written 0, so one odd run never stops the export.
[[nodiscard]] std::string raceHistoryCSV(const std::vector<RaceHistoryEntry>& entries,
                                         const std::string& timeZoneID);

// A title as its field: an apostrophe before a leading "=", "+", "-", "@", TAB or CR, so that a
// spreadsheet never reads it as a formula, then RFC 4180 quoting when it holds a comma, a double quote or
// a line break.
[[nodiscard]] std::string csvEscaped(std::string_view title);

// "races-history-<yyyy-MM-dd>-<language code>", the date of `now` in the time zone; without extension,
// which the save dialog's file type supplies.
[[nodiscard]] std::string raceHistoryFileName(Date now, const std::string& timeZoneID,
                                              const std::string& languageCode);

} // namespace keystrel
