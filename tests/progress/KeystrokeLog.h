#pragma once

#include "core/KeystrokeRecords.h"
#include "data/queries/RaceHistory.h"

#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// Builds a keystroke log as the typing session records it: each write carries its index inside the word
// being typed, a space ends the word and the next write starts again at index 0. Times are milliseconds
// after the keystroke before.
class KeystrokeLog {
public:
    // Correct keystrokes, one unit each, all `gap` milliseconds apart.
    KeystrokeLog& type(std::string_view characters, int64_t gap) {
        for (const char c : characters) {
            write(std::string(1, c), gap, false);
        }
        return *this;
    }

    KeystrokeLog& write(const std::string& character, int64_t gap, bool isError) {
        add(character, boxLength_, TypingOperationType::write, gap, isError);
        boxLength_ = character == " " && !isError ? 0 : boxLength_ + 1;
        return *this;
    }

    KeystrokeLog& mistype(char c, int64_t gap) { return write(std::string(1, c), gap, true); }

    // A backspace over the last unit of the box.
    KeystrokeLog& remove(int64_t gap) {
        --boxLength_;
        add("x", boxLength_, TypingOperationType::remove, gap, false);
        return *this;
    }

    [[nodiscard]] const std::vector<TypingOperation>& operations() const { return operations_; }

    [[nodiscard]] RunKeystrokes run(const std::string& text, double wpm = 0) const {
        return {operations_, text, static_cast<int64_t>(text.size()), wpm};
    }

private:
    void add(const std::string& character, int64_t index, TypingOperationType type, int64_t gap,
             bool isError) {
        time_ += operations_.empty() ? 0 : gap * 10'000;
        operations_.push_back({character, index, type, time_, isError, -1});
    }

    std::vector<TypingOperation> operations_;
    int64_t boxLength_ = 0;
    int64_t time_ = 0;
};

} // namespace keystrel
