#include "AccountRowState.h"

namespace keystrel {

void AccountRowState::setAccount(AccountModel* account) {
    if (account == m_account) {
        return;
    }
    if (m_account) {
        disconnect(m_account, nullptr, this, nullptr);
    }
    m_account = account;
    if (m_account) {
        connect(m_account, &AccountModel::accountChanged, this, &AccountRowState::accountChanged);
    }
    emit accountChanged();
}

bool AccountRowState::sessionEnded() const {
    return m_account && m_account->account() && m_account->account()->needsSignIn;
}

} // namespace keystrel
