#pragma once

#include <stdexcept>

namespace keystrel {

// The one error of the session rating: a submission that could not be encoded, no answer from the feedback
// endpoint, or an answer outside 200 to 299.
class SessionRatingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace keystrel
