/*
 * Shows one keyring prompt over D-Bus and turns its several possible endings into a single
 * Outcome. The caller blocks on a future in `show` while the prompt object lives on a separate
 * thread, where signals, replies and timers arrive. The completion signal, a failed call, the
 * service leaving the bus, a failed look and the time limit each lead to `finish`, and the first
 * to get there fulfils the promise. Objects waiting for an answer are children of the thread's
 * context object, which is how `dismissAll` finds them.
 */
#include "KeyringPrompt.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QThread>
#include <QTimer>

namespace keystrel {

namespace {

const QString secretService = QStringLiteral("org.freedesktop.secrets");
const QString promptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");
constexpr std::chrono::seconds lookInterval{1};

// Started once and kept to the end of the process; it only ever waits for prompts.
QObject& promptThread() {
    // The context object lives in the new thread, so calls queued to it run in that thread's event
    // loop.
    static QObject* const context = [] {
        auto* thread = new QThread;
        thread->setObjectName("KeyringPrompt");
        auto* object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return *context;
}

QDBusMessage promptCall(const QString& path, const QString& interface, const QString& method) {
    return QDBusMessage::createMethodCall(secretService, path, interface, method);
}

} // namespace

KeyringPrompt::KeyringPrompt(QDBusObjectPath prompt, std::shared_ptr<std::promise<Outcome>> outcome)
    : QObject(&promptThread()), prompt_(std::move(prompt)), outcome_(std::move(outcome)) {}

// Blocks until `finish` runs on the prompt thread, so calling it from that thread would deadlock.
KeyringPrompt::Outcome KeyringPrompt::show(const QDBusObjectPath& prompt) {
    auto outcome = std::make_shared<std::promise<Outcome>>();
    auto answer = outcome->get_future();
    // The object is created inside the queued call because a QObject must live in the same thread
    // as its parent.
    QMetaObject::invokeMethod(
        &promptThread(), [prompt, outcome] { (new KeyringPrompt(prompt, outcome))->start(); },
        Qt::QueuedConnection);
    return answer.get();
}

void KeyringPrompt::dismissAll() {
    QMetaObject::invokeMethod(&promptThread(), [] {
        // `findChildren` returns a separate list, so `finish` can unparent each prompt during the
        // loop.
        for (auto* prompt : promptThread().findChildren<KeyringPrompt*>(Qt::FindDirectChildrenOnly)) {
            prompt->dismiss();
        }
    });
}

void KeyringPrompt::start() {
    auto bus = QDBusConnection::sessionBus();
    // Heard before the prompt is shown, so that an answer at once is not missed.
    if (!bus.connect(secretService, prompt_.path(), promptInterface, QStringLiteral("Completed"), this,
                     SLOT(completed(bool, QDBusVariant)))) {
        finish(Outcome::failed);
        return;
    }
    auto* gone =
        new QDBusServiceWatcher(secretService, bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(gone, &QDBusServiceWatcher::serviceUnregistered, this, [this] { finish(Outcome::failed); });
    auto call = promptCall(prompt_.path(), promptInterface, QStringLiteral("Prompt"));
    // No window of ours to stand over: the desktop places the prompt.
    call << QString();
    auto* shown = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // A successful reply does not end the wait: the user's answer comes only with `Completed`.
    connect(shown, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        if (watcher->isError()) {
            finish(Outcome::failed);
        }
    });
    auto* look = new QTimer(this);
    look->setInterval(lookInterval);
    connect(look, &QTimer::timeout, this, &KeyringPrompt::lookForThePrompt);
    look->start();
    QTimer::singleShot(longestWait, this, &KeyringPrompt::dismiss);
}

// A keyring may drop a prompt that it could not show without an answer: one that is gone ends the wait.
void KeyringPrompt::lookForThePrompt() {
    const auto introspect = promptCall(prompt_.path(), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect"));
    auto* found = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(introspect), this);
    connect(found, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        // A new watcher is made each second, up to about 300 in five minutes, so each is freed
        // once answered.
        watcher->deleteLater();
        if (watcher->isError()) {
            finish(Outcome::failed);
        }
    });
}

void KeyringPrompt::dismiss() {
    QDBusConnection::sessionBus().asyncCall(
        promptCall(prompt_.path(), promptInterface, QStringLiteral("Dismiss")));
    // Ends the wait without the keyring's reply, so a silent service cannot delay it.
    finish(Outcome::dismissed);
}

void KeyringPrompt::completed(bool dismissed, const QDBusVariant&) {
    finish(dismissed ? Outcome::dismissed : Outcome::completed);
}

void KeyringPrompt::finish(Outcome outcome) {
    // Several endings can arrive for one prompt, and setting a promise twice throws.
    if (finished_) {
        return;
    }
    finished_ = true;
    QDBusConnection::sessionBus().disconnect(secretService, prompt_.path(), promptInterface,
                                             QStringLiteral("Completed"), this,
                                             SLOT(completed(bool, QDBusVariant)));
    outcome_->set_value(outcome);
    // Out of the prompts waited for at once: `dismissAll` no longer finds it.
    setParent(nullptr);
    // Deferred, since `finish` may be running inside a signal of a child that deletion would
    // destroy.
    deleteLater();
}

} // namespace keystrel
