#pragma once

#include <exception>

namespace keystrel {

// A long call gave up because its stop token was triggered. It is not a failure: whoever asked for the stop
// expects it, so callers drop it without logging it, telling the user or reporting it to telemetry.
class Cancelled : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "The operation was cancelled."; }
};

// Whether a caught failure is a `Cancelled`: not a failure, never logged or shown.
[[nodiscard]] inline bool isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace keystrel
