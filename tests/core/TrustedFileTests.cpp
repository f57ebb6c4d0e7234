/*
 * Tests the opening of files and folders by the owners and modes along their whole path, and the
 * making of folders private to their owner. The fixture gives each test a new folder, in which
 * trees with wrong modes, owners or links are built. They are then opened and the refusal texts
 * compared, an empty text standing for success.
 */
#include "core/PrivateFolders.h"
#include "core/TrustedFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace keystrel {
namespace {

namespace fs = std::filesystem;

// chown takes a bare number, so no account with this id has to exist.
constexpr uid_t otherUser = 1002;

// A folder of its own below the test's temporary folder, which tests/hermetic.sh places where no other user
// can change anything above it.
class TrustedFileTest : public ::testing::Test {
protected:
    // mkdtemp writes the final name over the XXXXXX in place, hence the mutable string, and makes
    // the folder with mode 0700. A failed assertion here keeps the test body from running, so an
    // unsuitable temporary folder is reported as such and not as a puzzling refusal later.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "trusted-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        ASSERT_TRUE(TrustedFile::open(base, TrustedFile::Kind::folder).isOpen())
            << "the temporary folder " << base << " is not private: run the test under tests/hermetic.sh";
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // `relative` below the base as a folder of `mode`, its parents made 0755.
    fs::path folder(const fs::path& relative, fs::perms mode = fs::perms(0755)) {
        const auto path = base / relative;
        fs::create_directories(path);
        // Set apart from the creation, where the umask could clear bits of the mode.
        fs::permissions(path, mode);
        return path;
    }
    // Puts a small file below the base. The call to folder sets the direct parent to 0755, so a
    // test that wants another mode there has to set it after this call.
    fs::path file(const fs::path& relative, fs::perms mode = fs::perms(0644)) {
        folder(relative.parent_path());
        const auto path = base / relative;
        std::ofstream(path) << "contents";
        fs::permissions(path, mode);
        return path;
    }

