#pragma once

#include "app/practice/model/AlbumMoment.h"
#include "app/support/BackgroundWork.h"
#include "app/support/ToastQueue.h"

#include <QObject>
#include <functional>
#include <set>
#include <stop_token>
#include <string>

namespace keystrel {

// The invitation, by a toast, to review an album once it is completed or a tenth of it is passed. A moment
// is announced once per run, and never for an album the user has reviewed. Nothing is kept between
// launches. Main thread only.
class AlbumReviewInvitations : public QObject {
    Q_OBJECT

public:
    // Asked on the main thread whether the user has reviewed the album; gives the blocking question, run on
    // the worker, which may throw.
    using ReviewCheck = std::function<std::function<bool(std::stop_token)>(const Uuid& albumID)>;

    AlbumReviewInvitations(std::function<void(Toast)> showToast, ReviewCheck hasReviewed,
                           std::function<void(const Uuid&)> openReview, BackgroundWork work,
                           QObject* parent = nullptr);

    // The key of a moment: its run in upper case, then ":done" or ":10".
    [[nodiscard]] static std::string key(const AlbumMoment& moment);
    // The success toast of a moment, whose action opens the album's review form; it stays 8 seconds and
    // replaces no other toast.
    [[nodiscard]] static Toast invitationToast(const AlbumMoment& moment,
                                               const std::function<void(const Uuid&)>& openReview);

    void invite(const AlbumMoment& moment);

private:
    void answered(const AlbumMoment& moment, bool reviewed);

    std::function<void(Toast)> showToast_;
    ReviewCheck hasReviewed_;
    std::function<void(const Uuid&)> openReview_;
    BackgroundWork work_;
    std::set<std::string> announced_;
    std::set<Uuid> reviewed_;
};

} // namespace keystrel
