/*
 * Runs the race history saver against a real D-Bus connection on a private bus, with a fake file
 * chooser in the desktop portal's place. A save asks the portal for a place, writes a byte order
 * mark and the text there, and answers once with a failure, a path, or neither. When no portal is
 * on the bus, the saver asks for a dialog by signal and waits for chooseFile. Answers come through
 * the Qt event loop, so the tests have to keep it running while they wait.
 */
#include "app/progress/views/SavePanelRaceHistorySaver.h"
#include "support/FakeFileChooser.h"
#include "support/PrivateBus.h"
#include "support/QtTestApplication.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace keystrel::testing {

namespace {

// How one save ended.
struct Outcome {
    // With failed false and written empty, the save was cancelled.
    bool failed = false;
    std::string reason;
    // The file written; empty when nothing was.
    QString written;
};

class SavePanelSaver : public ::testing::Test {
protected:
    // D-Bus replies and the waits below need an application object and its event loop, so it
    // exists before the first test.
    static void SetUpTestSuite() { ensureApplication<QCoreApplication>(); }

    // Saves and waits for the answer.
    std::optional<Outcome> save(SavePanelRaceHistorySaver& saver, const QByteArray& text = "Title\r\n") {
        std::optional<Outcome> outcome;
        saver.save(text, QStringLiteral("races-history-2025-03-06-en"),
                   [&](std::exception_ptr failure, const QString& written) {
                       Outcome ended{failure != nullptr, {}, written};
                       if (failure) {
                           try {
                               // An exception_ptr cannot be read directly; rethrowing it is the
                               // way to reach its message.
                               std::rethrow_exception(failure);
                           } catch (const std::exception& error) {
                               ended.reason = error.what();
                           }
                       }
                       outcome = ended;
                   });
        // A save that never ends shows as no outcome.
        static_cast<void>(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        return outcome;
    }

    // Gives empty bytes for a file that cannot be opened, so a missing file fails a comparison
    // with expected text.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    PrivateBus bus;
};

TEST_F(SavePanelSaver, WritesTheMarkAndTextWhereThePortalSays) {
    FakeFileChooser portal(bus.connect(QStringLiteral("portal")));
    const QString path = folder.filePath(QStringLiteral("chosen.csv"));
    // The portal answers with file URIs rather than paths, so the saver has to convert this one
    // back.
    portal.uris = {QUrl::fromLocalFile(path).toString()};
    SavePanelRaceHistorySaver saver(bus.connect(QStringLiteral("app")));

    const auto outcome = save(saver, "Title,Type\r\nA,Practice\r\n");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->failed) << outcome->reason;
    EXPECT_EQ(outcome->written, path);
    // The three leading bytes are the UTF-8 byte order mark, which tells spreadsheet programs how
    // to read the text.
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle,Type\r\nA,Practice\r\n"));

    EXPECT_EQ(portal.title, QStringLiteral("Export Race History"));
    // The saver adds the extension itself; the caller passes the name without it.
    EXPECT_EQ(portal.options.value(QStringLiteral("current_name")).toString(),
              QStringLiteral("races-history-2025-03-06-en.csv"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QByteArray expectedFolder =
        QFile::encodeName(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    // The portal takes the folder as a byte array ended by a null, not as a string, so the
    // terminator is part of the expected value.
    expectedFolder.append('\0');
    EXPECT_EQ(portal.options.value(QStringLiteral("current_folder")).toByteArray(), expectedFolder);
    // The signature is a name followed by an array of number and pattern pairs, the shape the
    // portal requires for a filter.
    EXPECT_EQ(
        portal.options.value(QStringLiteral("current_filter")).value<QDBusArgument>().currentSignature(),
        QStringLiteral("(sa(us))"));

    // A second save over it replaces the file whole.
    EXPECT_EQ(save(saver, "Title\r\n")->written, path);
    // The new text is shorter than the first, so any bytes left from the old file would show at
    // the end.
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle\r\n"));
}

TEST_F(SavePanelSaver, ACancelWritesNothingAndAnUnwritableFolderFails) {
    FakeFileChooser portal(bus.connect(QStringLiteral("portal")));
    const QString path = folder.filePath(QStringLiteral("chosen.csv"));
    portal.uris = {QUrl::fromLocalFile(path).toString()};
    // Response 1 is the portal's code for a cancel. The URI stays set, so it is the code alone
    // that must stop the write.
    portal.response = 1;
    SavePanelRaceHistorySaver saver(bus.connect(QStringLiteral("app")));
    const auto cancelled = save(saver);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->failed);
    EXPECT_TRUE(cancelled->written.isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    // A place no one can write to, root included: a folder that is a file.
    const QString notAFolder = folder.filePath(QStringLiteral("file"));
    // Opening for writing creates the plain file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(notAFolder).open(QIODevice::WriteOnly);
    portal.response = 0;
    portal.uris = {QUrl::fromLocalFile(notAFolder + QStringLiteral("/chosen.csv")).toString()};
    const auto refused = save(saver);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->failed);
    // The reason matters because the progress model shows it to the user.
    EXPECT_FALSE(refused->reason.empty());
    EXPECT_TRUE(refused->written.isEmpty());
}

TEST_F(SavePanelSaver, WithoutAPortalThePagesDialogAsks) {
    // No fake chooser is put on the bus here, which sends the saver to its fallback.
    SavePanelRaceHistorySaver saver(bus.connect(QStringLiteral("app")));
    QSignalSpy asked(&saver, &SavePanelRaceHistorySaver::fileDialogRequested);
    std::optional<QString> written;
    saver.save("Title\r\n", QStringLiteral("races"), [&](std::exception_ptr failure, const QString& file) {
        // A failure becomes an empty path, so it cannot pass the comparison with the chosen one.
        written = failure == nullptr ? file : QString();
    });
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("races.csv"));
    const QString path = folder.filePath(QStringLiteral("dialog.csv"));
    saver.chooseFile(QUrl::fromLocalFile(path));
    // No wait is needed: chooseFile writes the file and calls back before it returns.
    EXPECT_EQ(written, path);
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle\r\n"));
}

} // namespace
} // namespace keystrel::testing
