/*
 * Carries out the customization model's service operations by passing each call and its stop token
 * to the shared `AuthSession`, whose result or exception reaches the caller unchanged.
 */
#include "api/auth/AuthSession.h"
#include "api/customization/CustomizationLoading.h"

namespace keystrel {

ServerCustomization AuthSessionCustomization::fetchCustomization(std::stop_token stop) {
    return session_->fetchCustomization(std::move(stop));
}

ServerCustomization AuthSessionCustomization::saveCustomization(const ServerCustomization& customization,
                                                                std::stop_token stop) {
    return session_->saveCustomization(customization, std::move(stop));
}

} // namespace keystrel
