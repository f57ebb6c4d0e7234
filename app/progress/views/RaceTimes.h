#pragma once

#include "ProgressTexts.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// How long ago a race row's run was practised, told from a moment the list gives, so that a race list
// keeps its rows' times current while it is on show. Main thread only.
class RaceTimes final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static RaceTimes* create(QQmlEngine* engine, QJSEngine* script);

    // "2 minutes ago" for a run practised at `practicedAt` (a race row's, milliseconds since 1970), seen
    // from `now`.
    Q_INVOKABLE [[nodiscard]] QString relativeText(qint64 practicedAt, const QDateTime& now) const;

private:
    explicit RaceTimes(QObject* parent = nullptr);

    ProgressTexts texts_;
};

} // namespace keystrel
