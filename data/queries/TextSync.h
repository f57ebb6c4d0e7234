#pragma once

#include "data/records/TypingText.h"

#include <cstdint>
#include <vector>

namespace keystrel {

// A user text to upload, as stored when the push is prepared.
struct TextToPush {
    int64_t queueID = 0;
    TypingText text;
};

// A deleted user text to announce to the service.
struct TextDeletionToPush {
    int64_t queueID = 0;
    Uuid textID;
    Date deletedAt;
};

// The local text changes waiting to be sent, each list in queue order.
struct TextsToPush {
    std::vector<TextToPush> texts;
    std::vector<TextDeletionToPush> deletions;
};

} // namespace keystrel
