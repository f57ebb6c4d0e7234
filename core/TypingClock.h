#pragma once

#include <cstdint>

namespace keystrel {

// The tick clock every time stamp of a run is read from. Only differences between readings mean anything.
class TypingClock {
public:
    virtual ~TypingClock() = default;
    [[nodiscard]] virtual int64_t now() const = 0;
    [[nodiscard]] int64_t elapsed(int64_t since) const { return now() - since; }
};

// The monotonic clock of the whole application.
class SystemTypingClock final : public TypingClock {
public:
    [[nodiscard]] static SystemTypingClock& shared();
    [[nodiscard]] int64_t now() const override;
};

// A clock set by hand, for tests and replays.
class ManualTypingClock final : public TypingClock {
public:
    explicit ManualTypingClock(int64_t initial = 0) noexcept : now_(initial) {}
    [[nodiscard]] int64_t now() const override { return now_; }
    void setNow(int64_t ticks) noexcept { now_ = ticks; }
    void advance(int64_t ticks) noexcept { now_ += ticks; }

private:
    int64_t now_;
};

} // namespace keystrel
