/*
 * Redirects the XDG folders into a temporary folder while a ScratchHome lives, and gives access to
 * the one GUI application. The environment belongs to the whole process, so the object has to
 * exist before the tested code looks up its folders.
 */
#pragma once

#include "ShellTestSupport.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QByteArray>
#include <QGuiApplication>
#include <filesystem>
#include <utility>
#include <vector>

namespace keystrel::testing {

// Points the user's folders at a scratch folder for one test of the whole application.
class ScratchHome {
public:
    ScratchHome() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const auto folder = scratch.path() / name;
            std::filesystem::create_directories(folder);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            // Saved before it is overwritten. For an unset variable qgetenv returns a null array,
            // by which the destructor tells unset from empty.
            saved_.emplace_back(name, qgetenv(name));
            qputenv(name, QByteArray::fromStdString(folder.string()));
        }
    }
    ~ScratchHome() {
        for (const auto& [name, value] : saved_) {
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    [[nodiscard]] std::filesystem::path data() const { return scratch.path() / "XDG_DATA_HOME"; }

    TemporaryFolder scratch;

private:
    // The names point to string literals, so they stay valid until the destructor.
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

inline QGuiApplication& application() {
    ensureGuiApplication();
    return *qGuiApp;
}

} // namespace keystrel::testing
