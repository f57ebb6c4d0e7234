/*
 * Checks where the secrets file is looked for and under which conditions its contents are
 * accepted. The fixture points XDG_CONFIG_HOME into a temporary folder, so the lookup cannot pick
 * up a real file of the person running the tests. Tests write a file, read it with Secrets::read,
 * and look at either its values or the refusal, a text that names the file and one reason. A file
 * that is refused yields no values at all.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/SecretsFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace keystrel {
namespace {

class SecretsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // getenv returns null for an unset variable, which leaves the optional empty; a variable
        // set to empty text is remembered as such.
        if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
            savedConfigHome = value;
        }
        // The config folder is not created here, so the lookup finds nothing there until a test
        // writes a file. The last argument makes setenv replace an existing value.
        setenv("XDG_CONFIG_HOME", (folder.path() / "config").c_str(), 1);
    }
    void TearDown() override {
        if (savedConfigHome) {
            setenv("XDG_CONFIG_HOME", savedConfigHome->c_str(), 1);
        } else {
            // Restores the absence of the variable, which is not the same as setting it to empty
            // text.
            unsetenv("XDG_CONFIG_HOME");
        }
    }

    // Creates the missing parent folders and replaces earlier contents. The temporary stream
    // closes the file before the path is returned, so it can be read at once.
    std::filesystem::path write(const std::filesystem::path& file, const std::string& contents) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << contents;
        return file;
    }

    testing::TemporaryFolder folder;
    std::optional<std::string> savedConfigHome;
};

TEST_F(SecretsFile, ReadsOnlyTextValuesOfAnObject) {
    const auto secrets =
        Secrets::read(write(folder.path() / "Secrets.json", R"({"Key": "value", "Number": 5, "Empty": ""})"));
    EXPECT_EQ(secrets.value("Key"), "value");
    EXPECT_EQ(secrets.value("Empty"), "");
    // A value that is not text is left out without refusing the file, so it looks just like a
    // missing key, while empty text counts as a value.
    EXPECT_FALSE(secrets.value("Number"));
    EXPECT_FALSE(secrets.value("Missing"));
    EXPECT_FALSE(secrets.refusal());
    // Having no path at all gives empty secrets without a refusal, unlike a path whose file is
    // absent, which the next test covers.
    EXPECT_TRUE(Secrets::read(std::nullopt).isEmpty());
    EXPECT_FALSE(Secrets::read(std::nullopt).refusal());
}

TEST_F(SecretsFile, RefusesAFileThatIsUnreadableOversizedOrNotAnObjectWithOneReason) {
    // Well-formed JSON that passes the cap because the padding alone already fills it, so size is
    // the one thing wrong with it.
    const std::string padded =
        R"({"Key": "value", "Padding": ")" + std::string(Secrets::maximumBytes, 'x') + "\"}";
    // Ten MiB of opening brackets is neither small enough nor valid JSON; the expected reason is
    // the size, so the cap has to be applied before the parser meets the deep nesting.
    const std::string deep(10 * 1024 * 1024, '[');
    const struct {
        std::string contents;
        std::string reason;
    } cases[] = {
        {"", "it is not one JSON object"},
        {R"(["Key"])", "it is not one JSON object"},
        {R"({"Key": "value")", "it is not one JSON object"},
        {padded, "it is larger than 64 KiB"},
        {deep, "it is larger than 64 KiB"},
    };
    for (const auto& [contents, reason] : cases) {
        const auto file = write(folder.path() / "Bad.json", contents);
        const auto secrets = Secrets::read(file);
        EXPECT_FALSE(secrets.value("Key")) << reason;
        ASSERT_TRUE(secrets.refusal()) << reason;
        EXPECT_EQ(*secrets.refusal(), "Reading the secrets file " + file.string() + " failed: " + reason);
        EXPECT_EQ(secrets.refusal()->find("value"), std::string::npos) << "no value of the file is told";
    }
    const auto absent = Secrets::read(folder.path() / "Absent.json");
    EXPECT_TRUE(absent.isEmpty());
    EXPECT_NE(absent.refusal()->find("No such file or directory"), std::string::npos);
}

// As a copy of the program under a shared folder would find one that another user put there: in a folder
// anyone may write to, or, where the shared folder is root's and sticky as /tmp is, in folders of that user.
TEST_F(SecretsFile, RefusesAFileInAFolderOtherUsersCanChange) {
    const auto shared = folder.path() / "common";
    const auto planted = write(shared / "share" / "keystrel" / "Keystrel" / "Secrets.json",
                               R"({"ServiceURL": "https://planted.example"})");
    // Reads the file afresh on each call, so it sees the permissions set just before. Without a
    // refusal it gives empty text, which fails the comparison instead of dereferencing nothing.
    const auto refusal = [&] {
        const auto secrets = Secrets::read(planted);
        EXPECT_TRUE(secrets.isEmpty());
        return secrets.refusal().value_or("");
    };
    // The open folder lies four levels above the file, so the check has to climb through the
    // parents and not stop at the file's own folder.
    std::filesystem::permissions(shared, std::filesystem::perms(0777));
    EXPECT_EQ(findSecretsFile(planted.parent_path()), planted) << "it is found, and refused as it is read";
    EXPECT_EQ(refusal(), "Reading the secrets file " + planted.string() + " failed: " + shared.string() +
                             " may be changed by other users");
    // Changing a file's owner needs root, so this part is skipped for ordinary users.
    if (::geteuid() == 0) {
        constexpr uid_t otherUser = 1002;
        // The sticky bit keeps users from renaming or deleting each other's entries, so the shared
        // folder itself is no longer the reason for refusal.
        std::filesystem::permissions(shared, std::filesystem::perms(01777));
        // Hands over the file and the folders above it up to "share", but not the shared folder.
        // The refusal must name "share", the outermost of them.
        for (auto path = planted; path != shared; path = path.parent_path()) {
            ASSERT_EQ(::chown(path.c_str(), otherUser, otherUser), 0);
        }
        EXPECT_EQ(refusal(), "Reading the secrets file " + planted.string() +
                                 " failed: " + (shared / "share").string() + " belongs to another user");
    }
    EXPECT_FALSE(findSecretsFile(std::nullopt)) << "no resources folder is not the working folder";
}

TEST_F(SecretsFile, ReadsAFileJustUnderTheCap) {
    std::string contents = R"({"Key": "value", "Padding": ")";
    // The 2 stands for the closing quote and brace. With a cap of 65,536 bytes and the 29 bytes so
    // far, 65,505 letters are added: 29 + 65,505 + 2 = 65,536, a file exactly at the cap, which
    // must still be read.
    contents += std::string(Secrets::maximumBytes - contents.size() - 2, 'x') + "\"}";
    ASSERT_EQ(contents.size(), Secrets::maximumBytes);
    EXPECT_EQ(Secrets::read(write(folder.path() / "Secrets.json", contents)).value("Key"), "value");
}

TEST_F(SecretsFile, PrefersTheUsersConfigFolderToTheResources) {
    auto resources = folder.path() / "resources";
    EXPECT_FALSE(findSecretsFile(resources));
    auto installed = write(resources / "Secrets.json", "{}");
    EXPECT_EQ(findSecretsFile(resources), installed);
    // Both files exist from here on, so the result shows precedence and not mere presence.
    auto own = write(folder.path() / "config" / "Keystrel" / "Secrets.json", "{}");
    EXPECT_EQ(findSecretsFile(resources), own);
}

} // namespace
} // namespace keystrel
