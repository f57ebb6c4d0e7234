// Runs the fake service by hand, for trying Keystrel against it:
//
//   keystrel-fake-service [--port N] [--certificate FILE] [--access-lifetime S] [--refresh-lifetime S]
//                         [--sample-leaderboards] [--content FILE] [--storefront PORT] [--release-feed
//                         VERSION] [--signing-key FILE] [--state DIR] [--admin-port N]
//
// It prints its address and writes its throw-away certificate to FILE (in the temporary folder by default);
// start Keystrel with KEYSTREL_SERVICE_URL set to the address and KEYSTREL_SERVICE_CA to the file. The
// content file is one JSON object whose members are request paths and the data their reads answer. Every
// answered request is printed as one line, and so are the password-reset codes it sends. Ctrl+C stops it.
// --storefront answers with a storefront of every kind of store block (before the content file, which may
// replace any of it) and serves its covers over plain http on PORT (0: a free one); start Keystrel with
// KEYSTREL_LOOPBACK_PICTURES set for it to read them. --release-feed serves "release.json", the release
// feed of a newer release VERSION, for "ReleaseFeedURL" in Secrets.json; it wants no token.
// --signing-key checks races and reward claims with the key and markers of FILE, a Secrets.json, made and
// written there when it holds none: give Keystrel the same file. --state keeps what the service holds and its
// certificate in DIR across restarts. --admin-port scripts faults over plain http on that loopback port
// (tools/fake-service/FaultAdmin.h).

#include "tools/fake-service/ContentEndpoints.h"
#include "tools/fake-service/FakeService.h"
#include "tools/fake-service/FaultAdmin.h"
#include "tools/fake-service/ProfileEndpoints.h"
#include "tools/fake-service/SampleLeaderboards.h"
#include "tools/fake-service/ServiceState.h"
#include "tools/fake-service/SigningSecrets.h"
#include "tools/fake-service/StorefrontFixture.h"
#include "tools/fake-service/SyncEndpoints.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace {

