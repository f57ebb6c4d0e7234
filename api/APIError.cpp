#include "api/APIError.h"

namespace keystrel {

namespace {

// What the user is shown; a refusal without any text of the service's own names its status.
std::string describe(APIError::Case kind, int status, const std::string& message,
                     const std::vector<std::string>& errors) {
    switch (kind) {
    case APIError::Case::server:
        if (!message.empty()) {
            return message;
        }
        if (!errors.empty()) {
            return errors.front();
        }
        return "The service refused the request (" + std::to_string(status) + ").";
    case APIError::Case::invalidResponse:
        return "Something went wrong on our side. Please try again.";
    case APIError::Case::offline:
        return "You seem to be offline. Check your connection and try again.";
    case APIError::Case::unauthorized:
    case APIError::Case::notSignedIn:
        return "Please sign in again.";
    }
    return {};
}

} // namespace

APIError::APIError(Case kind, int status, std::string message, std::vector<std::string> errors)
    : std::runtime_error(describe(kind, status, message, errors)), case_(kind), status_(status),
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

} // namespace keystrel
