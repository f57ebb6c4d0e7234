/*
 * Takes the model name from the telemetry's current system facts.
 */
#include "app/results/model/HardwareModelName.h"

#include "telemetry/StandardTelemetryTags.h"

namespace keystrel {

std::string hardwareModelName() {
    return currentSystemFacts().deviceModel;
}

} // namespace keystrel
