#pragma once

#include "api/auth/CredentialStoring.h"

#include <mutex>

namespace keystrel {

// Credentials kept for as long as the process runs, where the user has no folder of their own to keep a
// file in.
class InMemoryCredentialStore final : public CredentialStoring {
public:
    [[nodiscard]] std::optional<Credentials> load() override {
        std::scoped_lock guard(mutex_);
        return credentials_;
    }
    void save(const Credentials& credentials) override {
        std::scoped_lock guard(mutex_);
        credentials_ = credentials;
    }
    void remove() override {
        std::scoped_lock guard(mutex_);
        credentials_.reset();
    }

private:
    std::mutex mutex_;
    std::optional<Credentials> credentials_;
};

} // namespace keystrel
