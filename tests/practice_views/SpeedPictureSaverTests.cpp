/*
 * Runs SpeedPictureSaver against a private D-Bus, with a fake file chooser on the bus or with
 * none, and judges it by the signals it emits. The portal and the saver get connections under
 * different names, so a request crosses the bus and its outcome arrives only while events run;
 * that is why the tests wait on a spy or run events before they assert. With no portal there, the
 * saver asks for a dialog by signal, and the test hands the chosen place back through chooseFile.
 */
#include "app/practice/views/share/SpeedPictureSaver.h"
#include "support/FakeFileChooser.h"
#include "support/PrivateBus.h"
#include "support/QtTestApplication.h"

#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using testing::FakeFileChooser;

class SpeedPictureSaverTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication<QGuiApplication>(); }

    static QImage picture() {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        return image;
    }

    // A fixture member, so it outlives the portal and the saver, which are locals of the test
    // bodies and work on connections made from it.
    testing::PrivateBus bus;
    QTemporaryDir folder;
};

TEST_F(SpeedPictureSaverTest, SavesThePictureWhereThePortalSays) {
    FakeFileChooser portal(bus.connect(QStringLiteral("portal")));
    const QString path = folder.filePath(QStringLiteral("chosen.png"));
    portal.uris = {QUrl::fromLocalFile(path).toString()};
    SpeedPictureSaver saver(bus.connect(QStringLiteral("app")), nullptr);
    QSignalSpy saved(&saver, &SpeedPictureSaver::saved);

    saver.save(picture(), QStringLiteral("My typing speed 72 WPM"));
    ASSERT_TRUE(saved.wait(5000));
    EXPECT_EQ(saved[0][0].toString(), path);
    const QImage written(path);
    EXPECT_EQ(written.size(), QSize(40, 20));
    // One flat colour and a lossless format let any single pixel stand for the picture, compared
    // exactly.
    EXPECT_EQ(written.pixelColor(3, 3), QColor(Qt::darkCyan));

    EXPECT_EQ(portal.title, QStringLiteral("Save Picture"));
    // The name came without an extension and gains ".png"; the dialog test below passes
    // "speed.png", which stays as it is.
    EXPECT_EQ(portal.options.value(QStringLiteral("current_name")).toString(),
              QStringLiteral("My typing speed 72 WPM.png"));
    // A string and an array of (number, string) pairs: a filter's name and its patterns. Such a
    // nested structure arrives as a QDBusArgument, so its signature is what can be compared.
    EXPECT_EQ(
        portal.options.value(QStringLiteral("current_filter")).value<QDBusArgument>().currentSignature(),
        QStringLiteral("(sa(us))"));
}

TEST_F(SpeedPictureSaverTest, AChooserThatEndsWithoutAPlaceFailsWhereACancelSaysNothing) {
    FakeFileChooser portal(bus.connect(QStringLiteral("portal")));
    SpeedPictureSaver saver(bus.connect(QStringLiteral("app")), nullptr);
    QSignalSpy saved(&saver, &SpeedPictureSaver::saved);
    QSignalSpy failed(&saver, &SpeedPictureSaver::failed);

    portal.response = 1;
    saver.save(picture(), QStringLiteral("speed"));
    // A cancel emits nothing to wait for, so the test first sees the request arrive, then runs
    // events a little longer to give a wrong failure time to show.
    ASSERT_TRUE(testing::runEventsUntil([&] { return portal.calls == 1; }));
    testing::runEventsFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(failed.isEmpty());

    // The cancel ended that save, so the next one asks again.
    portal.response = 2;
    saver.save(picture(), QStringLiteral("speed"));
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(portal.calls, 2);
    EXPECT_EQ(failed[0][0].toString(),
              QStringLiteral("Saving the picture failed: the file chooser closed without a place"));
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(SpeedPictureSaverTest, WithoutAPortalThePagesDialogAsksAndAFailedWriteIsTold) {
    SpeedPictureSaver saver(bus.connect(QStringLiteral("app")), nullptr);
    QSignalSpy asked(&saver, &SpeedPictureSaver::fileDialogRequested);
    QSignalSpy failed(&saver, &SpeedPictureSaver::failed);

    saver.save(picture(), QStringLiteral("speed.png"));
    ASSERT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("speed.png"));
    // The hermetic home has no Pictures folder yet.
    EXPECT_EQ(asked[0][1].toUrl(), QUrl::fromLocalFile(QDir::homePath()));

    // A place no one can write to, root included: a folder that is a file.
    const QString notAFolder = folder.filePath(QStringLiteral("file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    saver.chooseFile(QUrl::fromLocalFile(notAFolder + QStringLiteral("/speed.png")));
    // No wait here: the failure has to be reported before chooseFile returns.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().startsWith(QStringLiteral("Saving the picture failed: ")));
    EXPECT_FALSE(QFile::exists(notAFolder + QStringLiteral("/speed.png")));
}

} // namespace
} // namespace keystrel
