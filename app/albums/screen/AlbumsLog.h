#pragma once

#include "telemetry/Telemetry.h"

#include <QLoggingCategory>
#include <exception>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(albumsLog)

namespace keystrel {

// The albums' `reportFailure`: logs "<sentence>: <error>" in the albums' category and records the error in
// telemetry with the sentence as its context. A cancellation is neither.
void reportAlbumFailure(Telemetry& telemetry, const std::string& sentence, const std::exception_ptr& error);

} // namespace keystrel
