#pragma once

#include <QString>
#include <QThread>
#include <chrono>
#include <memory>

namespace keystrel::testing {

// A small Secret Service ("org.freedesktop.secrets") on a bus of the test's own, enough for libsecret to keep
// and read items in one "login" collection: it counts the Unlock and Prompt calls and answers each unlock
// prompt as the test says, after the wait it says. It runs on a thread of its own, so that a test's blocking
// calls get their answers.
class FakeSecretService {
public:
    explicit FakeSecretService(const QString& busAddress);
    ~FakeSecretService();
    FakeSecretService(const FakeSecretService&) = delete;
    FakeSecretService& operator=(const FakeSecretService&) = delete;

    // Whether it took its name on the bus.
    [[nodiscard]] bool isRunning() const;
    void setLocked(bool locked);
    [[nodiscard]] bool isLocked() const;
    // The prompts from now on complete after `wait`, unlocking the collection, or are dismissed.
    void answerPrompts(std::chrono::milliseconds wait, bool unlocks);
    [[nodiscard]] int unlockCalls() const;
    [[nodiscard]] int promptCalls() const;

    class Object;

private:
    QThread thread_;
    Object* object_ = nullptr;
    bool running_ = false;
};

} // namespace keystrel::testing
