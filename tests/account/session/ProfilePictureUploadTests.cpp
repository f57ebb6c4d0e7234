/*
 * Covers the picture editor's frame: loading a photo, saving the framed square through the account
 * model, and finding the folder where the file dialog starts. A load has to finish decoding before
 * a save makes sense, so the helper waits for it. Success is signalled, while a failure is left as
 * a message in the frame with the photo kept.
 */
#include "AccountTestSupport.h"
#include "app/profile/session/ProfilePictureFrame.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace keystrel {
namespace {

using namespace testing;

// The profile picture editor's upload through the account model, against the fake service.
class ProfilePictureUpload : public AccountFixture {
protected:
    void load(ProfilePictureFrame& frame, const QString& name) {
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder.filePath(name);
        ASSERT_TRUE(image.save(path));
        frame.load(QUrl::fromLocalFile(path));
        // Both conditions count: there must be a photo, and decoding must be over, before a test
        // may save.
        ASSERT_TRUE(runEventsUntil([&] { return frame.hasPhoto() && !frame.isDecoding(); }));
    }

    QTemporaryDir folder;
};

TEST_F(ProfilePictureUpload, SendsTheFramedSquareAsPngUnderTheFilesName) {
    startAndWait();
    ProfilePictureFrame frame;
    frame.setAccount(&model());
    load(frame, QStringLiteral("Summer Trip.png"));
    QSignalSpy completed(&frame, &ProfilePictureFrame::completed);
    frame.save(2, 40, 0);
    ASSERT_TRUE(runEventsUntil([&] { return completed.count() == 1; }));
    const auto upload = service.requests("api/v1/usersprofile/picture").back();
    ASSERT_EQ(upload.files.size(), 1U);
    EXPECT_EQ(upload.files[0].fileName, "Summer Trip.png");
    EXPECT_EQ(upload.files[0].contentType, "image/png");
    // The 800 by 400 photo is sent as a square of 400, as wide as the photo is high.
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(upload.files[0].content)).size(), QSize(400, 400));
    EXPECT_FALSE(frame.isSaving());
}

TEST(ProfilePictureFrame, TheFileDialogStartsInThePicturesFolderElseInTheHomeFolder) {
    QTemporaryDir home;
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end for the tests that follow.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Both variables point into an empty temporary folder, so the result does not depend on the
    // home folder or settings of whoever runs the test.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    EXPECT_EQ(ProfilePictureFrame::picturesFolder(), QUrl::fromLocalFile(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    // The same call now gives another answer, so the folder is looked up each time and not
    // remembered.
    EXPECT_EQ(ProfilePictureFrame::picturesFolder(),
              QUrl::fromLocalFile(home.filePath(QStringLiteral("Pictures"))));
    qputenv("HOME", savedHome);
    // A null value means that the variable was not set at all; it is then removed, since an empty
    // value would not be the same.
    savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST_F(ProfilePictureUpload, AFailedUploadSaysWhyAndKeepsThePhoto) {
    startAndWait();
    ProfilePictureFrame frame;
    frame.setAccount(&model());
    load(frame, QStringLiteral("photo.png"));
    service.script("api/v1/usersprofile/picture", Fault::answer(413, R"({"errorMessage": "Too large."})"));
    QSignalSpy completed(&frame, &ProfilePictureFrame::completed);
    frame.save(1, 0, 0);
    // Only a successful save signals completed, so the wait is for saving to end.
    ASSERT_TRUE(runEventsUntil([&] { return !frame.isSaving(); }));
    EXPECT_EQ(frame.errorMessage(), QStringLiteral("Too large."));
    EXPECT_EQ(completed.count(), 0);
    EXPECT_TRUE(frame.hasPhoto());
    EXPECT_EQ(std::ranges::count(eventNames(), "UserProfilePictureUpdated"), 0);

    frame.load(QUrl(QStringLiteral("https://pictures.example/ada.png")));
    EXPECT_FALSE(frame.errorMessage().isEmpty()) << "only files on this computer";
    // A refused load must leave the photo from before in place.
    EXPECT_TRUE(frame.hasPhoto());
}

} // namespace
} // namespace keystrel
