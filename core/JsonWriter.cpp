/*
 * Builds JSON by appending to one string, with no stack of open containers. Each value and key
 * first calls separate(), which decides from the last character written whether a comma is due, so
 * the caller must pair begins with ends and put a key before each object member. Text is checked
 * as UTF-8 and escaped while it is copied, and floats are checked for finiteness before they are
 * printed. An error thrown in the middle leaves the text written so far in place, so a writer that
 * has thrown holds unfinished JSON.
 */
#include "core/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace keystrel {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

std::string hexByte(unsigned char byte) {
    constexpr char upper[] = "0123456789ABCDEF";
    return {upper[byte >> 4U], upper[byte & 0xFU]};
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

} // namespace

size_t utf8SequenceLength(std::string_view text, size_t at) {
    // `at` must lie inside the text, since this read is not bounds-checked.
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could start nothing but overlong forms; 80 to BF
    // continue a sequence and cannot start one.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte carries the limits: below A0 after E0 would be overlong, and above 9F
        // after ED would be a surrogate (ED A0 80 is U+D800).
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Below 90 after F0 would be overlong, and above 8F after F4 would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        throw std::invalid_argument("invalid UTF-8 byte at index " + std::to_string(at) + ": 0x" +
                                    hexByte(lead));
    }
    for (size_t i = 1; i < length; ++i) {
        // Testing for equality is enough, since i grows by one and the byte before this one was
        // inside the text.
        if (at + i == text.size()) {
            throw std::invalid_argument("incomplete UTF-8 string; last byte: 0x" +
                                        hexByte(static_cast<unsigned char>(text.back())));
        }
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (i == 1 ? byte < low || byte > high : !isContinuation(byte)) {
            throw std::invalid_argument("invalid UTF-8 byte at index " + std::to_string(at + i) + ": 0x" +
                                        hexByte(byte));
        }
    }
    return length;
}

namespace {

// The escape of an ASCII byte, or nothing for one that stands for itself.
std::string_view escapeOf(unsigned char byte, char (&buffer)[6]) {
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '/':
        return "\\/";
    case '\b':
        return "\\b";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\f':
        return "\\f";
    case '\r':
        return "\\r";
    default:
        if (byte >= 0x20) {
            return {};
        }
        buffer[0] = '\\';
        buffer[1] = 'u';
        buffer[2] = '0';
        buffer[3] = '0';
        buffer[4] = hexDigits[byte >> 4U];
        buffer[5] = hexDigits[byte & 0xFU];
        return {buffer, sizeof buffer};
    }
}

} // namespace

void JsonWriter::separate() {
    // A finished string ends in its closing quote, so a bracket or colon inside a value is not
    // mistaken for structure.
    if (!text_.empty() && text_.back() != '[' && text_.back() != '{' && text_.back() != ':') {
        text_ += ',';
    }
}

void JsonWriter::beginArray() {
    separate();
    text_ += '[';
}

void JsonWriter::endArray() {
    text_ += ']';
}

void JsonWriter::beginObject() {
    separate();
    text_ += '{';
}

void JsonWriter::endObject() {
    text_ += '}';
}

void JsonWriter::key(std::string_view name) {
    separate();
    text_ += '"';
    text_ += name;
    text_ += "\":";
}

void JsonWriter::string(std::string_view text) {
    separate();
    text_ += '"';
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // A multi-byte sequence stays in the pending plain run; stepping over it whole keeps i
            // on a lead byte.
            i += utf8SequenceLength(text, i);
            continue;
        }
        char buffer[6];
        const std::string_view escape = escapeOf(byte, buffer);
        if (!escape.empty()) {
            // The plain run before the escape goes out first: for a"b, that is a, then the escaped
            // quote, and the next run starts at b.
            text_.append(text.substr(plainStart, i - plainStart));
            text_ += escape;
            plainStart = i + 1;
        }
        ++i;
    }
    text_.append(text.substr(plainStart));
    text_ += '"';
}

void JsonWriter::integer(int64_t value) {
    separate();
    // The longest int64_t text has 20 characters, sign included.
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, written.ptr);
}

void JsonWriter::boolean(bool value) {
    separate();
    text_ += value ? "true" : "false";
}

void JsonWriter::requireFinite(float value, std::string_view key) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("The value of \"" + std::string(key) + "\" is not a finite number");
    }
}

void JsonWriter::number(float value, std::string_view key) {
    requireFinite(value, key);
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
    // Reading the short text back gives the double 95.1 for 95.1f; a plain cast would give
    // 95.09999847 and print those digits.
    double widened = 0;
    std::from_chars(shortest, written.ptr, widened);
    number(widened, key);
}

void JsonWriter::number(double value, std::string_view key) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("The value of \"" + std::string(key) + "\" is not a finite number");
    }
    // The comma comes after the check, so a refused value adds nothing.
    separate();
    // nlohmann's own printer of doubles, which dump() uses: it does not always find the shortest text
    // (6.68e-43 comes out as 6.6800000000000004e-43), and stored JSON has always held what it prints.
    char buffer[64];
    const char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value);
    // The printer adds no terminator, so the length comes from the returned end.
    text_.append(buffer, static_cast<size_t>(end - buffer));
}

void JsonWriter::shortestNumber(float value, std::string_view key) {
    requireFinite(value, key);
    separate();
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
    text_.append(shortest, written.ptr);
}

} // namespace keystrel
