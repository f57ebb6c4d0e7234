/*
 * Defines the logging category under which the custom texts model reports failures.
 */
#include "CustomTextsLog.h"

Q_LOGGING_CATEGORY(customTextsLog, "customTexts")
