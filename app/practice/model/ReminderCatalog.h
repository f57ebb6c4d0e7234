#pragma once

#include "core/TextTranslator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// The motivating messages a reminder is drawn from, in the interface language where `translate` has them,
// with the numbers filled in.
namespace ReminderCatalog {

struct Message {
    std::string title;
    std::string body;

    friend bool operator==(const Message&, const Message&) = default;
};

// Seventeen general messages, several quoting the speed; five more about the streak when it is 2 or more.
[[nodiscard]] std::vector<Message> messages(int64_t speed, int64_t streak,
                                            const TextTranslator& translate = englishText);

} // namespace ReminderCatalog

} // namespace keystrel
