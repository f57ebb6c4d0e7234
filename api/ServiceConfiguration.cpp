/*
 * Works out which service to talk to from environment variables and the secrets file, and throws
 * when a value it checks is unusable. The address is settled first: without one there is no
 * configuration, and the other settings are not looked at. It is then rebuilt from its parsed
 * parts, and the certificate setting is judged against the host of that rebuilt address.
 */
#include "api/ServiceConfiguration.h"

#include "api/client/URLParts.h"
#include "telemetry/SecretsFile.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace keystrel {

namespace {

// "https://" and a host with an optional port; anything more could send the service's traffic elsewhere.
std::string serviceBaseURL(const std::string& configured) {
    const auto url = urlParts(configured);
    if (!url) {
        throw std::invalid_argument("the service address is not a URL");
    }
    if (url->scheme != "https") {
        throw std::invalid_argument("the service address must use https");
    }
    // A path of "/" counts as none, and it is dropped when the address is rebuilt below.
    if (url->hasUser || url->hasQuery || url->hasFragment || (url->path != "/" && !url->path.empty())) {
        throw std::invalid_argument("the service address must be a host alone, without a path");
    }
    if (url->host.empty()) {
        throw std::invalid_argument("the service address has no host");
    }
    return "https://" + url->host + (url->port.empty() ? "" : ":" + url->port);
}

bool isDomain(std::string_view text) {
    // A DNS name is at most 253 characters long when written out; the dot tests refuse empty
    // labels, as in "a..b" or ".a".
    if (text.empty() || text.size() > 253 || text.front() == '.' || text.back() == '.' ||
        text.find("..") != std::string_view::npos) {
        return false;
    }
    return std::ranges::all_of(text, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.';
    });
}

} // namespace

std::optional<std::string> processEnvironmentVariable(std::string_view name) {
    // getenv needs a terminated string, which a string_view does not promise, hence the copy. An
    // empty value counts as unset, so a blank KEYSTREL_SERVICE_URL still falls through to the
    // secrets file.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<ServiceConfiguration> serviceConfiguration(const Secrets& secrets,
                                                         const EnvironmentVariable& variable) {
    auto address = variable("KEYSTREL_SERVICE_URL");
    if (!address) {
        address = secrets.value("ServiceURL");
    }
    if (!address) {
        return std::nullopt;
    }
    ServiceConfiguration configuration;
    configuration.environment = APIEnvironment::production(serviceBaseURL(*address));
    if (auto domain = secrets.value("GuestMailDomain")) {
        if (!isDomain(*domain)) {
            throw std::invalid_argument("\"GuestMailDomain\" is not a domain name");
        }
        configuration.guestMailDomain = *domain;
    }
    // Has to come after the environment is set, because the host is read from its base URL.
    if (auto authorities = variable("KEYSTREL_SERVICE_CA")) {
        if (!isLoopbackHost(urlParts(configuration.environment.baseURL)->host)) {
            throw std::invalid_argument("KEYSTREL_SERVICE_CA is taken only for a service on this machine");
        }
        configuration.certificateAuthorities = *authorities;
    }
    return configuration;
}

} // namespace keystrel
