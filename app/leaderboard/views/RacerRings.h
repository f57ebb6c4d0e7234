#pragma once

#include "app/ui/rules/Levels.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// Where a racer's avatar finds its ring picture: the ring of the avatar the racer wears, or the tyre of the
// racer's speed level. The avatar catalogue fills it; until then there is no ring, and an avatar shows the
// picture alone.
class RacerRings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The picture of the ring for an avatar id (none: no avatar worn), a speed level and the large or small
    // variant; an empty address when there is no picture.
    using Source =
        std::function<QUrl(const std::optional<std::string>& avatarID, ui::SpeedLevel level, bool large)>;

    static RacerRings* create(QQmlEngine* engine, QJSEngine* script);
    // Called on the main thread, at start-up.
    static void setSource(Source source);

    // `avatarID` empty means none; the large variant is asked for above 80 points.
    Q_INVOKABLE [[nodiscard]] static QUrl ring(const QString& avatarID, qint64 wpm, double size);

private:
    explicit RacerRings(QObject* parent = nullptr);
};

} // namespace keystrel
