/*
 * Finds an item's window, its accessible parent and its place on screen, each read afresh from the
 * item tree.
 */
#include "ItemAccessible.h"

#include <QQuickWindow>

namespace keystrel {

QWindow* ItemAccessible::window() const {
    return item()->window();
}

QAccessibleInterface* ItemAccessible::parent() const {
    for (auto* above = item()->parentItem(); above; above = above->parentItem()) {
        if (auto* accessible = QAccessible::queryAccessibleInterface(above)) {
            return accessible;
        }
    }
    return item()->window() ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
}

QRect ItemAccessible::screenRect(const QRectF& local) const {
    auto* window = item()->window();
    if (!window || local.isNull()) {
        return {};
    }
    // Scene coordinates are relative to the window, so mapToGlobal finishes the way to the screen;
    // corner and size are rounded separately.
    auto scene = item()->mapRectToScene(local);
    return {window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

} // namespace keystrel
