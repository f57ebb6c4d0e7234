#pragma once

#include <cstddef>
#include <string_view>

namespace keystrel {

// The most JSON values an answer may hold: every object, array, member and element counts. The largest real
// page, 100 pulled races of a thousand keystrokes each, holds about 700,000; read whole, an answer costs
// about 80 bytes a value once built, so that the most an answer can cost stays near 120 MiB however its
// 32 MiB are spent.
inline constexpr std::size_t mostAnswerValues = 1'500'000;

// Throws `APIError::invalidResponse` with the answer's status for an answer that holds more values than
// `mostAnswerValues`, found by a pass over its bytes that builds nothing and stops at the first value too
// many. An answer that is not JSON passes, for its reader to refuse.
void refuseOversizedAnswer(std::string_view answer, int status);

// Hands the heap's free pages back to the system when it goes, after an answer of `bytes`: reading a large
// answer frees millions of small nodes, whose pages the allocator would otherwise keep for the life of the
// program. Does nothing for an answer of less than a MiB.
class AnswerMemory {
public:
    explicit AnswerMemory(std::size_t bytes) noexcept : bytes_(bytes) {}
    ~AnswerMemory();
    AnswerMemory(const AnswerMemory&) = delete;
    AnswerMemory& operator=(const AnswerMemory&) = delete;

private:
    std::size_t bytes_;
};

} // namespace keystrel
