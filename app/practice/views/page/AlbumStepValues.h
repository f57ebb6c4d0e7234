#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One pass condition of an album step: its symbol, its text and whether it is met (null while the step
// has no attempt that could meet it).
class AlbumStepChipValue {
    Q_GADGET
    QML_VALUE_TYPE(albumStepChip)
    QML_UNCREATABLE("A step's chips come from the practice page.")

    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QVariant isMet MEMBER isMet CONSTANT)

public:
    QString symbol;
    QString text;
    QVariant isMet;

    friend bool operator==(const AlbumStepChipValue&, const AlbumStepChipValue&) = default;
};

// The open album step as its bar shows it; the countdown text is empty while nothing counts down.
class AlbumStepBarValue {
    Q_GADGET
    QML_VALUE_TYPE(albumStepBar)
    QML_UNCREATABLE("The album step comes from the practice page.")

    Q_PROPERTY(QString albumTitle MEMBER albumTitle CONSTANT)
    Q_PROPERTY(QString coverURL MEMBER coverURL CONSTANT)
    Q_PROPERTY(QString stepLine MEMBER stepLine CONSTANT)
    Q_PROPERTY(QString stepOfText MEMBER stepOfText CONSTANT)
    Q_PROPERTY(QList<keystrel::AlbumStepChipValue> chips MEMBER chips CONSTANT)
    Q_PROPERTY(QString countdownText MEMBER countdownText CONSTANT)

public:
    QString albumTitle;
    QString coverURL;
    QString stepLine;
    QString stepOfText;
    QList<AlbumStepChipValue> chips;
    QString countdownText;

    friend bool operator==(const AlbumStepBarValue&, const AlbumStepBarValue&) = default;
};

// What the last attempt at an album step achieved: "completed", "passed" or "moreAttempts", with its
// message; no kind when there is nothing to say.
class AttemptBannerValue {
    Q_GADGET
    QML_VALUE_TYPE(attemptBanner)
    QML_UNCREATABLE("The attempt banner comes from the practice page.")

    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    QString kind;
    QString message;

    friend bool operator==(const AttemptBannerValue&, const AttemptBannerValue&) = default;
};

} // namespace keystrel
