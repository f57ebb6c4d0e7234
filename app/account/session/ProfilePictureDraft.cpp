/*
 * Takes a chosen file to an uploaded profile picture. choose() reads and decodes the file as
 * background work, and its result handler stores the square image for the preview together with
 * its PNG bytes; save() later hands those bytes to the account model. Reading and uploading each
 * have a flag, and the two together form the one working state that is announced.
 */
#include "ProfilePictureDraft.h"

#include "AccountModel.h"
#include "AuthFlowModel.h"
#include "app/albums/CoverImages.h"
#include "telemetry/Telemetry.h"

#include <QBuffer>
#include <QFileInfo>
#include <QStandardPaths>

namespace keystrel {

namespace {

// Result of one read: either failure holds the text to show and the rest is empty, or failure is
// empty and both forms of the picture are set.
struct Read {
    QImage picture;
    QByteArray png;
    QString failure;
};

Read readPicture(const QString& path) {
    const CoverImagesLimits limits;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, {}, ProfilePictureDraft::tr("This file cannot be opened.")};
    }
    // Checked before readAll, so that an oversized file is never loaded into memory.
    if (file.size() > limits.maxBytes) {
        return {{}, {}, ProfilePictureDraft::tr("This picture is larger than 20 MB.")};
    }
    const QByteArray data = file.readAll();
    const QSize declared = declaredPictureSize(data);
    // Decoded just large enough for its shorter side to fill the square.
    const int shorter = declared.isValid() ? std::max(1, std::min(declared.width(), declared.height())) : 1;
    // Without a declared size, 0 and 1 stand in, which makes the needed length below 0 and avoids
    // dividing by zero.
    const int longer = declared.isValid() ? std::max(declared.width(), declared.height()) : 0;
    // Length of the longer side at which the shorter one reaches 512, rounded up: 4000 x 3000
    // needs (512 * 4000 + 2999) / 3000 = 683. The cap at the real length keeps 300 x 200 at 300
    // instead of asking for 768. The product is 64-bit because a huge declared side would overflow
    // an int.
    const int needed = static_cast<int>(std::min<qint64>(
        longer, (static_cast<qint64>(ProfilePictureDraft::side) * longer + shorter - 1) / shorter));
    const QImage decoded = decodePicture(data, needed, ProfilePictureDraft::side, limits);
    if (decoded.isNull()) {
        return {{},
                {},
                ProfilePictureDraft::tr(
                    "This file is not a picture that Keystrel can read, or it is too large.")};
    }
    Read read{ProfilePictureDraft::centredSquare(decoded), {}, {}};
    QBuffer png(&read.png);
    png.open(QIODevice::WriteOnly);
    read.picture.save(&png, "PNG");
    return read;
}

} // namespace

ProfilePictureDraft::ProfilePictureDraft(QObject* parent) : QObject(parent) {}

void ProfilePictureDraft::setAccount(AccountModel* account) {
    if (m_account != account) {
        m_account = account;
        emit accountChanged();
    }
}

QUrl ProfilePictureDraft::picturesFolder() {
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QImage ProfilePictureDraft::centredSquare(const QImage& image) {
    const int cut = std::min(image.width(), image.height());
    // An 800 x 600 image gives a 600 square starting at x = 100, y = 0. Smaller squares are scaled
    // up, so the result has the same size for any picture.
    const QRect square((image.width() - cut) / 2, (image.height() - cut) / 2, cut, cut);
    return image.copy(square).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ProfilePictureDraft::choose(const QUrl& file) {
    if (!file.isLocalFile()) {
        setFailure(tr("Choose a picture on this computer."));
        return;
    }
    // Advanced before the new work starts, so that a read still running counts as superseded. A
    // file that is not local returns above and leaves such a read alone.
    m_reads.advance();
    setFailure({});
    setReading(true);
    m_work.run(
        this, m_reads, [path = file.toLocalFile()] { return readPicture(path); },
        [this](WorkResult<Read> result) {
            setReading(false);
            Read& read = result.value();
            if (!read.failure.isEmpty()) {
                setFailure(read.failure);
                return;
            }
            // Image and bytes are replaced together, so the preview matches what save() sends. A
            // failed read returns before this and keeps the earlier picture.
            m_picture = std::move(read.picture);
            m_png = std::move(read.png);
            emit pictureChanged();
        });
}

void ProfilePictureDraft::save() {
    // The working test also covers a read in progress, so the old picture is not sent while its
    // replacement is being decoded.
    if (!m_account || m_png.isEmpty() || isWorking()) {
        return;
    }
    setFailure({});
    setUploading(true);
    // The upload may finish after this object is destroyed; the guarded pointer is then null and
    // the answer is dropped.
    QPointer<ProfilePictureDraft> self(this);
    m_account->uploadProfilePicture(m_png.toStdString(), fileName, [self](const std::exception_ptr& error) {
        if (!self) {
            return;
        }
        self->setUploading(false);
        if (!error) {
            emit self->saved();
        } else if (const auto text = AuthFlowModel::failureText(error)) {
            self->setFailure(*text);
        }
    });
}

void ProfilePictureDraft::recordOpening(const QString& source) const {
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{"ProfilePictureDialogOpened", {}},
                               {{"Source", source.toStdString()}});
}

void ProfilePictureDraft::setFailure(const QString& failure) {
    if (m_failure != failure) {
        m_failure = failure;
        emit failureChanged();
    }
}

void ProfilePictureDraft::setReading(bool reading) {
    // Compared before and after, because the other flag may already hold the working state, in
    // which case nothing changes for listeners.
    const bool was = isWorking();
    m_reading = reading;
    if (was != isWorking()) {
        emit isWorkingChanged();
    }
}

void ProfilePictureDraft::setUploading(bool uploading) {
    const bool was = isWorking();
    m_uploading = uploading;
    if (was != isWorking()) {
        emit isWorkingChanged();
    }
}

} // namespace keystrel
