#pragma once

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <chrono>
#include <future>
#include <memory>

namespace keystrel {

// One prompt of the Secret Service (an unlock), shown and waited for until it completes, is dismissed or
// goes away, however long the user takes, up to `longestWait`, after which it is dismissed: a prompt that
// this desktop cannot show at all would otherwise hold every call that waits for it. Its signals are heard on
// a thread of its own with an event loop, so that the caller may be any thread.
class KeyringPrompt : public QObject {
    Q_OBJECT

public:
    enum class Outcome { completed, dismissed, failed };

    static constexpr std::chrono::minutes longestWait{5};

    [[nodiscard]] static Outcome show(const QDBusObjectPath& prompt);
    // Ends every prompt that is waited for as dismissed, and dismisses it at the keyring, as when the
    // application quits.
    static void dismissAll();

private slots:
    void completed(bool dismissed, const QDBusVariant& result);

private:
    KeyringPrompt(QDBusObjectPath prompt, std::shared_ptr<std::promise<Outcome>> outcome);

    void start();
    void lookForThePrompt();
    void dismiss();
    void finish(Outcome outcome);

    QDBusObjectPath prompt_;
    std::shared_ptr<std::promise<Outcome>> outcome_;
    bool finished_ = false;
};

} // namespace keystrel
