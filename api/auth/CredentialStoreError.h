#pragma once

#include "telemetry/QuietError.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace keystrel {

// The one error of the credential stores. A store that cannot be reached is not a store that holds nothing:
// callers must neither sign anyone out nor register anew on it, only try again later.
class CredentialStoreError : public std::runtime_error, public QuietError {
public:
    enum class Kind {
        // This machine has no keyring service (no session bus, no Secret Service or KWallet).
        noKeyring,
        // The keyring is there but locked, refused access or did not answer in time.
        unavailable,
        // Writing the credentials failed otherwise (a file that could not be written).
        failed,
    };

    CredentialStoreError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // The store could not be reached at all, as opposed to a write that went wrong.
    [[nodiscard]] bool isUnavailable() const noexcept { return kind_ != Kind::failed; }

    // A locked or missing keyring is the user's business, not a fault worth a report.
    [[nodiscard]] bool isQuiet() const noexcept override { return isUnavailable(); }

private:
    Kind kind_;
};

// Whether `failure` is a credential store that could not be reached: a keyring locked or not there.
[[nodiscard]] inline bool isUnavailableStore(const std::exception_ptr& failure) {
    if (!failure) {
        return false;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const CredentialStoreError& error) {
        return error.isUnavailable();
    } catch (...) {
    }
    return false;
}

} // namespace keystrel
