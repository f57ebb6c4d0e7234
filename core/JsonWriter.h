#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The length of the UTF-8 sequence that starts at `at`; overlong forms, surrogates and code points past
// U+10FFFF are refused as strict decoders refuse them, with std::invalid_argument naming the bad byte.
[[nodiscard]] size_t utf8SequenceLength(std::string_view text, size_t at);

// Writes compact JSON text straight into a string, without building a value tree first. The text is byte
// for byte what nlohmann's dump() writes for the same values, with every "/" written as "\/" as stored
// JSON has it. Object keys are written in the order given, so callers give them sorted. Throws
// std::invalid_argument for text that is not valid UTF-8 and for a float that is not finite.
class JsonWriter {
public:
    void beginArray();
    void endArray();
    void beginObject();
    void endObject();
    // Keys are names of the code's own, plain ASCII with nothing to escape, so they are written as given.
    void key(std::string_view name);
    void string(std::string_view text);
    void integer(int64_t value);
    void boolean(bool value);
    // The float widened to the double of its shortest decimal text, so that it reads back to the same
    // float, written as nlohmann writes that double (95.0, 95.1, 1e-07); `key` names it in the error for
    // a value that is not finite.
    void number(float value, std::string_view key);
    // The double as nlohmann writes it (95.0, 97.25); throws what number(float) throws for a value that is
    // not finite.
    void number(double value, std::string_view key);
    // The float's own shortest text, never widened to a double (60, 57.5, 1e-05), as the service reads its
    // 32-bit figures; throws what number() throws for a value that is not finite.
    void shortestNumber(float value, std::string_view key);
    // Throws what number() throws for a value that is not finite.
    static void requireFinite(float value, std::string_view key);

    [[nodiscard]] std::string take() && { return std::move(text_); }

private:
    void separate();

    std::string text_;
};

// The JSON array of a list whose elements have writeJson(JsonWriter&, const T&). Elements that also have
// requireWritable(const T&) are all checked by it first, so that a refused value is refused the same
// whichever element holds it and whatever text comes before it.
template <class T> [[nodiscard]] std::string jsonArrayText(const std::vector<T>& values) {
    if constexpr (requires(const T& value) { requireWritable(value); }) {
        for (const T& value : values) {
            requireWritable(value);
        }
    }
    JsonWriter writer;
    writer.beginArray();
    for (const T& value : values) {
        writeJson(writer, value);
    }
    writer.endArray();
    return std::move(writer).take();
}

} // namespace keystrel
