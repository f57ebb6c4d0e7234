#pragma once

#include "app/profile/model/AchievementCatalog.h"
#include "app/profile/model/AvatarCatalog.h"
#include "app/profile/session/AchievementValues.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The catalogues of the shipped resources (":/keystrel/Avatars/"), each read once on first use; any thread
// may read them afterwards.
[[nodiscard]] const AvatarCatalog& shippedAvatarCatalog();
[[nodiscard]] const std::vector<Achievement>& shippedAchievements();
// The address of an avatar's picture, the tyre of `level` for the default avatar and for one without
// pictures; empty when the picture does not ship.
[[nodiscard]] QUrl avatarPicture(const std::optional<std::string>& id, ui::SpeedLevel level, bool large);
// Gives the leaderboard's racer avatars their rings from the catalogue. Main thread, at start-up.
void installAvatarRings();

// The catalogues as the views read them.
class AvatarCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // "speed-dynamic", the avatar of everyone who chose none.
    Q_PROPERTY(QString defaultAvatarID READ defaultAvatarID CONSTANT)

public:
    [[nodiscard]] static QString defaultAvatarID() {
        return QString::fromLatin1(AvatarCatalog::defaultAvatarID);
    }

    static AvatarCatalogue* create(QQmlEngine* engine, QJSEngine* script);

    // An avatar's picture for a wearer's speed, the large one above 80 points; `avatarID` empty means the
    // default.
    Q_INVOKABLE [[nodiscard]] static QUrl picture(const QString& avatarID, qint64 wpm, double size);
    // An achievement's avatar as the achievement cards draw it, at the average speed's tyre when it has no
    // picture of its own.
    Q_INVOKABLE [[nodiscard]] static QUrl achievementPicture(const QString& id, double size);
    // The achievement of an id; not valid for an unknown id.
    Q_INVOKABLE [[nodiscard]] static keystrel::AchievementEntryValue achievement(const QString& id);
    // The options that `query` finds, best first, as avatarMatch values.
    Q_INVOKABLE [[nodiscard]] static QVariantList search(const QString& query);
    // The tier of the worn avatar's option ("free" or "earned"); "free" when there is no such option.
    Q_INVOKABLE [[nodiscard]] static QString tierOf(const QString& avatarID);

private:
    explicit AvatarCatalogue(QObject* parent = nullptr);
};

} // namespace keystrel
