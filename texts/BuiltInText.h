#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// One practice text that ships with the application, as the database stores it. Every other field of the
// stored text is fixed for built-in texts: not user-owned, no drill, no album, never run, created at
// builtInCreatedAt.
struct BuiltInText {
    // The text's UUID, its primary key.
    std::array<uint8_t, 16> id{};
    std::string title{};
    std::string author{};
    std::string text{};
    std::string languageCode{};
    std::vector<int64_t> sectors{};
    std::vector<std::string> importantWords{};
    int64_t allowedTimeInSeconds = 0;

    bool operator==(const BuiltInText&) const = default;
};

// 2024-08-01 00:00:00 UTC, in seconds since 1970: the creation time of every built-in text.
inline constexpr int64_t builtInCreatedAt = 1722470400;

} // namespace keystrel
