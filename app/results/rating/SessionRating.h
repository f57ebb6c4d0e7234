#pragma once

#include "app/results/model/SessionRatingSending.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace keystrel {

// The rating of the current session: stars and a comment, sent once to the feedback endpoint. One lives as
// long as the process, on the main thread; each run's start resets it. The send runs in the background on
// copies and reports back whether the endpoint took the rating; an answer for a session that was reset since
// is dropped.
class SessionRating : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the practice model owns the session rating")
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY isSubmittedChanged)
    Q_PROPERTY(QString sessionID READ sessionID NOTIFY sessionIDChanged)
    Q_PROPERTY(QString textTitle READ textTitle NOTIFY textTitleChanged)
    // The send state's case name: "notSent", "sending", "sent" or "failed".
    Q_PROPERTY(QString sendState READ sendStateName NOTIFY sendStateChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    // Where the submitted rating is: on its way, taken by the endpoint, or refused or lost on the way.
    enum class SendState { notSent, sending, sent, failed };

    SessionRating(std::shared_ptr<SessionRatingSending> sender, QString device, QObject* parent = nullptr);

    [[nodiscard]] int rating() const { return rating_; }
    void setRating(int rating);
    [[nodiscard]] QString comment() const { return comment_; }
    void setComment(const QString& comment);
    [[nodiscard]] bool isSubmitted() const { return isSubmitted_; }
    [[nodiscard]] QString sessionID() const { return sessionID_; }
    [[nodiscard]] QString textTitle() const { return textTitle_; }
    [[nodiscard]] SendState sendState() const { return sendState_; }
    [[nodiscard]] QString sendStateName() const;
    [[nodiscard]] QString device() const { return device_; }

    [[nodiscard]] bool canSubmit() const;

    // A new session: new id, 5 stars, no comment, open again. The title of the user's own text stays on this
    // machine: it is sent as "".
    Q_INVOKABLE void reset(const QString& textTitle, bool isOwnText = false);
    // Sends the rating once per session; returns at once.
    Q_INVOKABLE void submit();
    // After a failed send: the same rating, id and comment once more.
    Q_INVOKABLE void retry();

signals:
    void ratingChanged();
    void commentChanged();
    void isSubmittedChanged();
    void sessionIDChanged();
    void textTitleChanged();
    void sendStateChanged();
    void canSubmitChanged();

private:
    void send();
    void setSendState(SendState state);
    void setCanSubmitFrom(bool before);

    std::shared_ptr<SessionRatingSending> sender_;
    QString device_;
    int rating_ = 5;
    QString comment_;
    bool isSubmitted_ = false;
    QString sessionID_;
    QString textTitle_;
    SendState sendState_ = SendState::notSent;
    std::optional<SessionRatingSubmission> submission_;
    // Answers of a send started before the last reset are not this session's.
    quint64 generation_ = 0;
};

} // namespace keystrel
