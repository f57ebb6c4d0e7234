#pragma once

#include "api/auth/Credentials.h"

#include <optional>

namespace keystrel {

// The store of the one `Credentials` of a service environment. Implementations are safe to call from any
// thread; `AuthSession` is their only writer.
class CredentialStoring {
public:
    virtual ~CredentialStoring() = default;

    // None when nothing readable is stored. Throws `CredentialStoreError` when the store cannot be read at
    // all, which must not be taken for "nothing stored".
    [[nodiscard]] virtual std::optional<Credentials> load() = 0;
    // The credentials where the record of where they are kept was lost (a settings file set aside): a
    // store that keeps them in several places looks in each. Throws as `load`.
    [[nodiscard]] virtual std::optional<Credentials> recover() { return load(); }
    // Throws `CredentialStoreError`.
    virtual void save(const Credentials& credentials) = 0;
    // Never throws: a store that cannot be reached keeps what it holds, and the session never uses a token
    // that names another device than its account's.
    virtual void remove() = 0;
};

} // namespace keystrel
