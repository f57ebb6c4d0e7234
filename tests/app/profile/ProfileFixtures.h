#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace keystrel {

// The profile's values for the views' Quick Tests, made as the achievements model makes them.
class ProfileFixtures : public QObject {
    Q_OBJECT

public:
    // An achievementProgress of a rule ("recent_wpm", 80, "en"), the statistic at `current` and the avatar
    // name and category ("mastery") given; its texts in the profile catalogue's `language` when one is
    // given.
    Q_INVOKABLE QVariant progress(const QString& name, const QString& category, const QString& rule,
                                  int target, const QString& scope, int current,
                                  const QString& language = {}) const;
};

} // namespace keystrel
