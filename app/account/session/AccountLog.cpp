/*
 * Defines the "account" logging category that the account model logs under.
 */
#include "AccountLog.h"

Q_LOGGING_CATEGORY(accountLog, "account")
