/*
 * Defines the logging category syncLog, whose messages appear under "sync".
 */
#include "SyncLogCategory.h"

Q_LOGGING_CATEGORY(syncLog, "sync")
