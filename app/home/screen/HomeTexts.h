#pragma once

#include "app/home/model/HomeLocale.h"

namespace keystrel {

// The user's formats, time zone and the application's translations of the home page's texts (context
// "Home"), as the system gives them now.
[[nodiscard]] HomeLocale systemHomeLocale();

// The first day of the user's week, 1 = Sunday … 7 = Saturday.
[[nodiscard]] int systemFirstWeekday();

} // namespace keystrel
