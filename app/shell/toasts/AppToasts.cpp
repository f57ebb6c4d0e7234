/*
 * Connects the toast queue to the QML toast stack. Calls from producers and from the stack go to
 * the queue, which reports changes through a callback; that callback has the row model compare its
 * rows with the visible toasts and signal just the differences. The queue's countdowns run on boot
 * clock timers held in a map by countdown number. Toast ids cross into QML as text and are parsed
 * again on the way back.
 */
#include "AppToasts.h"

#include "app/shell/time/BootClock.h"
#include "app/support/BootClockTimer.h"
#include "app/support/ToastQueue.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace keystrel {

namespace {

// One boot clock timer per running countdown; at most three toasts count down at a time.
class BootClockCountdowns final : public ToastCountdowns {
public:
    // Starting a number that is already running replaces its timer, and destroying the old one
    // drops its connection, so the old callback no longer comes.
    void start(std::uint64_t countdown, std::chrono::nanoseconds span, std::function<void()> ended) override {
        auto timer = std::make_unique<BootClockTimer>();
        QObject::connect(timer.get(), &BootClockTimer::timeout, timer.get(), [this, countdown, ended] {
            // The timer goes first: `ended` may start or cancel other countdowns.
            auto finished = timers_.extract(countdown);
            // The extracted node keeps the timer, and with it this lambda, alive during the call,
            // even if the callback cancels or restarts the same number.
            ended();
            if (finished) {
                // This runs inside the timer's own signal, so deleting it must wait for the event
                // loop.
                finished.mapped().release()->deleteLater();
            }
        });
        // A countdown ends no earlier than its span; a timer the kernel refuses ends it at once.
        try {
            // Rounded up, so that 1.2 ms becomes 2 ms and not 1 ms.
            timer->start(std::chrono::ceil<std::chrono::milliseconds>(span));
        } catch (const std::system_error&) {
            // Queued because the timer enters the map only below: emitted right here, the handler
            // would find nothing to extract. A cancel before delivery destroys the timer and the
            // queued call with it.
            QMetaObject::invokeMethod(timer.get(), &BootClockTimer::timeout, Qt::QueuedConnection);
        }
        timers_.insert_or_assign(countdown, std::move(timer));
    }

    // A countdown that has already ended is no longer in the map, and cancelling it does nothing.
    void cancel(std::uint64_t countdown) override { timers_.erase(countdown); }

private:
    std::map<std::uint64_t, std::unique_ptr<BootClockTimer>> timers_;
};

QString kindName(ToastKind kind) {
    switch (kind) {
    case ToastKind::success:
        return QStringLiteral("success");
    case ToastKind::warning:
        return QStringLiteral("warning");
    case ToastKind::error:
        return QStringLiteral("error");
    case ToastKind::info:
        break;
    }
    return QStringLiteral("info");
}

// Reads back the text that the toastID role gave out. Text that does not parse gives no id, and
// the calls from QML then do nothing.
std::optional<Uuid> toastID(const QString& text) {
    return Uuid::parse(text.toStdString());
}

} // namespace

AppToasts::AppToasts(QObject* parent)
    : AppToasts(bootClockNow, std::make_unique<BootClockCountdowns>(), parent) {}

// The members are initialised in their declared order: the queue takes a reference to the
// countdowns and its callback uses the rows, so both must exist before it.
AppToasts::AppToasts(std::function<std::chrono::nanoseconds()> clock,
                     std::unique_ptr<ToastCountdowns> countdowns, QObject* parent)
    : QObject(parent), countdowns_(std::move(countdowns)), cards_(new ToastRows(this)),
      queue_(std::make_unique<ToastQueue>(std::move(clock), *countdowns_,
                                          [this] { cards_->update(queue_->visible()); })) {}

// Defined here, where the queue and the countdowns are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
AppToasts::~AppToasts() = default;

Uuid AppToasts::show(Toast toast) {
    return queue_->show(std::move(toast));
}

std::optional<Toast> AppToasts::findToast(const std::string& key) const {
    return queue_->findToast(key);
}

void AppToasts::dismiss(const QString& id) {
    if (auto parsed = toastID(id)) {
        queue_->dismiss(*parsed);
    }
}

void AppToasts::performAction(const QString& id) {
    if (auto parsed = toastID(id)) {
        queue_->performAction(*parsed);
    }
}

void AppToasts::hold(const QString& id) {
    if (auto parsed = toastID(id)) {
        queue_->hold(*parsed);
    }
}

void AppToasts::release(const QString& id) {
    if (auto parsed = toastID(id)) {
        queue_->release(*parsed);
    }
}

int ToastRows::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ToastRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& shown = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case toastIDRole:
        return shown.toastID;
    case kindRole:
        return shown.kind;
    case titleRole:
        return shown.title;
    case messageRole:
        return shown.message;
    case actionTitleRole:
        return shown.actionTitle;
    case avatarsRole:
        return shown.avatars;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastRows::roleNames() const {
    return {{toastIDRole, "toastID"},
            {kindRole, "kind"},
            {titleRole, "title"},
            {messageRole, "message"},
            {actionTitleRole, "actionTitle"},
            {avatarsRole, "avatars"}};
}

ToastRows::Row ToastRows::row(const Toast& toast) {
    QStringList avatars;
    if (toast.content) {
        for (const auto& avatar : toast.content->avatars) {
            avatars.append(QString::fromStdString(avatar));
        }
    }
    return {QString::fromStdString(toast.id.text()),
            kindName(toast.kind),
            QString::fromStdString(toast.title),
            QString::fromStdString(toast.message),
            toast.action ? QString::fromStdString(toast.action->title) : QString(),
            avatars};
}

// Removes the rows that are gone, then walks the new list to change or insert. With rows A, B, C
// and visible B, C, D, A is removed, B and C stay, and D is inserted at 2.
void ToastRows::update(const std::vector<Toast>& visible) {
    std::vector<Row> next;
    for (const Toast& toast : visible) {
        next.push_back(row(toast));
    }
    // From the end, so that removing a row does not shift those still to be checked.
    for (int at = rowCount() - 1; at >= 0; --at) {
        const QString& id = rows_[static_cast<std::size_t>(at)].toastID;
        if (std::ranges::none_of(next, [&](const Row& candidate) { return candidate.toastID == id; })) {
            beginRemoveRows({}, at, at);
            rows_.erase(rows_.begin() + at);
            endRemoveRows();
        }
    }
    // What is left keeps its order, so each new row can be inserted where it stands.
    for (std::size_t at = 0; at < next.size(); ++at) {
        // Rows before this position already match the new list. As the survivors keep their order,
        // a different id here means that the toast is new.
        const int position = static_cast<int>(at);
        if (at < rows_.size() && rows_[at].toastID == next[at].toastID) {
            // An unchanged row sends no signal; a changed one names no roles, which tells views
            // that any of them may differ.
            if (!(rows_[at] == next[at])) {
                rows_[at] = next[at];
                emit dataChanged(index(position), index(position));
            }
            continue;
        }
        beginInsertRows({}, position, position);
        rows_.insert(rows_.begin() + position, next[at]);
        endInsertRows();
    }
}

} // namespace keystrel
