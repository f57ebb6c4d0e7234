#pragma once

#include <stdexcept>
#include <string>

namespace keystrel {

// The one failure of reading a stored or received JSON document: every reader of a record throws it, so
// callers can tell a corrupted document apart from a database or network failure.
class DecodingError : public std::runtime_error {
public:
    enum class Kind { keyNotFound, typeMismatch, dataCorrupted };

    DecodingError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

} // namespace keystrel
