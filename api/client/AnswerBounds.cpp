/*
 * Bounds the cost of reading an answer before a document is built from it. refuseOversizedAnswer
 * runs nlohmann's event parser with a ValueCount, whose false return ends the pass, and throws
 * when the limit was passed. AnswerMemory does its work in its destructor, so where it is declared
 * decides what has been freed by then.
 */
#include "api/client/AnswerBounds.h"

#include "api/APIError.h"

#include <malloc.h>
#include <nlohmann/json.hpp>

namespace keystrel {

namespace {

// Counts the values of an answer and stops the parser at the first one past the limit.
class ValueCount {
public:
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    explicit ValueCount(std::size_t most) : most_(most) {}

    bool null() { return counted(); }
    bool boolean(bool) { return counted(); }
    bool number_integer(number_integer_t) { return counted(); }
    bool number_unsigned(number_unsigned_t) { return counted(); }
    bool number_float(number_float_t, const string_t&) { return counted(); }
    bool string(string_t&) { return counted(); }
    bool binary(binary_t&) { return counted(); }
    bool start_object(std::size_t) { return counted(); }
    bool start_array(std::size_t) { return counted(); }
    bool end_object() { return true; }
    bool end_array() { return true; }
    bool key(string_t&) { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    [[nodiscard]] bool isOverLimit() const noexcept { return values_ > most_; }

private:
    // Keys and closing brackets do not come here: {"a":[1,2]} counts four, the object, the array
    // and two numbers.
    bool counted() { return ++values_ <= most_; }

    std::size_t most_;
    std::size_t values_ = 0;
};

constexpr std::size_t largeAnswerBytes = std::size_t{1} << 20U;

} // namespace

void refuseOversizedAnswer(std::string& answer, int status) {
    ValueCount count(mostAnswerValues);
    // The result is dropped because it is false both for bad JSON and for too many values; only
    // the count tells them apart.
    static_cast<void>(nlohmann::json::sax_parse(answer, &count));
    if (count.isOverLimit()) {
        // Declared before the text is freed, so that its destructor trims the heap afterwards, as
        // the throw unwinds. Swapping with a temporary releases the buffer, which clear() need not
        // do.
        const AnswerMemory memory(answer.size());
        std::string().swap(answer);
        throw APIError::invalidResponse(status);
    }
}

AnswerMemory::AnswerMemory(std::size_t bytes) noexcept : givesBack_(bytes >= largeAnswerBytes) {}

AnswerMemory::~AnswerMemory() {
    if (givesBack_) {
        malloc_trim(0);
    }
}

} // namespace keystrel
