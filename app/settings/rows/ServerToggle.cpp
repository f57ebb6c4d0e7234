/*
 * Runs one on/off setting that the service holds: change() records the wanted value, hands it to
 * the account, and finish() ends the wait when the answer comes. Until then the wanted value hides
 * the account's and blocks another change.
 */
#include "ServerToggle.h"

#include "ChangeProblem.h"

namespace keystrel {

ServerToggle::ServerToggle(QObject* parent) : AccountRowState(parent) {
    connect(this, &AccountRowState::accountChanged, this, &ServerToggle::changed);
}

QString ServerToggle::flag() const {
    return flag_ == Flag::showsDetails ? QStringLiteral("showsDetails") : QStringLiteral("sendsUpdates");
}

// Any text other than "sendsUpdates" selects showsDetails.
void ServerToggle::setFlag(const QString& flag) {
    flag_ = flag == QLatin1String("sendsUpdates") ? Flag::sendsUpdates : Flag::showsDetails;
    emit changed();
}

void ServerToggle::setOfflineProblem(const QString& text) {
    offlineProblem_ = text;
    emit changed();
}

bool ServerToggle::shownValue() const {
    if (pending_) {
        return *pending_;
    }
    if (!account_) {
        return true;
    }
    return flag_ == Flag::showsDetails ? account_->showsDetails() : account_->sendsUpdates();
}

bool ServerToggle::isLocked() const {
    if (pending_ || !account_ || !account_->account()) {
        return true;
    }
    return !account_->account()->isOnServer || sessionEnded();
}

void ServerToggle::change(bool value) {
    if (isLocked()) {
        return;
    }
    problem_.clear();
    pending_ = value;
    emit changed();
    // The answer may come after this row is destroyed; the guarded pointer is then null and the
    // callback does nothing.
    QPointer<ServerToggle> self(this);
    auto done = [self](std::exception_ptr error) {
        if (self) {
            self->finish(error);
        }
    };
    if (flag_ == Flag::showsDetails) {
        account_->setShowsDetails(value, std::move(done));
    } else {
        account_->setSendsUpdates(value, std::move(done));
    }
}

void ServerToggle::finish(const std::exception_ptr& error) {
    if (error) {
        problem_ = changeProblem(error, offlineProblem_, tr("The setting could not be changed. Try again."));
    }
    // With the pending value gone, shownValue() reads the account again, so a refused change falls
    // back to the account's value. One signal covers value, lock and problem.
    pending_.reset();
    emit changed();
}

} // namespace keystrel
