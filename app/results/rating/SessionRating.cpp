#include "SessionRating.h"

#include "RatingLog.h"
#include "app/results/model/SessionRatingError.h"
#include "telemetry/Telemetry.h"

#include <QUuid>
#include <QtConcurrent>

namespace keystrel {

namespace {

QString newSessionID() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace

SessionRating::SessionRating(std::shared_ptr<SessionRatingSending> sender, QString device, QObject* parent)
    : QObject(parent), m_sender(std::move(sender)), m_device(std::move(device)), m_sessionID(newSessionID()) {
}

bool SessionRating::canSubmit() const {
    return canSubmitRating(m_rating, m_comment.toStdString());
}

void SessionRating::setCanSubmitFrom(bool before) {
    if (canSubmit() != before) {
        emit canSubmitChanged();
    }
}

void SessionRating::setRating(int rating) {
    if (rating == m_rating) {
        return;
    }
    const bool before = canSubmit();
    m_rating = rating;
    emit ratingChanged();
    setCanSubmitFrom(before);
}

void SessionRating::setComment(const QString& comment) {
    if (comment == m_comment) {
        return;
    }
    const bool before = canSubmit();
    m_comment = comment;
    emit commentChanged();
    setCanSubmitFrom(before);
}

QString SessionRating::sendStateName() const {
    switch (m_sendState) {
    case SendState::notSent:
        return QStringLiteral("notSent");
    case SendState::sending:
        return QStringLiteral("sending");
    case SendState::sent:
        return QStringLiteral("sent");
    case SendState::failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("notSent");
}

void SessionRating::setSendState(SendState state) {
    if (state != m_sendState) {
        m_sendState = state;
        emit sendStateChanged();
    }
}

void SessionRating::reset(const QString& textTitle, bool isOwnText) {
    ++m_generation;
    m_sessionID = newSessionID();
    emit sessionIDChanged();
    const QString title = isOwnText ? QString() : textTitle;
    if (title != m_textTitle) {
        m_textTitle = title;
        emit textTitleChanged();
    }
    setRating(5);
    setComment(QString());
    if (m_isSubmitted) {
        m_isSubmitted = false;
        emit isSubmittedChanged();
    }
    m_submission.reset();
    setSendState(SendState::notSent);
}

void SessionRating::submit() {
    if (!canSubmit() || m_isSubmitted) {
        return;
    }
    m_isSubmitted = true;
    emit isSubmittedChanged();
    m_submission =
        SessionRatingSubmission{m_sessionID.toStdString(), m_rating, trimmedComment(m_comment.toStdString()),
                                m_textTitle.toStdString(), m_device.toStdString()};
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{"SessionRated", {}},
                               {{"Rating", std::to_string(m_rating)}});
    send();
}

void SessionRating::retry() {
    if (m_sendState == SendState::failed && m_submission) {
        send();
    }
}

void SessionRating::send() {
    setSendState(SendState::sending);
    // The task holds copies only: it never touches this object, which may be reset or gone when it ends.
    auto task =
        QtConcurrent::run([sender = m_sender, submission = *m_submission, telemetry = Telemetry::shared()] {
            try {
                sender->send(submission);
                return true;
            } catch (const std::exception& error) {
                qCCritical(ratingLog, "Sending the session rating failed: %s", error.what());
                telemetry->trackError(error, "Sending the session rating failed");
                return false;
            }
        });
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation = m_generation] {
        watcher->deleteLater();
        if (generation == m_generation) {
            setSendState(watcher->result() ? SendState::sent : SendState::failed);
        }
    });
    watcher->setFuture(task);
}

} // namespace keystrel
