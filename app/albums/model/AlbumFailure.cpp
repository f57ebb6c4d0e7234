/*
 * Sorts a caught exception into the kind of message to show, by rethrowing it and letting the
 * handlers pick by type.
 */
#include "app/albums/model/AlbumFailure.h"

#include "api/APIError.h"
#include "app/albums/model/KeptRecords.h"
#include "core/Cancelled.h"

namespace keystrel {

AlbumFailure albumFailureOf(const std::exception_ptr& error) {
    using Kind = AlbumFailure::Kind;
    try {
        // The pointer must hold an exception, since rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const APIError& failure) {
        switch (failure.kind()) {
        case APIError::Case::server:
            return failure.message().empty() ? AlbumFailure{}
                                             : AlbumFailure{Kind::serviceMessage, failure.message()};
        case APIError::Case::offline:
            return {Kind::offline, {}};
        case APIError::Case::unauthorized:
        case APIError::Case::notSignedIn:
            return {Kind::notConnected, {}};
        case APIError::Case::invalidResponse:
            return {};
        }
    } catch (const AlbumDownloadRefused& refused) {
        if (refused.reason() == AlbumDownloadRefused::Reason::noPractisableTexts) {
            return {Kind::noPractisableTexts, {}};
        }
    } catch (...) {
    }
    // Reached by a download refused for another reason and by exceptions of other types, which the
    // empty handler swallows.
    return {};
}

} // namespace keystrel
