#pragma once

#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace keystrel {

// What a background call gave: its value, or the exception it threw. Handed back to the model's thread,
// where the model decides what each kind of failure means.
template <class T> class WorkResult {
public:
    // Runs the call and keeps whatever it gives or throws.
    template <class Call> [[nodiscard]] static WorkResult of(Call& call) {
        try {
            return WorkResult(std::optional<T>(call()), nullptr);
        } catch (...) {
            return WorkResult(std::nullopt, std::current_exception());
        }
    }

    [[nodiscard]] bool succeeded() const noexcept { return error_ == nullptr; }
    [[nodiscard]] const std::exception_ptr& error() const noexcept { return error_; }
    // The value; rethrows the call's exception when it failed.
    [[nodiscard]] T& value() {
        if (error_) {
            std::rethrow_exception(error_);
        }
        return *value_;
    }

private:
    WorkResult(std::optional<T> value, std::exception_ptr error)
        : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::exception_ptr error_;
};

template <> class WorkResult<void> {
public:
    template <class Call> [[nodiscard]] static WorkResult of(Call& call) {
        try {
            call();
            return WorkResult(nullptr);
        } catch (...) {
            return WorkResult(std::current_exception());
        }
    }

    [[nodiscard]] bool succeeded() const noexcept { return error_ == nullptr; }
    [[nodiscard]] const std::exception_ptr& error() const noexcept { return error_; }
    void value() const {
        if (error_) {
            std::rethrow_exception(error_);
        }
    }

private:
    explicit WorkResult(std::exception_ptr error) : error_(std::move(error)) {}

    std::exception_ptr error_;
};

// The description of a caught failure for a log sentence: what() of a std::exception, else a fixed text.
[[nodiscard]] std::string describeFailure(const std::exception_ptr& error);

} // namespace keystrel
