/*
 * Builds the error values of service calls and answers what can be asked of them: the words for
 * the user, the words for the log, the HTTP status and whether a later try makes sense. The
 * wording for users is chosen in one place, userText, and logText takes the same words whenever
 * there are any. Errors are made through the named factories, since the constructor is private.
 */
#include "api/APIError.h"

namespace keystrel {

namespace {

constexpr auto invalidResponseText = "Something went wrong on our side. Please try again.";
constexpr auto offlineText = "You seem to be offline. Check your connection and try again.";
constexpr auto signInText = "Please sign in again.";

std::optional<std::string> userText(APIError::Case kind, const std::string& message,
                                    const std::vector<std::string>& errors) {
    switch (kind) {
    case APIError::Case::server:
        // The service's own message wins, then the first entry of its list; further entries are
        // not shown.
        if (!message.empty()) {
            return message;
        }
        if (!errors.empty()) {
            return errors.front();
        }
        return std::nullopt;
    case APIError::Case::invalidResponse:
        return invalidResponseText;
    case APIError::Case::offline:
        return offlineText;
    case APIError::Case::unauthorized:
    case APIError::Case::notSignedIn:
        return signInText;
    }
    return std::nullopt;
}

// A log line still needs words when the service gave none: the status says which refusal it was.
std::string logText(APIError::Case kind, int status, const std::string& message,
                    const std::vector<std::string>& errors) {
    if (auto text = userText(kind, message, errors)) {
        return *text;
    }
    return "The service refused the request (" + std::to_string(status) + ").";
}

} // namespace

// The base class is initialised first, so logText reads message and errors before the members
// below move them away.
APIError::APIError(Case kind, int status, std::string message, std::vector<std::string> errors)
    : std::runtime_error(logText(kind, status, message, errors)), case_(kind), status_(status),
      message_(std::move(message)), errors_(std::move(errors)) {}

APIError APIError::server(int status, std::string message, std::vector<std::string> errors) {
    return {Case::server, status, std::move(message), std::move(errors)};
}

APIError APIError::invalidResponse(int status) {
    return {Case::invalidResponse, status, {}, {}};
}

APIError APIError::unauthorized() {
    return {Case::unauthorized, 0, {}, {}};
}

APIError APIError::offline(bool timedOut) {
    APIError error{Case::offline, 0, {}, {}};
    error.timedOut_ = timedOut;
    return error;
}

APIError APIError::notSignedIn() {
    return {Case::notSignedIn, 0, {}, {}};
}

std::optional<std::string> APIError::errorDescription() const {
    return userText(case_, message_, errors_);
}

std::optional<int> APIError::httpStatus() const noexcept {
    switch (case_) {
    case Case::server:
    case Case::invalidResponse:
        return status_ == 0 ? std::nullopt : std::optional(status_);
    case Case::unauthorized:
        return 401;
    case Case::offline:
    case Case::notSignedIn:
        return std::nullopt;
    }
    return std::nullopt;
}

// A refusal that the service put into words is not transient, even with status 503; isTemporary is
// the wider test that takes it in.
bool APIError::isTransient() const noexcept {
    return case_ == Case::offline || (case_ == Case::invalidResponse && (status_ == 0 || status_ >= 500));
}

bool APIError::isTemporary() const noexcept {
    if (isTransient()) {
        return true;
    }
    // An unreadable answer with 429 and a server refusal with 503 both get this far and count as
    // temporary; unauthorized gives 401 here and so false.
    const auto status = httpStatus();
    return status && (*status == 408 || *status == 429 || *status >= 500);
}

} // namespace keystrel
