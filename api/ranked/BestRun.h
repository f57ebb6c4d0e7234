#pragma once

#include "data/db/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The best run on a dealt text: who typed it, how fast, every keystroke and its times, so that it can be
// raced as a ghost.
struct BestRun {
    struct Racer {
        std::optional<Uuid> userId;
        std::string displayName;
        // Lower case; empty when the service sends none.
        std::string countryCode;
        std::optional<std::string> profilePicture;
        float wpm = 0;
        std::optional<std::string> avatarId;

        friend bool operator==(const Racer&, const Racer&) = default;
    };

    // One keystroke of the run as the service keeps it.
    struct Operation {
        std::string character;
        int64_t index = 0;
        // 1 is a removal, anything else a write.
        int64_t type = 0;
        int64_t timestamp = 0;
        bool isError = false;

        friend bool operator==(const Operation&, const Operation&) = default;
    };

    Racer racer;
    float wpm = 0;
    std::vector<Operation> operations;
    std::optional<int64_t> totalTicks;
    // One per sector of the text, when the service kept them.
    std::vector<int64_t> sectorTicks;

    friend bool operator==(const BestRun&, const BestRun&) = default;
};

} // namespace keystrel
