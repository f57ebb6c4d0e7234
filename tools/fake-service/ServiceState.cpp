#include "tools/fake-service/ServiceState.h"

#include "tools/fake-service/SelfSignedCertificate.h"

#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace keystrel::testing {

namespace {

std::optional<std::string> contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

} // namespace

ServiceState::ServiceState(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    if (error || !std::filesystem::is_directory(folder_)) {
        throw std::runtime_error("the state folder " + folder_.string() + " could not be made");
    }
}

std::optional<std::pair<std::string, std::string>> ServiceState::certificate() const {
    auto certificate = contents(folder_ / "certificate.pem");
    auto key = contents(folder_ / "certificate-key.pem");
    if (!certificate || !key) {
        return std::nullopt;
    }
    try {
        if (!SelfSignedCertificate(*certificate, *key).isLasting()) {
            return std::nullopt;
        }
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return std::pair{std::move(*certificate), std::move(*key)};
}

void ServiceState::keepCertificate(const std::string& certificatePem, const std::string& keyPem) const {
    writeFile("certificate-key.pem", keyPem);
    writeFile("certificate.pem", certificatePem);
}

nlohmann::json ServiceState::read() const {
    const auto text = contents(folder_ / "state.json");
    if (!text) {
        return nlohmann::json::object();
    }
    auto state = nlohmann::json::parse(*text, nullptr, false);
    if (!state.is_object()) {
        throw std::runtime_error((folder_ / "state.json").string() + " is not a JSON object");
    }
    return state;
}

void ServiceState::write(const nlohmann::json& state) const {
    writeFile("state.json", state.dump());
}

void ServiceState::writeFile(const std::string& name, const std::string& text) const {
    const auto written = folder_ / (name + ".new");
    const int file = ::open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool done = file >= 0;
    for (std::size_t at = 0; done && at < text.size();) {
        const auto count = ::write(file, text.data() + at, text.size() - at);
        done = count > 0;
        at += done ? static_cast<std::size_t>(count) : 0;
    }
    done = done && ::fsync(file) == 0;
    if (file >= 0) {
        done = ::close(file) == 0 && done;
    }
    std::error_code error;
    if (done) {
        std::filesystem::rename(written, folder_ / name, error);
    }
    if (!done || error) {
        throw std::runtime_error("writing " + (folder_ / name).string() + " failed");
    }
}

} // namespace keystrel::testing
