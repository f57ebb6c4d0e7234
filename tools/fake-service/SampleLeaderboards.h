#pragma once

#include "tools/fake-service/FakeService.h"

#include <memory>

namespace keystrel::testing {

// Boards to look at by hand: racers of every card style the catalogue can draw (themes, gradients, accents,
// fonts, letter cases, plain cards, a style that cannot be read), names in other scripts, racers who keep
// their figures private and ones without a country. The ranked day board of English has 230 racers over
// three pages, a repeated racer on the second; the hour board three, the month board none; the practice
// boards some; a country board the racers of that country only. The signed-in user is on the day boards.
// Every request wants a live token, as the service does.
class SampleLeaderboards {
public:
    // Serves the boards through `service`; add it before `ContentEndpoints`, whose empty boards it replaces.
    explicit SampleLeaderboards(FakeService& service);
};

} // namespace keystrel::testing
