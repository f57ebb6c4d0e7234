/*
 * Declares the logging categories so that several sources can share them.
 */
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(achievementsLog)
Q_DECLARE_LOGGING_CATEGORY(customizationLog)
Q_DECLARE_LOGGING_CATEGORY(pictureLog)
