#include "AlbumsLog.h"

#include "app/albums/model/AlbumFailure.h"
#include "app/support/WorkResult.h"

#include <stdexcept>

Q_LOGGING_CATEGORY(albumsLog, "albums")

namespace keystrel {

void reportAlbumFailure(Telemetry& telemetry, const std::string& sentence, const std::exception_ptr& error) {
    if (isCancellation(error)) {
        return;
    }
    qCCritical(albumsLog).noquote() << QString::fromStdString(sentence + ": " + describeFailure(error));
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        telemetry.trackError(failure, sentence);
    } catch (...) {
        telemetry.trackError(std::runtime_error("An unknown error was thrown"), sentence);
    }
}

} // namespace keystrel