bool readNumber(std::string_view text, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

int usage() {
    std::cerr << "usage: keystrel-fake-service [--port N] [--certificate FILE] [--access-lifetime SECONDS] "
                 "[--refresh-lifetime SECONDS] [--sample-leaderboards] [--content FILE] [--storefront PORT] "
                 "[--release-feed VERSION] [--signing-key FILE] [--state DIR] [--admin-port N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    keystrel::testing::FakeService::Options options;
    std::filesystem::path certificate = std::filesystem::temp_directory_path() / "keystrel-fake-service.pem";
    bool sampleLeaderboards = false;
    std::optional<std::filesystem::path> contentFile;
    std::optional<int> storefrontPort;
    std::optional<std::string> releaseVersion;
    std::optional<std::filesystem::path> signingKey;
    std::optional<std::filesystem::path> stateFolder;
    std::optional<int> adminPort;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--sample-leaderboards") {
            sampleLeaderboards = true;
            continue;
        }
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string_view value = argv[++i];
        long number = 0;
        if (option == "--certificate") {
            certificate = value;
        } else if (option == "--content") {
            contentFile = std::filesystem::path(value);
        } else if (option == "--signing-key") {
            signingKey = std::filesystem::path(value);
        } else if (option == "--state") {
            stateFolder = std::filesystem::path(value);
        } else if (option == "--admin-port" && readNumber(value, number) && number <= 65535) {
            adminPort = static_cast<int>(number);
        } else if (option == "--release-feed") {
            releaseVersion = std::string(value);
        } else if (option == "--storefront" && readNumber(value, number) && number <= 65535) {
            storefrontPort = static_cast<int>(number);
        } else if (option == "--port" && readNumber(value, number) && number <= 65535) {
            options.port = static_cast<int>(number);
        } else if (option == "--access-lifetime" && readNumber(value, number)) {
            options.accessTokenLifetime = std::chrono::seconds(number);
        } else if (option == "--refresh-lifetime" && readNumber(value, number)) {
            options.refreshTokenLifetime = std::chrono::seconds(number);
        } else {
            return usage();
        }
    }
    std::mutex printing;
    options.log = [&printing](const std::string& line) {
        std::scoped_lock guard(printing);
        std::cout << line << std::endl;
    };

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    // Told of every change once everything is set up; what was kept is written back whole each time.
    std::mutex saving;
    std::function<void()> save;
    options.changed = [&saving, &save] {
        std::scoped_lock guard(saving);
        if (save) {
            save();
        }
    };

    try {
        const auto log = options.log;
        std::optional<keystrel::testing::ServiceState> state;
        if (stateFolder) {
            state.emplace(*stateFolder);
            if (auto kept = state->certificate()) {
                options.certificatePem = std::move(kept->first);
                options.certificateKeyPem = std::move(kept->second);
            }
        }
        keystrel::testing::FakeService service(std::move(options));
        std::atomic<const keystrel::testing::ContentEndpoints*> rows = nullptr;
        std::optional<keystrel::testing::SampleLeaderboards> leaderboards;
        if (sampleLeaderboards) {
            leaderboards.emplace(service, [&rows](const keystrel::testing::RecordedRequest& request,
                                                  bool ranked, const nlohmann::json& items) {
                const auto* content = rows.load();
                return content != nullptr ? content->youRow(request, ranked, items) : nlohmann::json();
            });
        }
        keystrel::testing::ContentEndpoints content(service);
        std::unique_ptr<keystrel::testing::FakeService> pictures;
        if (storefrontPort) {
            keystrel::testing::FakeService::Options picturesOptions;
            picturesOptions.https = false;
            picturesOptions.port = *storefrontPort;
            picturesOptions.log = log;
            pictures = std::make_unique<keystrel::testing::FakeService>(std::move(picturesOptions));
            for (auto& [path, svg] : keystrel::testing::StorefrontFixture::covers()) {
                pictures->publishFile(path, std::move(svg), "image/svg+xml");
            }
            // Kept in a variable: the items of a temporary would outlive it.
            const nlohmann::json storefront =
                keystrel::testing::StorefrontFixture::content(pictures->baseURL());
            for (const auto& [path, data] : storefront.items()) {
                content.setData(path, data);
            }
            std::cout << "Storefront covers at " << pictures->baseURL() << std::endl;
        }
        if (contentFile) {
            const nlohmann::json scripted =
                keystrel::testing::ContentEndpoints::readContentFile(*contentFile);
            for (const auto& [path, data] : scripted.items()) {
                content.setData(path, data);
            }
        }
        if (releaseVersion) {
            const nlohmann::json feed{{"version", *releaseVersion},
                                      {"downloadPage", service.baseURL() + "/download"}};
            service.publishFile("release.json", feed.dump(), "application/json");
            std::cout << "Release feed at " << service.baseURL() << "/release.json" << std::endl;
        }
        keystrel::testing::SyncEndpoints sync(service);
        keystrel::testing::ProfileEndpoints profiles(service);
        content.deriveYouRows([&sync](const std::string& email) { return sync.races(email); },
                              [&profiles](const std::string& email) {
                                  return profiles.profile(email).value_or(nlohmann::json());
                              });
        rows = &content;
        if (signingKey) {
            const auto secrets = keystrel::testing::SigningSecrets::readOrMake(*signingKey);
            sync.checkRaces(secrets.raceCheck());
            content.checkClaims(secrets.claimCheck());
            // The lines are secrets: they stay in the file, readable by its owner alone, and are not shown.
            std::cout << "Races and reward claims are checked with the key of " << signingKey->string()
                      << ", which holds the lines Keystrel signs with:";
            const nlohmann::json lines = secrets.secrets();
            for (const auto& [name, value] : lines.items()) {
                std::cout << " " << name;
            }
            std::cout
                << "\n  Keystrel reads them from $XDG_CONFIG_HOME/Keystrel/Secrets.json: give that path "
                   "to --signing-key, or copy the file there."
                << std::endl;
        }
        if (state) {
            const auto kept = state->read();
            service.restore(kept.value("service", nlohmann::json()));
            sync.restore(kept.value("sync", nlohmann::json()));
            content.restore(kept.value("content", nlohmann::json()));
            profiles.restore(kept.value("profiles", nlohmann::json()));
            state->keepCertificate(service.certificatePem(), service.certificateKeyPem());
            std::scoped_lock guard(saving);
            save = [&] {
                try {
                    state->write({{"service", service.saved()},
                                  {"sync", sync.saved()},
                                  {"content", content.saved()},
                                  {"profiles", profiles.saved()}});
                } catch (const std::exception& error) {
                    log(std::string("Keeping the service's state failed: ") + error.what());
                }
            };
            std::cout << "State kept in " << stateFolder->string() << " (" << service.accountCount()
                      << " accounts)" << std::endl;
        }
        std::optional<keystrel::testing::FaultAdmin> admin;
        if (adminPort) {
            admin.emplace(service, *adminPort, log);
            std::cout << "Faults scripted at " << admin->baseURL() << "/faults, for example:\n  curl --json "
                      << R"('{"path": "api/v2/usersprofile/typing/race", "status": 503, "times": 3}' )"
                      << admin->baseURL() << "/faults" << std::endl;
        }
        std::ofstream(certificate) << service.certificatePem();
        std::cout << "Keystrel fake service at " << service.baseURL() << "\n"
                  << "  KEYSTREL_SERVICE_URL=" << service.baseURL()
                  << " KEYSTREL_SERVICE_CA=" << certificate.string() << std::endl;
        int received = 0;
        sigwait(&stopping, &received);
        std::scoped_lock guard(saving);
        save = nullptr;
    } catch (const std::exception& error) {
        std::cerr << "Starting the fake service failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
