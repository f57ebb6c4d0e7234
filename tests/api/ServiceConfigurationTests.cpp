/*
 * Checks how the settings for reaching the service are put together from a secrets file and
 * environment variables. A test fills the environment map or writes a file through secrets, then
 * calls read, which passes both to serviceConfiguration. Without an address the result is empty,
 * while an address, certificate or mail domain that breaks a rule throws std::invalid_argument.
 */
#include "api/ServiceConfiguration.h"
#include "telemetry/TelemetryTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>

namespace keystrel {
namespace {

using testing::TemporaryFolder;

class ServiceConfigurationTest : public ::testing::Test {
protected:
    std::filesystem::path secrets(const nlohmann::json& values) {
        const auto path = folder.path() / "Secrets.json";
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the path is returned. A second call overwrites the first file.
        std::ofstream(path) << values.dump();
        return path;
    }

    [[nodiscard]] std::optional<ServiceConfiguration>
    read(const std::optional<std::filesystem::path>& file) const {
        // Names are looked up in the map instead of the variables of the process, so settings on
        // the machine running the tests have no influence.
        return serviceConfiguration(
            Secrets::read(file), [this](std::string_view name) -> std::optional<std::string> {
                const auto found = environment.find(std::string(name));
                return found == environment.end() ? std::nullopt : std::optional(found->second);
            });
    }

    TemporaryFolder folder;
    std::map<std::string, std::string> environment;
};

TEST_F(ServiceConfigurationTest, IsAbsentWhenNoAddressIsConfigured) {
    EXPECT_EQ(read(std::nullopt), std::nullopt);
    // A mail domain alone is not a configuration, and it is no error either.
    EXPECT_EQ(read(secrets({{"GuestMailDomain", "guests.example"}})), std::nullopt);
}

TEST_F(ServiceConfigurationTest, TakesTheAddressFromTheEnvironmentBeforeTheSecretsFile) {
    const auto file =
        secrets({{"ServiceURL", "https://api.keystrel.example/"}, {"GuestMailDomain", "guests.example"}});
    auto configuration = read(file);
    ASSERT_TRUE(configuration.has_value());
    // The slash at the end of the address is gone, so paths can be joined to the base in one way.
    EXPECT_EQ(configuration->environment, APIEnvironment::production("https://api.keystrel.example"));
    EXPECT_EQ(configuration->guestMailDomain, "guests.example");
    EXPECT_EQ(configuration->certificateAuthorities, std::nullopt);

    environment["KEYSTREL_SERVICE_URL"] = "https://127.0.0.1:8443";
    environment["KEYSTREL_SERVICE_CA"] = "/tmp/fake.pem";
    // Without a file the address comes from the environment alone, and the mail domain falls back
    // to its default. The port is kept.
    configuration = read(std::nullopt);
    ASSERT_TRUE(configuration.has_value());
    EXPECT_EQ(configuration->environment.baseURL, "https://127.0.0.1:8443");
    EXPECT_EQ(configuration->environment.name, "prod");
    EXPECT_EQ(configuration->guestMailDomain, ServiceConfiguration::defaultGuestMailDomain);
    EXPECT_EQ(configuration->certificateAuthorities, "/tmp/fake.pem");
}

TEST_F(ServiceConfigurationTest, RefusesAnAddressThatIsNotAnHttpsHostAlone) {
    // Refused in turn: plain http, a path, a user with password, a query, a fragment, a missing
    // scheme and a missing host.
    for (const auto* address :
         {"http://api.example", "https://api.example/v1", "https://user:pw@api.example",
          "https://api.example/?a=1", "https://api.example/#top", "api.example", "https://"}) {
        environment["KEYSTREL_SERVICE_URL"] = address;
        EXPECT_THROW(static_cast<void>(read(std::nullopt)), std::invalid_argument) << address;
    }
}

TEST_F(ServiceConfigurationTest, TrustsAnotherCertificateOnlyForAServiceOnThisMachine) {
    environment["KEYSTREL_SERVICE_CA"] = "/tmp/fake.pem";
    for (const auto* address : {"https://localhost:1", "https://127.1.2.3", "https://[::1]:8443"}) {
        environment["KEYSTREL_SERVICE_URL"] = address;
        EXPECT_NO_THROW(static_cast<void>(read(std::nullopt))) << address;
    }
    // The second address starts like loopback but is a host name that could lead anywhere, so
    // comparing prefixes is not enough. The last lies just outside the 127 block.
    for (const auto* address : {"https://api.example", "https://127.0.0.1.example", "https://128.0.0.1"}) {
        environment["KEYSTREL_SERVICE_URL"] = address;
        EXPECT_THROW(static_cast<void>(read(std::nullopt)), std::invalid_argument) << address;
    }
}

TEST_F(ServiceConfigurationTest, RefusesAGuestMailDomainThatIsNoDomain) {
    // The address is valid in each round, so the throw comes from the domain: an at sign, a space,
    // an empty first label, an empty middle label.
    for (const auto* domain : {"guests@example", "guests example", ".example", "a..b"}) {
        EXPECT_THROW(static_cast<void>(
                         read(secrets({{"ServiceURL", "https://api.example"}, {"GuestMailDomain", domain}}))),
                     std::invalid_argument)
            << domain;
    }
}

} // namespace
} // namespace keystrel
