/*
 * Takes a profile photo from a chosen file to its upload. load decodes the file in the background
 * and, on success, sets photo_ and fileName_; layout and clampOffset work out the crop of that
 * photo without changing any state; save renders the crop as a PNG and hands it to the account
 * model. Decoding and saving are two flags behind one busy signal.
 */
#include "ProfilePictureFrame.h"

#include "ProfilePictureImages.h"
#include "api/APIError.h"
#include "telemetry/Telemetry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace keystrel {

namespace {

// Rethrows the error to sort it by type: an APIError shows its own description when it has one,
// else a general upload text, and other exceptions get the last text. The pointer must not be
// null.
QString uploadFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& failure) {
        const auto text = failure.errorDescription();
        return text ? QString::fromStdString(*text)
                    : ProfilePictureFrame::tr("The profile picture could not be uploaded. Try again.");
    } catch (...) {
        return ProfilePictureFrame::tr("Something went wrong while uploading your photo. Please try again.");
    }
}

} // namespace

ProfilePictureFrame::ProfilePictureFrame(QObject* parent) : QObject(parent) {}

void ProfilePictureFrame::setAccount(AccountModel* account) {
    if (account_ != account) {
        account_ = account;
        emit accountChanged();
    }
}

QUrl ProfilePictureFrame::picturesFolder() {
    // Qt names the pictures folder whether or not it exists, and a file dialog given a missing folder opens
    // in the working directory.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QUrl::fromLocalFile(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath());
}

double ProfilePictureFrame::diameter() {
    return PictureCrop::circleDiameter;
}

void ProfilePictureFrame::clearError() {
    setErrorMessage({});
}

// photo_ and fileName_ change only after a successful decode, so a file that cannot be read leaves
// the former photo in the editor.
void ProfilePictureFrame::load(const QUrl& file) {
    setErrorMessage({});
    const QString unreadable =
        tr("That file could not be opened as an image. Choose a JPEG, PNG, WebP, or HEIC photo.");
    if (!file.isLocalFile()) {
        setErrorMessage(unreadable);
        return;
    }
    // Advanced before the run that is handed reads_, so this decode counts as the newest.
    reads_.advance();
    setBusy(true, saving_);
    work_.run(
        this, reads_, [path = file.toLocalFile()] { return decodeProfilePicture(path); },
        [this, unreadable,
         name = QFileInfo(file.toLocalFile()).completeBaseName()](WorkResult<DecodedPicture> result) {
            setBusy(false, saving_);
            const DecodedPicture& decoded = result.value();
            // The failures with a known cause are tested before the null image, which gives only
            // the general message.
            if (decoded.failure == DecodedPicture::Failure::tooLarge) {
                setErrorMessage(tr("That photo is too large. Choose a smaller one."));
                return;
            }
            if (decoded.failure == DecodedPicture::Failure::decoderRefused) {
                setErrorMessage(
                    tr("HEIC photos cannot be read here: Keystrel's HEIC decoder is in a folder that "
                       "other users can change, so it is not loaded. Choose a JPEG, PNG, or WebP "
                       "photo."));
                return;
            }
            if (decoded.image.isNull()) {
                setErrorMessage(unreadable);
                return;
            }
            photo_ = decoded.image;
            // The upload is a PNG whatever the source was: "beach.day.heic" becomes
            // "beach.day.png", and ".heic", whose base name is empty, becomes
            // "profile-picture.png".
            fileName_ = (name.isEmpty() ? QStringLiteral("profile-picture") : name) + QStringLiteral(".png");
            emit photoChanged();
        });
}

PictureCropValue ProfilePictureFrame::layout(double zoom) const {
    // Without a photo both sides go in as 0.
    return PictureCropValue(cropLayout(photo_.width(), photo_.height(), zoom, PictureCrop::circleDiameter));
}

// Uses the same layout as the one shown at this zoom, so the limits fit the photo as the user sees
// it.
QPointF ProfilePictureFrame::clampOffset(double x, double y, double zoom) const {
    const CropOffset clamped = clampCropOffset(
        {x, y}, cropLayout(photo_.width(), photo_.height(), zoom, PictureCrop::circleDiameter));
    return {clamped.width, clamped.height};
}

// Does nothing without a photo or an account, or while an upload runs, so a second press cannot
// send the picture twice.
void ProfilePictureFrame::save(double zoom, double x, double y) {
    if (photo_.isNull() || saving_ || !account_) {
        return;
    }
    setErrorMessage({});
    // The circle's diameter is the one layout uses, so zoom and offset mean the same here as in
    // the editor; exportSide is passed separately for the output.
    const QByteArray png =
        renderProfilePicturePNG(photo_, PictureCrop::exportSide, PictureCrop::circleDiameter, zoom, {x, y});
    if (png.isEmpty()) {
        setErrorMessage(tr("Could not prepare that photo for upload. Please try another image."));
        return;
    }
    setBusy(decoding_, true);
    // The frame may be destroyed before the upload answers; the guarded pointer is then null and
    // the answer is dropped.
    QPointer<ProfilePictureFrame> self(this);
    account_->uploadProfilePicture(png.toStdString(), fileName_.toStdString(),
                                   [self](const std::exception_ptr& error) {
                                       if (!self) {
                                           return;
                                       }
                                       if (error) {
                                           self->setErrorMessage(uploadFailure(error));
                                           // decoding_ is read now, not when the upload began,
                                           // because a load may have started or ended in between.
                                           self->setBusy(self->decoding_, false);
                                           return;
                                       }
                                       emit self->completed();
                                       self->setBusy(self->decoding_, false);
                                   });
}

void ProfilePictureFrame::recordOpening(const QString& source) const {
    if (const auto telemetry = Telemetry::shared()) {
        telemetry->track(TelemetryEnvelope::EventKind{"ProfilePictureDialogOpened", {}},
                         {{"Source", source.toStdString()}});
    }
}

void ProfilePictureFrame::setErrorMessage(const QString& message) {
    if (errorMessage_ != message) {
        errorMessage_ = message;
        emit errorMessageChanged();
    }
}

// Both flags are set before the one signal, so its slots see a matching pair. Callers pass the
// current value of the flag they do not mean to change.
void ProfilePictureFrame::setBusy(bool decoding, bool saving) {
    if (decoding == decoding_ && saving == saving_) {
        return;
    }
    decoding_ = decoding;
    saving_ = saving;
    emit busyChanged();
}

} // namespace keystrel