    fs::path base;
};

TEST_F(TrustedFileTest, RefusesWhatAnotherUserCouldHavePutOrChangedAndSaysWhere) {
    file("good/file");
    file("group/file");
    fs::permissions(base / "group", fs::perms(0775));
    file("world/inner/file");
    fs::permissions(base / "world", fs::perms(0777));
    file("sticky/file");
    fs::permissions(base / "sticky", fs::perms(01777));
    file("writable/file", fs::perms(0664));
    // The first link sits in the private base but leads through world, so checking only the
    // folders named in the path would miss it. The second shows that a link as such is no ground
    // for refusal.
    fs::create_directory_symlink(base / "world" / "inner", base / "link");
    fs::create_directory_symlink(base / "good", base / "goodLink");
    // refusal is the exact message and names the place at fault: for world/inner/file that is
    // world, though inner and the file have modes that pass.
    const struct {
        const char* what;
        fs::path path;
        TrustedFile::Kind kind;
        std::string refusal;
    } cases[] = {
        {"a private path", base / "good/file", TrustedFile::Kind::file, ""},
        {"a private folder", base / "good", TrustedFile::Kind::folder, ""},
        {"a link to a private folder", base / "goodLink/file", TrustedFile::Kind::file, ""},
        {"a group-writable folder", base / "group/file", TrustedFile::Kind::file,
         (base / "group").string() + " may be changed by other users"},
        {"a world-writable ancestor", base / "world/inner/file", TrustedFile::Kind::file,
         (base / "world").string() + " may be changed by other users"},
        {"a file in a sticky shared folder", base / "sticky/file", TrustedFile::Kind::file,
         (base / "sticky").string() + " may be changed by other users"},
        {"a sticky shared folder itself", base / "sticky", TrustedFile::Kind::folder,
         (base / "sticky").string() + " may be changed by other users"},
        {"a group-writable file", base / "writable/file", TrustedFile::Kind::file,
         (base / "writable/file").string() + " may be changed by other users"},
        {"a link to a folder below a shared one", base / "link/file", TrustedFile::Kind::file,
         (base / "world").string() + " may be changed by other users"},
        {"a folder taken for a file", base / "good", TrustedFile::Kind::file,
         (base / "good").string() + " is not a file"},
        {"a file taken for a folder", base / "good/file", TrustedFile::Kind::folder,
         (base / "good/file").string() + " is not a folder"},
        {"a relative path", "good/file", TrustedFile::Kind::file, "good/file is not an absolute path"},
    };
    for (const auto& [what, path, kind, refusal] : cases) {
        const auto opened = TrustedFile::open(path, kind);
        EXPECT_EQ(opened.isOpen(), refusal.empty()) << what;
        EXPECT_EQ(opened.refusal(), refusal) << what;
        EXPECT_FALSE(opened.isMissing()) << what;
        // A wrong kind or a relative path is refused too, but does not count as distrust.
        EXPECT_EQ(opened.isDistrusted(), refusal.find("other users") != std::string::npos) << what;
    }
    EXPECT_EQ(TrustedFile::open(base / "good/file", TrustedFile::Kind::file).read(), "contents");
    const auto missing = TrustedFile::open(base / "good/absent", TrustedFile::Kind::file);
    EXPECT_TRUE(missing.isMissing());
    EXPECT_FALSE(missing.isOpen());
}

// Root passes every mode check, so ownership is tried with the user named explicitly.
TEST_F(TrustedFileTest, TrustsOnlyTheGivenUserAndRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "giving a folder to another user needs root";
    }
    const auto theirs = file("theirs/file");
    ASSERT_EQ(::chown((base / "theirs").c_str(), otherUser, otherUser), 0);
    ASSERT_EQ(::chown(theirs.c_str(), otherUser, otherUser), 0);
    const auto rootOwned = file("root/file");
    // Root's sticky shared folder, as /tmp is, with a folder of the user's below it; and one of a user's.
    const auto belowShared = file("shared/mine/file");
    fs::permissions(base / "shared", fs::perms(01777));
    ASSERT_EQ(::chown((base / "shared/mine").c_str(), otherUser, otherUser), 0);
    ASSERT_EQ(::chown(belowShared.c_str(), otherUser, otherUser), 0);
    const auto belowUsersShared = file("usershared/mine/file");
    fs::permissions(base / "usershared", fs::perms(01777));
    // Only the shared folder changes hands; mine and its file stay root's, so the refusal must
    // come from the shared folder. Its sticky bit is accepted in this table just where root owns
    // it.
    ASSERT_EQ(::chown((base / "usershared").c_str(), otherUser, otherUser), 0);
    // owner is the user for whom the path is judged, who may differ from the one running the test.
    const struct {
        const char* what;
        fs::path path;
        uid_t owner;
        std::string refusal;
    } cases[] = {
        {"a folder owned by another user", theirs, 0,
         (base / "theirs").string() + " belongs to another user"},
        {"the other user's own path", theirs, otherUser, ""},
        {"a root-owned path for an ordinary user", rootOwned, otherUser, ""},
        {"a root-owned path for root", rootOwned, 0, ""},
        {"a user's folder below root's sticky shared folder", belowShared, otherUser, ""},
        {"another user's folder below root's sticky shared folder", belowShared, 0,
         (base / "shared/mine").string() + " belongs to another user"},
        {"below a sticky shared folder of a user's", belowUsersShared, otherUser,
         (base / "usershared").string() + " may be changed by other users"},
    };
    for (const auto& [what, path, owner, refusal] : cases) {
        const auto opened = TrustedFile::open(path, TrustedFile::Kind::file, owner);
        EXPECT_EQ(opened.isOpen(), refusal.empty()) << what;
        EXPECT_EQ(opened.refusal(), refusal) << what;
    }
}

// A file longer than the cap gives cap + 1 bytes, 1001 for a cap of 1000, which a caller can tell
// from a file that fits exactly: 204800 bytes under a cap of 204800 come back as they are.
TEST_F(TrustedFileTest, ReadsAtMostOneByteMoreThanItsCap) {
    const auto path = base / "big";
    std::ofstream(path) << std::string(200 * 1024, 'x');
    EXPECT_EQ(TrustedFile::open(path, TrustedFile::Kind::file).read(1000)->size(), 1001u);
    EXPECT_EQ(TrustedFile::open(path, TrustedFile::Kind::file).read()->size(), 200u * 1024u);
    EXPECT_EQ(TrustedFile::open(path, TrustedFile::Kind::file).read(200 * 1024)->size(), 200u * 1024u);
}

TEST_F(TrustedFileTest, PrivateFoldersAreMadeForTheirOwnerOnlyAndOthersKeepTheirMode) {
    const auto kept = folder("kept", fs::perms(0750));
    std::error_code error;
    // Both missing levels get 0700, while kept, already there as 0750, is left alone.
    createPrivateFolders(kept / "a" / "b", error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0750));
    EXPECT_EQ(fs::status(kept / "a").permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(kept / "a" / "b").permissions(), fs::perms(0700));
    // A file in the way is an error both as a parent and as the last folder itself.
    std::ofstream(base / "occupied") << "a file where a folder belongs";
    createPrivateFolders(base / "occupied" / "a", error);
    EXPECT_TRUE(error);
    createPrivateFolders(base / "occupied", error);
    EXPECT_TRUE(error);
}

} // namespace
} // namespace keystrel
