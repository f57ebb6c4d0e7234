/*
 * Looks up, changes and announces the accounts the service holds, which are kept by email and
 * guarded by mutex_. A request reaches its account through its live token, while detail changes
 * and registration answers name it by user id and so scan the map. Readers get an AccountView
 * built under the lock.
 */
#include "tools/fake-service/FakeService.h"

namespace keystrel::testing {

std::optional<FakeService::AccountView> FakeService::accountOf(const RecordedRequest& request) const {
    std::scoped_lock guard(mutex_);
    const Issued* token = liveToken(request);
    // A request without a live token ends at accounts_.end() too, so one check covers both a
    // missing token and a missing account.
    const auto account = token == nullptr ? accounts_.end() : accounts_.find(token->email);
    if (account == accounts_.end()) {
        return std::nullopt;
    }
    const ServiceAccount& found = account->second;
    return AccountView{found.userId, found.email, found.displayName, found.country, found.isGuest};
}

void FakeService::setAccountDetails(const std::string& userId, const std::optional<std::string>& displayName,
                                    const std::optional<std::string>& country) {
    std::scoped_lock guard(mutex_);
    for (auto& [email, account] : accounts_) {
        if (account.userId == userId) {
            // An absent optional keeps the old value, and an unknown id changes nothing.
            account.displayName = displayName.value_or(account.displayName);
            account.country = country.value_or(account.country);
        }
    }
}

void FakeService::onRegistered(std::function<void(const AccountView&)> told) {
    std::scoped_lock guard(mutex_);
    registeredTold_.push_back(std::move(told));
}

void FakeService::tellRegistered(const Answer& answer) const {
    const nlohmann::json::json_pointer userIdAt("/data/userId");
    if (!answer.body.contains(userIdAt) || !answer.body.at(userIdAt).is_string()) {
        return;
    }
    const auto userId = answer.body.at(userIdAt).get<std::string>();
    std::optional<AccountView> registered;
    std::vector<std::function<void(const AccountView&)>> told;
    {
        std::scoped_lock guard(mutex_);
        for (const auto& [email, account] : accounts_) {
            if (account.userId == userId) {
                registered = AccountView{account.userId, account.email, account.displayName, account.country,
                                         account.isGuest};
            }
        }
        // The callbacks are copied here and called after the lock is gone, so they can call
        // methods such as accountOf that take mutex_ themselves.
        told = registeredTold_;
    }
    if (registered) {
        for (const auto& tell : told) {
            tell(*registered);
        }
    }
}

} // namespace keystrel::testing
