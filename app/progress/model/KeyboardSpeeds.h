#pragma once

#include "app/keyboard/model/KeyboardLayout.h"
#include "data/queries/RaceHistory.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel::KeystrokeAnalysis {

// The user's speed across the keyboard of the practice language, on the same keystroke logs as the other
// analyses. A keystroke is timed from the one before it; a space is never timed, so the keystroke after
// it carries it. Letter case matters: an upper-case letter uses its own entry of the layout.

// Words per minute of each hand; 0 for a hand with fewer than five timed keystrokes.
struct HandSpeeds {
    double left = 0;
    double right = 0;

    friend bool operator==(const HandSpeeds&, const HandSpeeds&) = default;
};

enum class KeyboardRow { number, top, home, bottom };

inline constexpr std::array<KeyboardRow, 4> allKeyboardRows{KeyboardRow::number, KeyboardRow::top,
                                                            KeyboardRow::home, KeyboardRow::bottom};

// The row's key IDs from left to right, the same for every layout.
[[nodiscard]] std::span<const std::string_view> keyIDs(KeyboardRow row);
// The English name, which is also the key of its translations: "Number row" ...
[[nodiscard]] std::string_view title(KeyboardRow row);

// One key of a row: its printed character and its speed shade, from 0 for the row's slowest timed key to
// 1 for its fastest; no shade for a key that was never timed.
struct RowKey {
    std::string id;
    std::string label;
    std::optional<double> speedRatio;

    friend bool operator==(const RowKey&, const RowKey&) = default;
};

// One row: its words per minute (0 when none of its keys was timed), its rank from 0 for the fastest of
// the timed rows, and every key of the row in order.
struct RowSpeed {
    KeyboardRow row = KeyboardRow::number;
    double wpm = 0;
    std::optional<int64_t> rank;
    std::vector<RowKey> keys;

    friend bool operator==(const RowSpeed&, const RowSpeed&) = default;
};

// The timed keystrokes of one key.
struct KeyTiming {
    double totalMilliseconds = 0;
    int64_t count = 0;
};

using LayoutCharacters = std::map<std::string, KeyboardLayout::CharacterSpec>;
using LayoutKeys = std::map<std::string, KeyboardLayout::Key>;

[[nodiscard]] HandSpeeds handSpeeds(const std::vector<RunKeystrokes>& runs,
                                    const LayoutCharacters& characters);
// The four rows in the order number, top, home, bottom.
[[nodiscard]] std::vector<RowSpeed> rowSpeeds(const std::vector<RunKeystrokes>& runs, const LayoutKeys& keys,
                                              const LayoutCharacters& characters);
// One row from the timings of its keys, without a rank.
[[nodiscard]] RowSpeed rowSpeed(KeyboardRow row, const LayoutKeys& keys,
                                const std::map<std::string, KeyTiming>& timings);

} // namespace keystrel::KeystrokeAnalysis
