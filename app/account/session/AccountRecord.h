#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

struct Account;

// The current account as the views read it, or an invalid record until the stored account is loaded or
// restored. The device id is left out.
class AccountRecord {
    Q_GADGET
    QML_VALUE_TYPE(accountRecord)
    QML_UNCREATABLE("made by AccountModel")
    Q_PROPERTY(bool isValid MEMBER isValid CONSTANT)
    Q_PROPERTY(QString userId MEMBER userId CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString username MEMBER username CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString country MEMBER country CONSTANT)
    Q_PROPERTY(bool isGuest MEMBER isGuest CONSTANT)
    Q_PROPERTY(bool isOnServer MEMBER isOnServer CONSTANT)
    Q_PROPERTY(bool needsSignIn MEMBER needsSignIn CONSTANT)

public:
    [[nodiscard]] static AccountRecord of(const std::optional<Account>& account);

    friend bool operator==(const AccountRecord&, const AccountRecord&) = default;

    bool isValid = false;
    QString userId;
    QString email;
    QString username;
    QString displayName;
    QString country;
    bool isGuest = false;
    bool isOnServer = false;
    bool needsSignIn = false;
};

} // namespace keystrel
