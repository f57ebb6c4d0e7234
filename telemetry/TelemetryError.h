#pragma once

#include <stdexcept>

namespace keystrel {

// The one error of the telemetry layer: an envelope list that cannot be encoded or decoded, an upload that
// got no answer, or a file that could not be written. None of them reaches the callers of `Telemetry`.
class TelemetryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace keystrel
