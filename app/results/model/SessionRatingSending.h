#pragma once

#include "app/results/model/SessionRatingSubmission.h"

namespace keystrel {

// Where session ratings go. Called on a background thread.
class SessionRatingSending {
public:
    virtual ~SessionRatingSending() = default;

    // Returns once the endpoint accepted the rating; throws `SessionRatingError` otherwise.
    virtual void send(const SessionRatingSubmission& submission) = 0;
};

} // namespace keystrel
