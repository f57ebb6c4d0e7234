/*
 * Decides whether a moment in an album earns a toast asking for a review. invite() drops moments
 * already settled, then has a worker ask whether the album was reviewed; the result reaches
 * answered(), which records the moment and shows the toast. Two sets carry the memory: announced
 * moment keys and albums known to be reviewed.
 */
#include "AlbumReviewInvitations.h"

#include "AlbumTexts.h"
#include "AlbumsLog.h"

namespace keystrel {

AlbumReviewInvitations::AlbumReviewInvitations(std::function<void(Toast)> showToast, ReviewCheck hasReviewed,
                                               std::function<void(const Uuid&)> openReview,
                                               BackgroundWork work, QObject* parent)
    : QObject(parent), showToast_(std::move(showToast)), hasReviewed_(std::move(hasReviewed)),
      openReview_(std::move(openReview)), work_(std::move(work)) {}

std::string AlbumReviewInvitations::key(const AlbumMoment& moment) {
    std::string key = moment.runID.text() + ':';
    key += moment.kind == AlbumMoment::Kind::completed ? std::string("done") : std::to_string(moment.percent);
    return key;
}

Toast AlbumReviewInvitations::invitationToast(const AlbumMoment& moment,
                                              const std::function<void(const Uuid&)>& openReview) {
    const bool completed = moment.kind == AlbumMoment::Kind::completed;
    // Trimmed so that a title of spaces counts as empty and gets the wording without a title.
    const QString title = QString::fromStdString(moment.albumTitle).trimmed();
    Toast toast;
    toast.kind = ToastKind::success;
    toast.title = AlbumTexts::invitationTitle(completed).toStdString();
    toast.message = AlbumTexts::invitationMessage(completed, title).toStdString();
    // The action captures its own copies of the callback and album id, so it stays valid after the
    // moment is gone.
    toast.action = ToastAction{AlbumTexts::tr("Write a Review").toStdString(),
                               [openReview, album = moment.albumID] { openReview(album); }};
    toast = toast.withDuration(std::chrono::seconds(8));
    return toast;
}

void AlbumReviewInvitations::invite(const AlbumMoment& moment) {
    if (announced_.contains(key(moment))) {
        return;
    }
    if (reviewed_.contains(moment.albumID)) {
        return;
    }
    // hasReviewed_ is called here, while the capture is built on the calling thread; just the
    // question it returns runs on the worker.
    work_.run(
        this, [check = hasReviewed_(moment.albumID)] { return check({}); },
        [this, moment](WorkResult<bool> result) {
            if (result.succeeded()) {
                if (result.value()) {
                    reviewed_.insert(moment.albumID);
                }
                answered(moment, result.value());
                return;
            }
            qCInfo(albumsLog).noquote()
                << QStringLiteral("Could not tell whether the album was reviewed; inviting anyway: %1")
                       .arg(QString::fromStdString(describeFailure(result.error())));
            // A failed check counts as not reviewed, but the album stays out of reviewed_, so its
            // next moment asks again.
            answered(moment, false);
        });
}

void AlbumReviewInvitations::answered(const AlbumMoment& moment, bool reviewed) {
    // The insert is the deciding test: two invites for one moment can both pass the check in
    // invite() while their answers are pending, and the second to arrive finds the key taken.
    if (reviewed || !announced_.insert(key(moment)).second) {
        return;
    }
    showToast_(invitationToast(moment, openReview_));
}

} // namespace keystrel
