/*
 * Defines the logging categories under the names that filter rules match.
 */
#include "ProfileLog.h"

Q_LOGGING_CATEGORY(achievementsLog, "achievements")
Q_LOGGING_CATEGORY(customizationLog, "customization")
Q_LOGGING_CATEGORY(pictureLog, "picture")
