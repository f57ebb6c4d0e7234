#pragma once

#include <cstdint>

namespace keystrel {

// A counter that a model raises whenever the results of its earlier background work stop mattering (a new
// run began, a list is reloaded). Work notes the value when it starts and is dropped when it comes back to a
// counter that has moved on. Used on the model's thread only.
class Generation {
public:
    using Value = std::uint64_t;

    [[nodiscard]] Value current() const noexcept { return value_; }
    Value advance() noexcept { return ++value_; }
    [[nodiscard]] bool isCurrent(Value noted) const noexcept { return noted == value_; }

private:
    Value value_ = 0;
};

} // namespace keystrel
