#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace keystrel {

using PreferenceValue = std::variant<bool, std::int64_t, double, std::string>;

// The user's preferences under dotted keys ("settings.shareUsageData"). The app backs this with its settings
// store; layers below it only see this interface. Implementations must be safe to call from any thread,
// because background work (the telemetry flush) reads preferences at every use.
class Preferences {
public:
    virtual ~Preferences() = default;

    [[nodiscard]] virtual std::optional<PreferenceValue> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, PreferenceValue value) = 0;
    virtual void removeValue(std::string_view key) = 0;

    // A value stored with another type counts as absent.
    [[nodiscard]] std::optional<bool> boolValue(std::string_view key) const { return typed<bool>(key); }
    [[nodiscard]] std::optional<std::string> stringValue(std::string_view key) const {
        return typed<std::string>(key);
    }

private:
    template <typename T> [[nodiscard]] std::optional<T> typed(std::string_view key) const {
        auto stored = value(key);
        if (!stored || !std::holds_alternative<T>(*stored)) {
            return std::nullopt;
        }
        return std::get<T>(*stored);
    }
};

// Keeps preferences for the life of the object only; tests and tools use it.
class InMemoryPreferences final : public Preferences {
public:
    [[nodiscard]] std::optional<PreferenceValue> value(std::string_view key) const override {
        std::scoped_lock guard(mutex_);
        auto found = values_.find(key);
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void setValue(std::string_view key, PreferenceValue value) override {
        std::scoped_lock guard(mutex_);
        values_.insert_or_assign(std::string(key), std::move(value));
    }

    void removeValue(std::string_view key) override {
        std::scoped_lock guard(mutex_);
        if (auto found = values_.find(key); found != values_.end()) {
            values_.erase(found);
        }
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

} // namespace keystrel
