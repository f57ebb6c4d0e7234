#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The user as the avatars, the achievement tiles and the card preview draw them, or an invalid value where
// a view draws nobody.
class Wearer {
    Q_GADGET
    QML_VALUE_TYPE(wearer)
    QML_UNCREATABLE("made by AccountModel")
    Q_PROPERTY(bool isValid MEMBER isValid CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // The account's country in lower case, as the flags are named; empty without one.
    Q_PROPERTY(QString countryCode MEMBER countryCode CONSTANT)
    // Empty without a picture that may be fetched.
    Q_PROPERTY(QUrl pictureURL MEMBER pictureURL CONSTANT)

public:
    friend bool operator==(const Wearer&, const Wearer&) = default;

    bool isValid = false;
    QString name;
    QString countryCode;
    QUrl pictureURL;
};

} // namespace keystrel
