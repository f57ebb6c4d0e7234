#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>
#include <mutex>

namespace keystrel {

// An accessibility interface of a Qt Quick item that stands alone, with no accessible children of its
// own: its parent is the nearest accessible item above it, or its window.
class ItemAccessible : public QAccessibleObject {
public:
    explicit ItemAccessible(QQuickItem* item) : QAccessibleObject(item) {}

    [[nodiscard]] QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override { return screenRect(item()->boundingRect()); }

    // A rectangle of the item on screen; empty while it has no window.
    [[nodiscard]] QRect screenRect(const QRectF& local) const;
};

// Makes assistive technology see items of the type through `Accessible`. The factory installed last is
// asked first, so it comes before Qt Quick's own; it is installed once.
template <typename Item, typename Accessible> void installItemAccessible() {
    static std::once_flag once;
    std::call_once(once, [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* item = qobject_cast<Item*>(object)) {
                return new Accessible(item);
            }
            return nullptr;
        });
    });
}

} // namespace keystrel
