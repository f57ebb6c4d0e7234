#pragma once

#include "api/auth/AccountStoring.h"
#include "core/Preferences.h"

#include <string>
#include <string_view>

namespace keystrel {

// The account as JSON text under "account." and the environment's name in the preferences. It holds the
// guest's password (the device id), so the preferences must be kept readable by their owner only.
class PreferencesAccountStore final : public AccountStoring {
public:
    PreferencesAccountStore(Preferences& preferences, std::string_view environmentName,
                            std::string_view keyPrefix = "account");

    [[nodiscard]] const std::string& key() const noexcept { return key_; }

    [[nodiscard]] std::optional<Account> load() override;
    void save(const Account& account) override;
    void remove() override;

private:
    Preferences& preferences_;
    std::string key_;
};

} // namespace keystrel
