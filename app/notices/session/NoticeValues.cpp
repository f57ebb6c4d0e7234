/*
 * Names an alert's severity for QML; info and a number outside the enumeration both give "info".
 */
#include "NoticeValues.h"

namespace keystrel {

QString NoticeAlertValue::severity() const {
    switch (alert_.severity) {
    case AlertSeverity::warning:
        return QStringLiteral("warning");
    case AlertSeverity::error:
        return QStringLiteral("error");
    case AlertSeverity::info:
        break;
    }
    return QStringLiteral("info");
}

} // namespace keystrel
