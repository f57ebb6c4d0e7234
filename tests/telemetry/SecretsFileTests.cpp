#include "TelemetryTestSupport.h"
#include "telemetry/SecretsFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

class SecretsFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
            savedConfigHome = value;
        }
        setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    }
    void TearDown() override {
        if (savedConfigHome) {
            setenv("XDG_CONFIG_HOME", savedConfigHome->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

    std::filesystem::path write(const std::filesystem::path& file, const std::string& contents) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << contents;
        return file;
    }

    testing::TemporaryFolder folder;
    std::optional<std::string> savedConfigHome;
};

TEST_F(SecretsFile, ReadsOnlyTextValuesOfAnObject) {
    auto file = write(folder.path() / "Secrets.json", R"({"Key": "value", "Number": 5, "Empty": ""})");
    EXPECT_EQ(readSecret(file, "Key"), "value");
    EXPECT_EQ(readSecret(file, "Empty"), "");
    EXPECT_FALSE(readSecret(file, "Number"));
    EXPECT_FALSE(readSecret(file, "Missing"));
    for (const auto& contents : {"", "[\"Key\"]", "{\"Key\": \"value\"", "\"Key\""}) {
        EXPECT_FALSE(readSecret(write(folder.path() / "Bad.json", contents), "Key")) << contents;
    }
    EXPECT_FALSE(readSecret(folder.path() / "Absent.json", "Key"));
}

TEST_F(SecretsFile, PrefersTheUsersConfigFolderToTheResources) {
    auto resources = folder.path() / "resources";
    EXPECT_FALSE(findSecretsFile(resources));
    auto installed = write(resources / "Secrets.json", "{}");
    EXPECT_EQ(findSecretsFile(resources), installed);
    auto own = write(folder.path() / "config" / "Keystrel" / "Secrets.json", "{}");
    EXPECT_EQ(findSecretsFile(resources), own);
}

} // namespace
} // namespace keystrel
