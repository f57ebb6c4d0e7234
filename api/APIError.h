#pragma once

#include "telemetry/QuietError.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace keystrel {

// The one error of every service call. Cancellation is never an APIError: it travels as `Cancelled`.
// `what()` is the text for log lines; `errorDescription()` is what the user is shown.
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
    // There is no usable sign-in.
    [[nodiscard]] static APIError notSignedIn();

    [[nodiscard]] Case kind() const noexcept { return case_; }
    // The payload of `server` and `invalidResponse`; 0 for the other cases.
    [[nodiscard]] int status() const noexcept { return status_; }
    [[nodiscard]] const std::string& message() const noexcept { return message_; }
    [[nodiscard]] const std::vector<std::string>& errors() const noexcept { return errors_; }
    [[nodiscard]] bool isTimedOut() const noexcept { return timedOut_; }

    // The text shown to the user; none for a refusal that carries no text of the service's own.
    [[nodiscard]] std::optional<std::string> errorDescription() const;
    // The HTTP status behind the error: 401 for `unauthorized`, none without an HTTP answer.
    [[nodiscard]] std::optional<int> httpStatus() const noexcept;
    // Trying again later may succeed without the user doing anything: no connection, no HTTP answer, or an
    // answer of 500 or more that could not be read.
    [[nodiscard]] bool isTransient() const noexcept;
    // Transient, or a status that says "not now" rather than "no": 408, 429 or 500 and above, whether or not
    // the service added a message.
    [[nodiscard]] bool isTemporary() const noexcept;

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
