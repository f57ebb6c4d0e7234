#pragma once

#include "app/home/model/HomeLocale.h"

namespace keystrel {

// The formats of the interface language (with the desktop's region when the two share a language), the
// system's time zone and the application's translations of the home page's texts (context "Home"), so that
// the home page writes its figures in the digits every other page uses.
[[nodiscard]] HomeLocale interfaceHomeLocale();

// The first day of the user's week, 1 = Sunday … 7 = Saturday.
[[nodiscard]] int systemFirstWeekday();

} // namespace keystrel
