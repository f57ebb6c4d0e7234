#pragma once

#include "telemetry/QuietError.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace keystrel {

// The one error of every service call. Cancellation is never an APIError.
class APIError : public std::runtime_error, public QuietError {
public:
    enum class Case { server, invalidResponse, unauthorized, offline, notSignedIn };

    // The service refused the request and said why.
    [[nodiscard]] static APIError server(int status, std::string message, std::vector<std::string> errors);
    // The answer could not be understood; status 0 when there was no HTTP answer.
    [[nodiscard]] static APIError invalidResponse(int status);
    [[nodiscard]] static APIError unauthorized();
    // The service could not be reached; `timedOut` when the request ran out of time rather than finding no
    // connection, which the user is told apart.
    [[nodiscard]] static APIError offline(bool timedOut = false);
    [[nodiscard]] static APIError notSignedIn();

    [[nodiscard]] Case kind() const noexcept { return case_; }
    // The payload of `server` and `invalidResponse`; 0 for the other cases.
    [[nodiscard]] int status() const noexcept { return status_; }
    [[nodiscard]] const std::string& message() const noexcept { return message_; }
    [[nodiscard]] const std::vector<std::string>& errors() const noexcept { return errors_; }
    [[nodiscard]] bool isTimedOut() const noexcept { return timedOut_; }

    // Being offline is expected in normal use and is not worth a telemetry report.
    [[nodiscard]] bool isQuiet() const noexcept override { return case_ == Case::offline; }

    bool operator==(const APIError& other) const {
        return case_ == other.case_ && status_ == other.status_ && message_ == other.message_ &&
               errors_ == other.errors_ && timedOut_ == other.timedOut_;
    }

private:
    APIError(Case kind, int status, std::string message, std::vector<std::string> errors);

    Case case_;
    int status_;
    std::string message_;
    std::vector<std::string> errors_;
    bool timedOut_ = false;
};

} // namespace keystrel
