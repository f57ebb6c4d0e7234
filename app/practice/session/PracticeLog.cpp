/*
 * Defines the logging categories under the names Qt's filter rules match.
 */
#include "PracticeLog.h"

Q_LOGGING_CATEGORY(practiceLog, "practice")
Q_LOGGING_CATEGORY(remindersLog, "reminders")
Q_LOGGING_CATEGORY(fontsLog, "fonts")
