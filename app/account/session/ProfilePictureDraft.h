#pragma once

#include "AccountModel.h"
#include "app/shell/support/BackgroundWork.h"
#include "app/shell/support/Generation.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The picture that the profile picture editor is about to upload: a local image file, decoded away from the
// main thread within the cover cache's caps and cut to its centred square of 512 pixels, kept as PNG.
class ProfilePictureDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::AccountModel* account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    // A file is being read or the picture sent.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // Why the last file could not be taken or the last upload failed; empty otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // Where the choice of a picture starts: the user's pictures folder.
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    static constexpr int side = 512;
    static constexpr const char* fileName = "profile-picture.png";

    explicit ProfilePictureDraft(QObject* parent = nullptr);

    [[nodiscard]] AccountModel* account() const { return m_account; }
    void setAccount(AccountModel* account);
    [[nodiscard]] QImage picture() const { return m_picture; }
    [[nodiscard]] bool hasPicture() const { return !m_picture.isNull(); }
    [[nodiscard]] bool isWorking() const noexcept { return m_reading || m_uploading; }
    [[nodiscard]] QString failure() const { return m_failure; }
    [[nodiscard]] QByteArray png() const { return m_png; }
    [[nodiscard]] static QUrl picturesFolder();

    // Reads a local image file; a later choice supersedes one still being read.
    Q_INVOKABLE void choose(const QUrl& file);
    // Sends the picture through the account model; `saved` follows once the service has it.
    Q_INVOKABLE void save();
    // The usage event of a picture sheet that opened, with where it was opened from.
    Q_INVOKABLE void recordOpening(const QString& source) const;

    // The centred square of `image`, scaled to `side` pixels.
    [[nodiscard]] static QImage centredSquare(const QImage& image);

    void setWork(BackgroundWork work) { m_work = std::move(work); }

signals:
    void accountChanged();
    void pictureChanged();
    void isWorkingChanged();
    void failureChanged();
    void saved();

private:
    void setFailure(const QString& failure);
    void setReading(bool reading);
    void setUploading(bool uploading);

    QPointer<AccountModel> m_account;
    BackgroundWork m_work;
    Generation m_reads;
    QImage m_picture;
    QByteArray m_png;
    bool m_reading = false;
    bool m_uploading = false;
    QString m_failure;
};

} // namespace keystrel
