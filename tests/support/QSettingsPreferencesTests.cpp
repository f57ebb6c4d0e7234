/*
 * Checks that QSettingsPreferences keeps typed values in an INI file across store lifetimes, and
 * how it treats files that are foreign, damaged, oversized or unwritable. Most tests write through
 * one store, end it or wait for its writes, and then look through a second store or at the file
 * itself. A read from the writing store may be answered before the file has changed, so it proves
 * nothing about the disk. Each test has its own temporary folder.
 */
#include "app/support/QSettingsPreferences.h"
#include "support/QtTestApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace keystrel {
namespace {

class QSettingsPreferencesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication(); }

    [[nodiscard]] QString file() const { return folder.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir folder;
};

// The key of one write of the concurrency test, built by appending (GCC 12 warns falsely about "a" + b).
std::string threadKey(int thread, int index) {
    // Thread 2 and index 7 give "t2.7". The dot keeps pairs apart that would otherwise run
    // together, such as 1 and 11 ("t1.11") and 11 and 1 ("t11.1").
    std::string key = "t";
    key += std::to_string(thread);
    key += '.';
    key += std::to_string(index);
    return key;
}

struct Stored {
    const char* key;
    PreferenceValue value;
};

// Every value that looks like another type when kept as text.
const std::vector<Stored> trickyValues{
    {"practice.flag", false},
    {"practice.count", std::int64_t{-42}},
    {"practice.whole", 2.0},
    {"practice.ratio", 0.1},
    {"practice.textTrue", std::string("true")},
    {"practice.textNumber", std::string("42")},
    {"practice.empty", std::string()},
    {"practice.options", std::string(R"({"withTimer":false,"textLength":"short"})")},
    {"practice.unicode", std::string("Grüße, مرحبا\nsecond line")},
};

