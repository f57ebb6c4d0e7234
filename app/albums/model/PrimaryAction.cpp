/*
 * Picks the main button's action from the stored progress and the service's preview; the preview
 * is looked at only when there is no progress.
 */
#include "app/albums/model/PrimaryAction.h"

#include <algorithm>

namespace keystrel {

AlbumPrimaryAction albumPrimaryAction(const std::optional<KeptAlbumProgress>& progress,
                                      const std::optional<AlbumPreview>& preview) {
    if (progress) {
        if (progress->isCompleted()) {
            return AlbumPrimaryAction::goAgain;
        }
        // Attempts count, not passes: one try at any step is enough for resume, while an empty
        // step list gives start.
        const bool attempted = std::any_of(progress->steps.begin(), progress->steps.end(),
                                           [](const auto& step) { return step.step.attemptCount > 0; });
        return attempted ? AlbumPrimaryAction::resume : AlbumPrimaryAction::start;
    }
    if (preview && (preview->isOwned || preview->metadata.pricing == AlbumPricing::free)) {
        return AlbumPrimaryAction::download;
    }
    return AlbumPrimaryAction::getIt;
}

} // namespace keystrel
