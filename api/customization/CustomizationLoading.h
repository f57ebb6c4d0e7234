#pragma once

#include "api/customization/ServerCustomization.h"

#include <memory>
#include <stop_token>

namespace keystrel {

class AuthSession;

// The service operations that the customization model uses; `AuthSessionCustomization` gives them over the
// service session. Every call blocks, so the model runs it on its worker, and throws `APIError`, or
// `Cancelled` once `stop` is requested.
class CustomizationLoading {
public:
    virtual ~CustomizationLoading() = default;
    // The service's copy for the signed-in (or guest) account.
    [[nodiscard]] virtual ServerCustomization fetchCustomization(std::stop_token stop) = 0;
    // Stores both values and returns what the service kept, which may differ from what was sent.
    [[nodiscard]] virtual ServerCustomization saveCustomization(const ServerCustomization& customization,
                                                                std::stop_token stop) = 0;
};

class AuthSessionCustomization final : public CustomizationLoading {
public:
    explicit AuthSessionCustomization(std::shared_ptr<AuthSession> session) : session_(std::move(session)) {}

    [[nodiscard]] ServerCustomization fetchCustomization(std::stop_token stop) override;
    [[nodiscard]] ServerCustomization saveCustomization(const ServerCustomization& customization,
                                                        std::stop_token stop) override;

private:
    std::shared_ptr<AuthSession> session_;
};

} // namespace keystrel
