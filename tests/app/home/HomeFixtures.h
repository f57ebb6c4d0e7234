#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace keystrel {

// The home page's values for the views' Quick Tests, made as the home model makes them.
class HomeFixtures : public QObject {
    Q_OBJECT

public:
    // A homeSpeedChart of the last runs with a slot per speed, dated from the first of March on.
    Q_INVOKABLE QVariant speedChart(const QVariantList& wpms) const;
};

} // namespace keystrel
