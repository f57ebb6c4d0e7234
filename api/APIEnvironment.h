#pragma once

#include <string>

namespace keystrel {

// One deployment of the service. Its name keys what is kept per environment (the stored account and
// credentials); its base URL is "https://" and a host, with no path, to which every request path is appended.
// The addresses are not compiled in: they come from the service configuration.
struct APIEnvironment {
    static constexpr auto developmentName = "dev";
    static constexpr auto productionName = "prod";

    std::string name;
    std::string baseURL;

    [[nodiscard]] static APIEnvironment development(std::string baseURL) {
        return {developmentName, std::move(baseURL)};
    }
    [[nodiscard]] static APIEnvironment production(std::string baseURL) {
        return {productionName, std::move(baseURL)};
    }

    bool operator==(const APIEnvironment&) const = default;
};

} // namespace keystrel
