/*
 * Defines the "home" logging category, which HomeModel uses to report failed loads.
 */
#include "HomeLog.h"

Q_LOGGING_CATEGORY(homeLog, "home")
