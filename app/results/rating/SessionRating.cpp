/*
 * Holds the user's rating of the current session and carries it from editing to sending.
 * Submitting freezes the fields into a submission, and a pool thread sends a copy of it while the
 * state moves from sending to sent or failed. The outcome returns through a future watcher to this
 * object's thread. A generation number, raised by each reset, ties an outcome to its session.
 */
#include "SessionRating.h"

#include "RatingLog.h"
#include "app/results/model/SessionRatingError.h"
#include "app/support/FailureReport.h"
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
    : QObject(parent), sender_(std::move(sender)), device_(std::move(device)), sessionID_(newSessionID()) {}

bool SessionRating::canSubmit() const {
    return canSubmitRating(rating_, comment_.toStdString());
}

// Runs after a field has changed, with the answer from before the change. With a valid rating, a
// comment growing from nine to ten characters signals; growing to eleven does not.
void SessionRating::setCanSubmitFrom(bool before) {
    if (canSubmit() != before) {
        emit canSubmitChanged();
    }
}

void SessionRating::setRating(int rating) {
    if (rating == rating_) {
        return;
    }
    const bool before = canSubmit();
    rating_ = rating;
    emit ratingChanged();
    setCanSubmitFrom(before);
}

void SessionRating::setComment(const QString& comment) {
    if (comment == comment_) {
        return;
    }
    const bool before = canSubmit();
    comment_ = comment;
    emit commentChanged();
    setCanSubmitFrom(before);
}

QString SessionRating::sendStateName() const {
    switch (sendState_) {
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
    if (state != sendState_) {
        sendState_ = state;
        emit sendStateChanged();
    }
}

void SessionRating::reset(const QString& textTitle, bool isOwnText) {
    // Raised first, so that an answer still under way no longer matches: a send from generation 3
    // is ignored once this is 4.
    ++generation_;
    sessionID_ = newSessionID();
    emit sessionIDChanged();
    const QString title = isOwnText ? QString() : textTitle;
    if (title != textTitle_) {
        textTitle_ = title;
        emit textTitleChanged();
    }
    // Goes through the setters, which signal canSubmit when clearing the comment closes it.
    setRating(5);
    setComment(QString());
    if (isSubmitted_) {
        isSubmitted_ = false;
        emit isSubmittedChanged();
    }
    submission_.reset();
    setSendState(SendState::notSent);
}

void SessionRating::submit() {
    if (!canSubmit() || isSubmitted_) {
        return;
    }
    // Stays set after a failure, so further calls do nothing until a reset; a resend goes through
    // retry.
    isSubmitted_ = true;
    emit isSubmittedChanged();
    // Kept for retry too: edits made after this point do not change what is sent.
    submission_ =
        SessionRatingSubmission{sessionID_.toStdString(), rating_, trimmedComment(comment_.toStdString()),
                                textTitle_.toStdString(), device_.toStdString()};
    // Tracked once per submission, before the outcome is known; a retry does not track again.
    Telemetry::shared()->track(TelemetryEnvelope::EventKind{"SessionRated", {}},
                               {{"Rating", std::to_string(rating_)}});
    send();
}

void SessionRating::retry() {
    if (sendState_ == SendState::failed && submission_) {
        send();
    }
}

void SessionRating::send() {
    // Leaves the failed state before the task starts, which makes a second retry return without
    // sending.
    setSendState(SendState::sending);
    // The task holds copies only: it never touches this object, which may be reset or gone when it ends.
    auto task =
        QtConcurrent::run([sender = sender_, submission = *submission_, telemetry = Telemetry::shared()] {
            try {
                sender->send(submission);
                return true;
            } catch (const std::exception&) {
                reportFailure(ratingLog(), telemetry.get(), "Sending the session rating failed",
                              std::current_exception());
                return false;
            }
        });
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, generation = generation_] {
        watcher->deleteLater();
        if (generation == generation_) {
            setSendState(watcher->result() ? SendState::sent : SendState::failed);
        }
    });
    // Set after the connection, so that a task already finished still delivers its signal.
    watcher->setFuture(task);
}

} // namespace keystrel
