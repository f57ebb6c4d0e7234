#include "ServerToggle.h"

#include "ChangeProblem.h"

namespace keystrel {

ServerToggle::ServerToggle(QObject* parent) : AccountRowState(parent) {
    connect(this, &AccountRowState::accountChanged, this, &ServerToggle::changed);
}

QString ServerToggle::flag() const {
    return m_flag == Flag::showsDetails ? QStringLiteral("showsDetails") : QStringLiteral("sendsUpdates");
}

void ServerToggle::setFlag(const QString& flag) {
    m_flag = flag == QLatin1String("sendsUpdates") ? Flag::sendsUpdates : Flag::showsDetails;
    emit changed();
}

void ServerToggle::setOfflineProblem(const QString& text) {
    m_offlineProblem = text;
    emit changed();
}

bool ServerToggle::shownValue() const {
    if (m_pending) {
        return *m_pending;
    }
    if (!m_account) {
        return true;
    }
    return m_flag == Flag::showsDetails ? m_account->showsDetails() : m_account->sendsUpdates();
}

bool ServerToggle::isLocked() const {
    if (m_pending || !m_account || !m_account->account()) {
        return true;
    }
    return !m_account->account()->isOnServer || sessionEnded();
}

void ServerToggle::change(bool value) {
    if (isLocked()) {
        return;
    }
    m_problem.clear();
    m_pending = value;
    emit changed();
    QPointer<ServerToggle> self(this);
    auto done = [self](std::exception_ptr error) {
        if (self) {
            self->finish(error);
        }
    };
    if (m_flag == Flag::showsDetails) {
        m_account->setShowsDetails(value, std::move(done));
    } else {
        m_account->setSendsUpdates(value, std::move(done));
    }
}

void ServerToggle::finish(const std::exception_ptr& error) {
    if (error) {
        m_problem =
            changeProblem(error, m_offlineProblem, tr("The setting could not be changed. Try again."));
    }
    m_pending.reset();
    emit changed();
}

} // namespace keystrel
