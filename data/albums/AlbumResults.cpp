/*
 * Derives the pass count and the step to practise from the steps already loaded into an album's
 * progress, without touching the database; the choice of step relies on those being in run order.
 */
#include "data/albums/AlbumResults.h"

#include <algorithm>

namespace keystrel {

int64_t KeptAlbumProgress::passedCount() const noexcept {
    return std::count_if(steps.begin(), steps.end(),
                         [](const Step& step) { return step.step.state == AlbumRunStep::State::passed; });
}

std::optional<KeptAlbumProgress::Step> KeptAlbumProgress::currentStep() const {
    if (steps.empty()) {
        return std::nullopt;
    }
    const auto open = std::find_if(steps.begin(), steps.end(), [](const Step& step) {
        return step.step.state == AlbumRunStep::State::open;
    });
    return open != steps.end() ? *open : steps.front();
}

} // namespace keystrel
