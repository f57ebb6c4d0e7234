#pragma once

#include "app/results/model/RaceTrack.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// A racer as the lanes and the competitor card draw it: name, flag, picture and best speed. Empty texts
// and no speed stand for what is not known.
class PracticeRacerValue {
    Q_GADGET
    QML_VALUE_TYPE(practiceRacer)
    QML_UNCREATABLE("A racer comes from the practice model.")

    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString countryCode MEMBER countryCode CONSTANT)
    Q_PROPERTY(QString pictureURL MEMBER pictureURL CONSTANT)
    Q_PROPERTY(QString avatarID MEMBER avatarID CONSTANT)
    Q_PROPERTY(int wpm MEMBER wpm CONSTANT)

public:
    PracticeRacerValue() = default;
    explicit PracticeRacerValue(const Racer& racer);

    QString name;
    QString countryCode;
    QString pictureURL;
    QString avatarID;
    int wpm = 0;

    friend bool operator==(const PracticeRacerValue&, const PracticeRacerValue&) = default;
};

} // namespace keystrel
