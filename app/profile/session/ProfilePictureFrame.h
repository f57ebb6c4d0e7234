#pragma once

#include "app/account/session/AccountModel.h"
#include "app/profile/session/PictureCropValue.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Generation.h"

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The profile picture editor's photo: a local file decoded on the worker within its bounds, the crop's
// layout under the circle, and the framed square exported and uploaded from memory through the account
// model. A photo that cannot be taken leaves the one before it in place.
class ProfilePictureFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::AccountModel* account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QImage photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    // The file name sent with the upload: the chosen file's base name with ".png".
    Q_PROPERTY(QString fileName READ fileName NOTIFY photoChanged)
    Q_PROPERTY(bool isDecoding READ isDecoding NOTIFY busyChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY busyChanged)
    // The error banner's text; empty hides it.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)
    Q_PROPERTY(double diameter READ diameter CONSTANT)

public:
    explicit ProfilePictureFrame(QObject* parent = nullptr);

    [[nodiscard]] AccountModel* account() const { return account_; }
    void setAccount(AccountModel* account);
    [[nodiscard]] QImage photo() const { return photo_; }
    [[nodiscard]] bool hasPhoto() const { return !photo_.isNull(); }
    [[nodiscard]] QString fileName() const { return fileName_; }
    [[nodiscard]] bool isDecoding() const noexcept { return decoding_; }
    [[nodiscard]] bool isSaving() const noexcept { return saving_; }
    [[nodiscard]] QString errorMessage() const { return errorMessage_; }
    [[nodiscard]] static QUrl picturesFolder();
    [[nodiscard]] static double diameter();

    // Takes a local file; a later choice supersedes one still decoding. Other addresses are refused.
    Q_INVOKABLE void load(const QUrl& file);
    Q_INVOKABLE void clearError();
    // The photo's size under the circle at `zoom`.
    Q_INVOKABLE [[nodiscard]] keystrel::PictureCropValue layout(double zoom) const;
    // The offset kept within the layout's limits at `zoom`.
    Q_INVOKABLE [[nodiscard]] QPointF clampOffset(double x, double y, double zoom) const;
    // Exports the framed square and uploads it; `completed` follows once the service has it.
    Q_INVOKABLE void save(double zoom, double x, double y);
    // The usage event of a picture sheet that opened, with where it was opened from.
    Q_INVOKABLE void recordOpening(const QString& source) const;

    void setWork(BackgroundWork work) { work_ = std::move(work); }

signals:
    void accountChanged();
    void photoChanged();
    void busyChanged();
    void errorMessageChanged();
    void completed();

private:
    void setErrorMessage(const QString& message);
    void setBusy(bool decoding, bool saving);

    QPointer<AccountModel> account_;
    BackgroundWork work_;
    Generation reads_;
    QImage photo_;
    QString fileName_ = QStringLiteral("profile-picture.png");
    bool decoding_ = false;
    bool saving_ = false;
    QString errorMessage_;
};

} // namespace keystrel
