#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// Declared only: moc cannot read <compare>, which the queue's header brings in.
struct Toast;
struct Uuid;
class ToastCountdowns;
class ToastQueue;

// The visible toasts as rows that keep their place while their toast stays visible: a keyed replacement
// changes a row's data in place, so its card is neither removed nor announced again.
class ToastRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the toast queue")

public:
    enum Role {
        toastIDRole = Qt::UserRole + 1,
        kindRole,
        titleRole,
        messageRole,
        actionTitleRole,
        avatarsRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Brings the rows to the queue's visible toasts, which only ever keep their order.
    void update(const std::vector<Toast>& visible);

private:
    struct Row {
        QString toastID;
        QString kind;
        QString title;
        QString message;
        QString actionTitle;
        QStringList avatars;
        bool operator==(const Row&) const = default;
    };
    [[nodiscard]] static Row row(const Toast& toast);

    std::vector<Row> rows_;
};

// The application-wide toast queue as the toast stack sees it. Producers hand `show` a toast whose texts
// they translated; the stack reads `visible` and reports the pointer and the buttons back.
class AppToasts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // One row per visible toast, oldest first, with the roles toastID, kind ("success", "info", "warning",
    // "error"), title, message, actionTitle (empty without an action) and avatars (the achievement ids of
    // its content).
    // Named in full: the QML type registrar finds the type only by its qualified name.
    Q_PROPERTY(keystrel::ToastRows* cards READ cards CONSTANT)

public:
    // Counts on the boot clock, which keeps counting while the computer sleeps.
    explicit AppToasts(QObject* parent = nullptr);
    // Tests count on a clock and countdowns of their own.
    AppToasts(std::function<std::chrono::nanoseconds()> clock, std::unique_ptr<ToastCountdowns> countdowns,
              QObject* parent = nullptr);
    ~AppToasts() override;

    Uuid show(Toast toast);
    [[nodiscard]] std::optional<Toast> findToast(const std::string& key) const;
    [[nodiscard]] const ToastQueue& queue() const noexcept { return *queue_; }

    [[nodiscard]] ToastRows* cards() const { return cards_; }

    Q_INVOKABLE void dismiss(const QString& id);
    Q_INVOKABLE void performAction(const QString& id);
    Q_INVOKABLE void hold(const QString& id);
    Q_INVOKABLE void release(const QString& id);

private:
    // Declared before the queue, which cancels its countdowns when it goes.
    std::unique_ptr<ToastCountdowns> countdowns_;
    ToastRows* cards_;
    std::unique_ptr<ToastQueue> queue_;
};

} // namespace keystrel
