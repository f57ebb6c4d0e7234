#pragma once

#include <cstddef>
#include <string>

namespace keystrel {

// The most JSON values an answer may hold: every object, array, member and element counts. The largest real
// page, 100 pulled races of a thousand keystrokes each, holds about 700,000. Read whole, with a reason kept
// for every element that is not a record, an answer of a million values costs at most about 170 MiB however
// its 32 MiB are spent.
inline constexpr std::size_t mostAnswerValues = 1'000'000;

// Throws `APIError::invalidResponse` with the answer's status for an answer that holds more values than
// `mostAnswerValues`, found by a pass over its bytes that builds nothing and stops at the first value too
// many; the refused answer is freed at once and its memory given back. An answer that is not JSON passes,
// for its reader to refuse.
void refuseOversizedAnswer(std::string& answer, int status);

// Hands the heap's free pages back to the system when it goes: reading a large answer frees millions of
// small nodes, whose pages the allocator would otherwise keep for the life of the program.
class AnswerMemory {
public:
    // After an answer of `bytes`: one of less than a MiB frees too little to be worth it.
    explicit AnswerMemory(std::size_t bytes) noexcept;
    // After work that reads answers whose sizes it does not see, such as a pull of pages.
    AnswerMemory() noexcept = default;
    ~AnswerMemory();
    AnswerMemory(const AnswerMemory&) = delete;
    AnswerMemory& operator=(const AnswerMemory&) = delete;

private:
    bool givesBack_ = true;
};

} // namespace keystrel
