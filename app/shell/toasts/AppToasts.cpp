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
    void start(std::uint64_t countdown, std::chrono::nanoseconds span, std::function<void()> ended) override {
        auto timer = std::make_unique<BootClockTimer>();
        QObject::connect(timer.get(), &BootClockTimer::timeout, timer.get(), [this, countdown, ended] {
            // The timer goes first: `ended` may start or cancel other countdowns.
            auto finished = timers_.extract(countdown);
            ended();
            if (finished) {
                finished.mapped().release()->deleteLater();
            }
        });
        // A countdown ends no earlier than its span; a timer the kernel refuses ends it at once.
        try {
            timer->start(std::chrono::ceil<std::chrono::milliseconds>(span));
        } catch (const std::system_error&) {
            QMetaObject::invokeMethod(timer.get(), &BootClockTimer::timeout, Qt::QueuedConnection);
        }
        timers_.insert_or_assign(countdown, std::move(timer));
    }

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

std::optional<Uuid> toastID(const QString& text) {
    return Uuid::parse(text.toStdString());
}

} // namespace

AppToasts::AppToasts(QObject* parent)
    : AppToasts(bootClockNow, std::make_unique<BootClockCountdowns>(), parent) {}

AppToasts::AppToasts(std::function<std::chrono::nanoseconds()> clock,
                     std::unique_ptr<ToastCountdowns> countdowns, QObject* parent)
    : QObject(parent), m_countdowns(std::move(countdowns)), m_cards(new ToastRows(this)),
      m_queue(std::make_unique<ToastQueue>(std::move(clock), *m_countdowns,
                                           [this] { m_cards->update(m_queue->visible()); })) {}

AppToasts::~AppToasts() = default;

Uuid AppToasts::show(Toast toast) {
    return m_queue->show(std::move(toast));
}

std::optional<Toast> AppToasts::findToast(const std::string& key) const {
    return m_queue->findToast(key);
}

void AppToasts::dismiss(const QString& id) {
    if (auto parsed = toastID(id)) {
        m_queue->dismiss(*parsed);
    }
}

void AppToasts::performAction(const QString& id) {
    if (auto parsed = toastID(id)) {
        m_queue->performAction(*parsed);
    }
}

void AppToasts::hold(const QString& id) {
    if (auto parsed = toastID(id)) {
        m_queue->hold(*parsed);
    }
}

void AppToasts::release(const QString& id) {
    if (auto parsed = toastID(id)) {
        m_queue->release(*parsed);
    }
}

int ToastRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ToastRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& shown = m_rows[static_cast<std::size_t>(index.row())];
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

void ToastRows::update(const std::vector<Toast>& visible) {
    std::vector<Row> next;
    for (const Toast& toast : visible) {
        next.push_back(row(toast));
    }
    for (int at = rowCount() - 1; at >= 0; --at) {
        const QString& id = m_rows[static_cast<std::size_t>(at)].toastID;
        if (std::ranges::none_of(next, [&](const Row& candidate) { return candidate.toastID == id; })) {
            beginRemoveRows({}, at, at);
            m_rows.erase(m_rows.begin() + at);
            endRemoveRows();
        }
    }
    // What is left keeps its order, so each new row can be inserted where it stands.
    for (std::size_t at = 0; at < next.size(); ++at) {
        const int position = static_cast<int>(at);
        if (at < m_rows.size() && m_rows[at].toastID == next[at].toastID) {
            if (!(m_rows[at] == next[at])) {
                m_rows[at] = next[at];
                emit dataChanged(index(position), index(position));
            }
            continue;
        }
        beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, next[at]);
        endInsertRows();
    }
}

} // namespace keystrel
