#pragma once

#include "api/auth/Account.h"

#include <optional>

namespace keystrel {

// The store of the one `Account` of a service environment; none of its operations fails. Safe to call from
// any thread.
class AccountStoring {
public:
    virtual ~AccountStoring() = default;

    // None when nothing readable is stored; an unreadable value stays until the next save or removal.
    [[nodiscard]] virtual std::optional<Account> load() = 0;
    virtual void save(const Account& account) = 0;
    virtual void remove() = 0;
};

} // namespace keystrel
