#pragma once

#include "app/results/model/SessionRatingSending.h"
#include "telemetry/SecretsFile.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace keystrel {

// Posts each rating as JSON to the feedback endpoint over https, with the peer verified against the system's
// certificate authorities. A redirect is not followed and counts as a refusal, as does any status but 2xx.
class HTTPSessionRatingSender final : public SessionRatingSending {
public:
    static constexpr std::chrono::seconds timeout{60};
    static constexpr std::string_view secretKey = "FeedbackURL";

    struct Options {
        // Loopback http endpoints, for tests only.
        bool allowsLoopbackHttp = false;
        // Trusted instead of the system's authorities, for tests' own loopback servers.
        std::optional<std::filesystem::path> certificateAuthorities;
        // Stopped when the application quits: a rating in flight is abandoned then rather than waited for.
        std::stop_token closing{};
    };

    // The sender for "FeedbackURL" of the secrets: none without a value or an https address with a host.
    // Nothing is logged on any path.
    [[nodiscard]] static std::unique_ptr<HTTPSessionRatingSender> fromSecrets(const Secrets& secrets,
                                                                              Options options);
    [[nodiscard]] static std::unique_ptr<HTTPSessionRatingSender> fromSecrets(const Secrets& secrets) {
        return fromSecrets(secrets, Options{});
    }

    // An endpoint is https with a host (loopback http when the options allow it).
    [[nodiscard]] static bool isAcceptedEndpoint(const std::string& url, const Options& options);

    void send(const SessionRatingSubmission& submission) override;

    [[nodiscard]] const std::string& endpoint() const noexcept { return endpoint_; }

private:
    HTTPSessionRatingSender(std::string endpoint, Options options);

    std::string endpoint_;
    Options options_;
};

} // namespace keystrel
