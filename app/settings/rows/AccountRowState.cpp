/*
 * Holds the account model for a settings row and forwards its change signal as the row's own.
 */
#include "AccountRowState.h"

namespace keystrel {

void AccountRowState::setAccount(AccountModel* account) {
    if (account == account_) {
        return;
    }
    if (account_) {
        // Without this, a replaced model would go on triggering updates of this row.
        disconnect(account_, nullptr, this, nullptr);
    }
    account_ = account;
    if (account_) {
        connect(account_, &AccountModel::accountChanged, this, &AccountRowState::accountChanged);
    }
    emit accountChanged();
}

bool AccountRowState::sessionEnded() const {
    return account_ && account_->account() && account_->account()->needsSignIn;
}

} // namespace keystrel
