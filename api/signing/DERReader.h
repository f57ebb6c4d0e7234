#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace keystrel {

// Reads DER elements one after another. Only what unwrapping a private key needs: definite lengths of at
// most four length bytes; a failed read leaves the reader unusable, so callers stop at the first one.
class DERReader {
public:
    explicit DERReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The content of the next element when its tag is `tag` and it lies wholly within the input.
    [[nodiscard]] std::optional<std::span<const uint8_t>> read(uint8_t tag);

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

} // namespace keystrel
