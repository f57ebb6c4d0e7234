/*
 * Parses a keystroke log by matching the exact bytes of its compact JSON form, with fixed keys in
 * a fixed order and no whitespace between tokens. One cursor carries the position through the
 * whole text: the array loop hands it to the object reader, which chains one step per key and
 * value. The first failed step makes the whole result empty, so a partly read list is never
 * returned.
 */
#include "core/WrittenOperations.h"

#include "core/JsonWriter.h"

#include <charconv>
#include <stdexcept>

namespace keystrel {

namespace {

// Reads one written form at a time from the front of the text; every step fails on anything else.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    [[nodiscard]] bool atEnd() const { return at_ == text_.size(); }

    // Moves only on a match, so a caller may try one token and then another, as boolean does. Near
    // the end substr is cut short and compares unequal.
    bool take(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) {
            return false;
        }
        at_ += expected.size();
        return true;
    }

    bool integer(int64_t& value) {
        const size_t start = at_;
        // Steps over a minus sign so that -07 is refused just as 07 is, while a lone 0 passes.
        const size_t digits = start < text_.size() && text_[start] == '-' ? start + 1 : start;
        // JSON has no leading zeros; from_chars would read them.
        if (digits + 1 < text_.size() && text_[digits] == '0' && text_[digits + 1] >= '0' &&
            text_[digits + 1] <= '9') {
            return false;
        }
        const auto read = std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
        // Covers both a missing number and one that does not fit in int64_t.
        if (read.ec != std::errc()) {
            return false;
        }
        at_ = static_cast<size_t>(read.ptr - text_.data());
        // A fraction or an exponent is a number of another form.
        return atEnd() || (text_[at_] != '.' && text_[at_] != 'e' && text_[at_] != 'E');
    }

    bool boolean(bool& value) {
        if (take("true")) {
            value = true;
            return true;
        }
        value = false;
        return take("false");
    }

    // A string with the two-character escapes the writer uses; a \u escape is left to the general reader.
    bool string(std::string& value) {
        if (!take("\"")) {
            return false;
        }
        value.clear();
        while (at_ < text_.size()) {
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return true;
            }
            // JSON does not allow raw control characters inside a string.
            if (byte < 0x20) {
                return false;
            }
            if (byte == '\\') {
                if (at_ + 1 == text_.size()) {
                    return false;
                }
                const char escaped = unescaped(text_[at_ + 1]);
                // Zero can stand for an unknown code because no accepted escape produces it.
                if (escaped == 0) {
                    return false;
                }
                value += escaped;
                at_ += 2;
                continue;
            }
            size_t length = 1;
            if (byte >= 0x80) {
                try {
                    // A sequence is copied whole, so its later bytes are not examined as
                    // characters of their own; the exception becomes an ordinary failure.
                    length = utf8SequenceLength(text_, at_);
                } catch (const std::invalid_argument&) {
                    return false;
                }
            }
            value.append(text_.substr(at_, length));
            at_ += length;
        }
        // The text ended before a closing quote.
        return false;
    }

private:
    static char unescaped(char code) {
        switch (code) {
        case '"':
        case '\\':
        case '/':
            return code;
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
        }
    }

    std::string_view text_;
    size_t at_ = 0;
};

bool readOperation(Cursor& cursor, TypingOperation& operation) {
    int64_t type = 0;
    // The chain stops at the first mismatch and may leave the operation half filled; the caller
    // then discards the whole list.
    if (!(cursor.take("{\"Character\":") && cursor.string(operation.character) &&
          cursor.take(",\"Index\":") && cursor.integer(operation.index) && cursor.take(",\"IsError\":") &&
          cursor.boolean(operation.isError) && cursor.take(",\"TextIndex\":") &&
          cursor.integer(operation.textIndex) && cursor.take(",\"Timestamp\":") &&
          cursor.integer(operation.timestamp) && cursor.take(",\"Type\":") && cursor.integer(type) &&
          cursor.take("}"))) {
        return false;
    }
    // Checked while still an integer, so that only the two known values are cast to the enum.
    if (type != static_cast<int64_t>(TypingOperationType::write) &&
        type != static_cast<int64_t>(TypingOperationType::remove)) {
        return false;
    }
    operation.type = static_cast<TypingOperationType>(type);
    return true;
}

} // namespace

std::optional<std::vector<TypingOperation>> readWrittenOperations(std::string_view text) {
    Cursor cursor(text);
    if (!cursor.take("[")) {
        return std::nullopt;
    }
    std::vector<TypingOperation> operations;
    // The empty array is settled here because the loop requires an object on each pass, which also
    // refuses a comma before the closing bracket.
    if (!cursor.take("]")) {
        do {
            TypingOperation& operation = operations.emplace_back();
            if (!readOperation(cursor, operation)) {
                return std::nullopt;
            }
        } while (cursor.take(","));
        if (!cursor.take("]")) {
            return std::nullopt;
        }
    }
    // Anything after the closing bracket, even a newline, refuses the text.
    if (!cursor.atEnd()) {
        return std::nullopt;
    }
    return operations;
}

} // namespace keystrel