TEST_F(QSettingsPreferencesTest, EveryTypeReadsBackAsItselfAfterARestart) {
    {
        // The inner scope ends the store before the file is opened. There is no waitForWrites
        // here, so the test also relies on the destructor to bring the changes to the file.
        QSettingsPreferences preferences(file());
        for (const auto& [key, value] : trickyValues) {
            preferences.setValue(key, value);
        }
    }
    // A later process reads the file, not this process's cache: change the file so that it is read again.
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    ini.close();
    // The spelling carries the type: "2.0" keeps its fraction so that it comes back as a double,
    // where a bare 2 would read as an integer.
    EXPECT_TRUE(text.contains("practice.flag=false"));
    EXPECT_TRUE(text.contains("practice.whole=2.0"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("\n[Other]\nlater=1\n");
    ini.close();

    const QSettingsPreferences reread(file());
    for (const auto& [key, value] : trickyValues) {
        // Comparing whole variants checks the type along with the content, so the text "42" must
        // not come back as the number 42.
        EXPECT_EQ(reread.value(key), value) << key;
    }
    EXPECT_EQ(reread.boolValue("practice.flag"), false);
    EXPECT_EQ(reread.stringValue("practice.textTrue"), "true");
    // A getter of another type gives nothing instead of converting: the stored text "true" is not
    // a flag.
    EXPECT_EQ(reread.boolValue("practice.textTrue"), std::nullopt);
}

TEST_F(QSettingsPreferencesTest, ReadsPlainTextOfOtherWritersByWhatItSpells) {
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Unquoted words get their type from their spelling: false becomes a flag, 7 a 64-bit integer
    // and dark stays text. Keys under [General] are read without a group prefix.
    ini.write("[General]\nsettings.animations=false\nhome.count=7\nsettings.theme=dark\n");
    ini.close();
    const QSettingsPreferences preferences(file());
    EXPECT_EQ(preferences.boolValue("settings.animations"), false);
    EXPECT_EQ(preferences.value("home.count"), PreferenceValue(std::int64_t{7}));
    EXPECT_EQ(preferences.stringValue("settings.theme"), "dark");
    EXPECT_EQ(preferences.value("missing"), std::nullopt);
}

TEST_F(QSettingsPreferencesTest, AWriteIsReadAtOnceAndRemovalsReachTheFile) {
    {
        QSettingsPreferences preferences(file());
        preferences.setValue("kept", true);
        preferences.setValue("gone", true);
        EXPECT_EQ(preferences.boolValue("gone"), true);
        // Brings both keys to the file first, so that the removal has to take out an entry that is
        // really there. Without the wait, the write and the removal could cancel out before either
        // reached the disk.
        preferences.waitForWrites();
        preferences.removeValue("gone");
        EXPECT_EQ(preferences.value("gone"), std::nullopt);
    }
    const QSettingsPreferences reread(file());
    EXPECT_EQ(reread.value("gone"), std::nullopt);
    EXPECT_EQ(reread.boolValue("kept"), true);
}

TEST_F(QSettingsPreferencesTest, KeepsEveryWriteOfConcurrentThreads) {
    QSettingsPreferences preferences(file());

    std::vector<std::jthread> writers;
    for (int thread = 0; thread < 4; ++thread) {
        writers.emplace_back([&preferences, thread] {
            for (int index = 0; index < 25; ++index) {
                // The four threads write 25 keys each, 100 different ones, so a missing key means
                // a lost write and not an overwritten one. The read in between mixes reading with
                // the other threads' writing.
                preferences.setValue(threadKey(thread, index), std::int64_t{index});
                (void)preferences.value("t0.0");
            }
        });
    }
    // Destroying a jthread joins it, so every setValue has returned before the wait below. In the
    // other order, a write could still be issued after the wait was over.
    writers.clear();
    preferences.waitForWrites();
    const QSettingsPreferences reread(file());
    for (int thread = 0; thread < 4; ++thread) {
        for (int index = 0; index < 25; ++index) {
            EXPECT_EQ(reread.value(threadKey(thread, index)), PreferenceValue(std::int64_t{index}));
        }
    }
}

// The account in the settings holds a guest's password, so only the owner may read the file, new or not.
TEST_F(QSettingsPreferencesTest, TheFileIsReadableByItsOwnerOnly) {
    // Two starting points: a path whose folder does not exist yet, and a file that is already
    // there and that group and others may read.
    const QString nested = folder.filePath(QStringLiteral("Keystrel/settings.ini"));
    const QString existing = file();
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[General]\nkept=1\n");
        old.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    for (const QString& path : {nested, existing}) {
        QSettingsPreferences preferences(path);
        preferences.setValue("account.prod", std::string("{}"));
        preferences.waitForWrites();
        // Qt reports the rights of the owner and those of the current user as separate flags, so
        // both sets appear for a file of one's own. The equality also rules out any right for
        // group or others.
        EXPECT_EQ(QFile::permissions(path),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
            << path.toStdString();
    }
    // Narrowing the rights and adding a key must not cost the setting that was there before.
    EXPECT_EQ(QSettingsPreferences(existing).value("kept"), PreferenceValue(std::int64_t{1}));
}

TEST_F(QSettingsPreferencesTest, AnUnreadableFileIsMovedAsideAndNeverOverwritten) {
    // The length is passed because the second byte is a NUL, at which QByteArray would otherwise
    // end the text.
    const QByteArray garbage("\x89\x00\xff garbage without a single setting \x01\x02\n\x7f\x80", 40);
    const auto writeFile = [](const QString& name, const QByteArray& content) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    writeFile(file(), garbage);
    // A name that an earlier move took already.
    writeFile(file() + QStringLiteral(".unreadable"), "older");
    {
        QSettingsPreferences preferences(file());
        // The plain name is occupied, so the move has to pick the next free one, "-2", and the
        // older file keeps its content.
        EXPECT_EQ(preferences.setAsideFile(), file() + QStringLiteral(".unreadable-2"));
        EXPECT_FALSE(preferences.value("account.prod").has_value());
        // Saving after the move must create a new file at the original path. The checks below read
        // the moved bytes back unchanged.
        preferences.setValue("welcome.tourSeen", true);
    }
    QFile aside(file() + QStringLiteral(".unreadable-2"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), garbage);
    QFile older(file() + QStringLiteral(".unreadable"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    // The new file reads back, and is not moved again.
    QSettingsPreferences again(file());
    EXPECT_TRUE(again.setAsideFile().isEmpty());
    EXPECT_EQ(again.value("welcome.tourSeen"), PreferenceValue(true));
}

TEST_F(QSettingsPreferencesTest, AnOversizedFileIsMovedAsideUnreadAndItsFoldersArePrivate) {
    const QString nested = folder.filePath(QStringLiteral("made/Keystrel/settings.ini"));
    {
        QSettingsPreferences preferences(nested);
        preferences.setValue("welcome.tourSeen", true);
    }
    for (const char* made : {"made", "made/Keystrel"}) {
        // Folders need the execute right to be entered, so the owner keeps it here. Both levels
        // are checked, since the store had to create each of them.
        EXPECT_EQ(QFile::permissions(folder.filePath(QString::fromLatin1(made))),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                      QFile::WriteUser | QFile::ExeUser)
            << made;
    }
    {
        QFile ini(file());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        const QByteArray line("[General]\nkey=value\n");
        // The last line is written while the count is still within the limit, so the file ends
        // just above it: a line has 20 bytes, and the excess is 1 to 20 bytes.
        for (std::uintmax_t size = 0; size <= QSettingsPreferences::maximumBytes; size += line.size()) {
            ini.write(line);
        }
    }
    QSettingsPreferences preferences(file());
    EXPECT_EQ(preferences.setAsideFile(), file() + QStringLiteral(".unreadable"));
    // Nothing has been saved since the move, so the original path is free. The moved file held a
    // well-formed key, and its absence below shows that the size alone decided.
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(preferences.value("key").has_value());
}

// A file that cannot be written (here below a file, so that even root cannot) loses no change while the
// store lives, and is told once, however many writes fail.
TEST_F(QSettingsPreferencesTest, WritesThatCannotReachTheFileAreReadBackAndToldOnce) {
    // A regular file stands where the path needs a folder, so neither the folder nor the settings
    // file can be created.
    QFile occupied(folder.filePath(QStringLiteral("occupied")));
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly));
    occupied.close();
    const QString unwritable = folder.filePath(QStringLiteral("occupied/settings.ini"));
    QSettingsPreferences preferences(unwritable);
    // The handler may be called from another thread than the test's, so the list is only touched
    // under this lock.
    std::mutex telling;
    std::vector<QString> told;
    preferences.onWriteFailure([&](const QString& file) {
        std::scoped_lock guard(telling);
        told.push_back(file);
    });
    preferences.setValue("welcome.tourSeen", true);
    // Waiting after each change keeps them from being saved together: three attempts fail one
    // after another, and the handler may still be called just once.
    preferences.waitForWrites();
    preferences.setValue("practice.count", std::int64_t{3});
    preferences.waitForWrites();
    preferences.removeValue("welcome.tourSeen");
    preferences.waitForWrites();
    // Nothing reached the disk, so these answers come from the store's memory, the removal
    // included.
    EXPECT_EQ(preferences.value("practice.count"), PreferenceValue(std::int64_t{3}));
    EXPECT_FALSE(preferences.value("welcome.tourSeen").has_value());
    std::scoped_lock guard(telling);
    EXPECT_EQ(told, std::vector<QString>{unwritable});
}

} // namespace
} // namespace keystrel
