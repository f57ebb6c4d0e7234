/*
 * Defines the category under which failed rating sends are logged.
 */
#include "RatingLog.h"

Q_LOGGING_CATEGORY(ratingLog, "rating")
