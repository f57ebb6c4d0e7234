#pragma once

#include "tools/fake-service/FakeService.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace keystrel::testing {

// Boards to look at by hand: racers of every card style the catalogue can draw (themes, gradients, accents,
// fonts, letter cases, plain cards, a style that cannot be read), names in other scripts, racers who keep
// their figures private and ones without a country. The ranked day board of English has 230 racers over
// three pages, a repeated racer on the second; the hour board three, the month board none; the practice
// boards some; a country board the racers of that country only. The reader's own row is the one `youRow`
// derives for it (`ContentEndpoints::youRow`) among the whole board's racers, on any board where it has
// one, and the board lists it where its rank puts it (`placeYouRow`). Every request wants a live token, as
// the service does.
class SampleLeaderboards {
public:
    using YouRow =
        std::function<nlohmann::json(const RecordedRequest&, bool ranked, const nlohmann::json& items)>;

    // Serves the boards through `service`; add it before `ContentEndpoints`, whose empty boards it replaces.
    SampleLeaderboards(FakeService& service, YouRow youRow);
};

} // namespace keystrel::testing
