/*
 * Defines the "albums" logging category and passes failures on to the shared reporter together
 * with telemetry.
 */
#include "AlbumsLog.h"

#include "app/support/FailureReport.h"

Q_LOGGING_CATEGORY(albumsLog, "albums")

namespace keystrel {

void reportAlbumFailure(Telemetry& telemetry, const std::string& sentence, const std::exception_ptr& error) {
    reportFailure(albumsLog(), &telemetry, sentence, error);
}

} // namespace keystrel
