/*
 * Covers the picture draft from choosing a file to uploading it through the account model.
 * Choosing decodes the file and cuts it to a square, and saving sends that square as PNG; a
 * failure at either point is kept as text in the draft. Both can finish later, so the tests run
 * events until the draft is idle or has signalled that it saved.
 */
#include "AccountTestSupport.h"
#include "app/account/session/ProfilePictureDraft.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace keystrel {
namespace {

using namespace testing;

class ProfilePictureDraftTest : public AccountFixture {
protected:
    // A picture whose left and right quarters are red and whose middle is blue.
    QUrl widePicture() {
        // The centred square of an 800 by 400 picture is 400 wide and covers columns 200 to 599,
        // exactly the blue ones. Any red in the result means that the cut is off centre or too
        // wide.
        QImage image(800, 400, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 400; ++y) {
            for (int x = 200; x < 600; ++x) {
                image.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        const QString path = folder.filePath(QStringLiteral("wide.png"));
        EXPECT_TRUE(image.save(path));
        return QUrl::fromLocalFile(path);
    }

    // Waits until the draft is idle, whether the file was taken or refused, so callers must check
    // which it was.
    void choose(ProfilePictureDraft& draft, const QUrl& file) {
        QSignalSpy done(&draft, &ProfilePictureDraft::isWorkingChanged);
        draft.choose(file);
        ASSERT_TRUE(runEventsUntil([&] { return !draft.isWorking(); }));
    }

    QTemporaryDir folder;
};

TEST_F(ProfilePictureDraftTest, CutsTheCentredSquareAndSendsItAsPng) {
    startAndWait();
    ProfilePictureDraft draft;
    draft.setAccount(&model());
    choose(draft, widePicture());
    ASSERT_TRUE(draft.hasPicture()) << draft.failure().toStdString();
    // The square of 400 is scaled up to 512.
    EXPECT_EQ(draft.picture().size(), QSize(512, 512));
    // Column 4 of 512 comes from about column 203 of the source and column 507 from about 596,
    // both just inside the blue part.
    EXPECT_EQ(QColor(draft.picture().pixel(4, 256)), QColor(Qt::blue)) << "the red sides are cut off";
    EXPECT_EQ(QColor(draft.picture().pixel(507, 256)), QColor(Qt::blue));

    QSignalSpy saved(&draft, &ProfilePictureDraft::saved);
    draft.save();
    ASSERT_TRUE(runEventsUntil([&] { return saved.count() == 1; }));
    const auto upload = service.requests("api/v1/usersprofile/picture").back();
    ASSERT_EQ(upload.files.size(), 1U);
    EXPECT_EQ(upload.files[0].fileName, "profile-picture.png");
    EXPECT_EQ(upload.files[0].contentType, "image/png");
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(upload.files[0].content)).size(), QSize(512, 512));
    EXPECT_FALSE(model().profilePictureURL().isEmpty());
    EXPECT_EQ(std::ranges::count(eventNames(), "UserProfilePictureUpdated"), 1);
}

TEST_F(ProfilePictureDraftTest, SaysWhyAFileIsNotTakenAndWhyAnUploadFailed) {
    startAndWait();
    ProfilePictureDraft draft;
    draft.setAccount(&model());
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is plain text, so the refusal has to come from the
    // content.
    text.write("not a picture at all");
    text.close();
    choose(draft, QUrl::fromLocalFile(text.fileName()));
    EXPECT_FALSE(draft.hasPicture());
    EXPECT_FALSE(draft.failure().isEmpty());
    // Called directly and not through the helper: an address that is not a local file is refused
    // before choose returns.
    draft.choose(QUrl(QStringLiteral("https://pictures.example/ada.png")));
    EXPECT_EQ(draft.failure(), "Choose a picture on this computer.");

    choose(draft, widePicture());
    ASSERT_TRUE(draft.hasPicture());
    service.script("api/v1/usersprofile/picture", Fault::answer(413, R"({"errorMessage": "Too large."})"));
    QSignalSpy saved(&draft, &ProfilePictureDraft::saved);
    draft.save();
    // A failed upload does not signal saved, so the wait is for the draft to become idle.
    ASSERT_TRUE(runEventsUntil([&] { return !draft.isWorking(); }));
    EXPECT_EQ(draft.failure(), "Too large.");
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(std::ranges::count(eventNames(), "UserProfilePictureUpdated"), 0);
}

} // namespace
} // namespace keystrel
