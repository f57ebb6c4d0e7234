#pragma once

namespace keystrel {

// Errors of higher layers that are expected in normal use (the service cannot be reached, the user cancelled)
// derive from this so that `Telemetry::trackError` can skip them without depending on those layers.
class QuietError {
public:
    virtual ~QuietError() = default;
    [[nodiscard]] virtual bool isQuiet() const noexcept = 0;
};

} // namespace keystrel
