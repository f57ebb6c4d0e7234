#pragma once

#include "app/account/session/AccountModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// What every account row's passing state shares: the account model it changes, observed while it is set, so
// that the row hears of every change of the account.
class AccountRowState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(keystrel::AccountModel* account READ account WRITE setAccount NOTIFY accountChanged)

public:
    using QObject::QObject;

    [[nodiscard]] AccountModel* account() const { return account_; }
    void setAccount(AccountModel* account);

    // An account is there and its session has ended.
    [[nodiscard]] bool sessionEnded() const;

signals:
    void accountChanged();

protected:
    QPointer<AccountModel> account_;
};

} // namespace keystrel
