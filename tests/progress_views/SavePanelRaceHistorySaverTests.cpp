#include "app/progress/views/SavePanelRaceHistorySaver.h"
#include "data/DataFolder.h"
#include "support/QtTestApplication.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace keystrel::testing {

// The desktop portal's file chooser, on a bus connection of its own: it keeps the options of each
// SaveFile call and answers on the caller's request path with the response the test set.
class FakeFileChooser : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    explicit FakeFileChooser(QObject* parent = nullptr)
        : QObject(parent), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal")) {
        bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                            QDBusConnection::ExportAllSlots);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakeFileChooser() override {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus("fake-portal");
    }

    // 0 with `uris`, 1 for a cancel.
    uint response = 0;
    QStringList uris;
    QString title;
    QVariantMap options;
    int calls = 0;

public slots:
    QDBusObjectPath SaveFile(const QString&, const QString& givenTitle, const QVariantMap& given,
                             const QDBusMessage& call) {
        ++calls;
        title = givenTitle;
        options = given;
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, given.value(QStringLiteral("handle_token")).toString());
        QTimer::singleShot(0, this, [this, path] {
            QDBusMessage answer = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            answer << response << QVariantMap{{QStringLiteral("uris"), uris}};
            bus_.send(answer);
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection bus_;
};

namespace {

// How one save ended.
struct Outcome {
    bool failed = false;
    std::string reason;
    bool written = false;
};

class SavePanelSaver : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication<QCoreApplication>(); }

    // Saves and waits for the answer.
    std::optional<Outcome> save(SavePanelRaceHistorySaver& saver, const QByteArray& text = "Title\r\n") {
        std::optional<Outcome> outcome;
        saver.save(text, QStringLiteral("races-history-2025-03-06-en"),
                   [&](std::exception_ptr failure, bool written) {
                       Outcome ended{failure != nullptr, {}, written};
                       if (failure) {
                           try {
                               std::rethrow_exception(failure);
                           } catch (const std::exception& error) {
                               ended.reason = error.what();
                           }
                       }
                       outcome = ended;
                   });
        static_cast<void>(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000));
        return outcome;
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(SavePanelSaver, WritesTheMarkAndTextWhereThePortalSays) {
    FakeFileChooser portal;
    const QString path = folder.filePath(QStringLiteral("chosen.csv"));
    portal.uris = {QUrl::fromLocalFile(path).toString()};
    SavePanelRaceHistorySaver saver;

    const auto outcome = save(saver, "Title,Type\r\nA,Practice\r\n");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->failed) << outcome->reason;
    EXPECT_TRUE(outcome->written);
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle,Type\r\nA,Practice\r\n"));

    EXPECT_EQ(portal.title, QStringLiteral("Export Race History"));
    EXPECT_EQ(portal.options.value(QStringLiteral("current_name")).toString(),
              QStringLiteral("races-history-2025-03-06-en.csv"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QByteArray expectedFolder =
        QFile::encodeName(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    expectedFolder.append('\0');
    EXPECT_EQ(portal.options.value(QStringLiteral("current_folder")).toByteArray(), expectedFolder);
    EXPECT_EQ(
        portal.options.value(QStringLiteral("current_filter")).value<QDBusArgument>().currentSignature(),
        QStringLiteral("(sa(us))"));

    // A second save over it replaces the file whole.
    EXPECT_TRUE(save(saver, "Title\r\n")->written);
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle\r\n"));
}

TEST_F(SavePanelSaver, ACancelWritesNothingAndAnUnwritableFolderFails) {
    FakeFileChooser portal;
    const QString path = folder.filePath(QStringLiteral("chosen.csv"));
    portal.uris = {QUrl::fromLocalFile(path).toString()};
    portal.response = 1;
    SavePanelRaceHistorySaver saver;
    const auto cancelled = save(saver);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->failed);
    EXPECT_FALSE(cancelled->written);
    EXPECT_FALSE(QFile::exists(path));

    // A place no one can write to, root included: a folder that is a file.
    const QString notAFolder = folder.filePath(QStringLiteral("file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    portal.response = 0;
    portal.uris = {QUrl::fromLocalFile(notAFolder + QStringLiteral("/chosen.csv")).toString()};
    const auto refused = save(saver);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->failed);
    EXPECT_FALSE(refused->reason.empty());
    EXPECT_FALSE(refused->written);
}

TEST_F(SavePanelSaver, WithoutAPortalThePagesDialogAsks) {
    SavePanelRaceHistorySaver saver;
    QSignalSpy asked(&saver, &SavePanelRaceHistorySaver::fileDialogRequested);
    std::optional<bool> written;
    saver.save("Title\r\n", QStringLiteral("races"),
               [&](std::exception_ptr failure, bool wrote) { written = failure == nullptr && wrote; });
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("races.csv"));
    const QString path = folder.filePath(QStringLiteral("dialog.csv"));
    saver.chooseFile(QUrl::fromLocalFile(path));
    EXPECT_EQ(written, true);
    EXPECT_EQ(contents(path), QByteArray("\xEF\xBB\xBFTitle\r\n"));
}

} // namespace
} // namespace keystrel::testing

#include "SavePanelRaceHistorySaverTests.moc"
