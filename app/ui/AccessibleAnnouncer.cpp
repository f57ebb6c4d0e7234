/*
 * Lets a plain QObject without a visual item speak through Qt's accessibility layer. The first
 * announcer installs a factory; when an event names an announcer, Qt asks the factory for an
 * interface, which reads the text back from the announcer as its name.
 */
#include "AccessibleAnnouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

namespace keystrel {

namespace {

class AnnouncementInterface final : public QAccessibleObject {
public:
    explicit AnnouncementInterface(AccessibleAnnouncer* announcer) : QAccessibleObject(announcer) {}

    // The announcer has no place in a window, so it hangs directly under the application in the
    // accessible tree.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<AccessibleAnnouncer*>(object())->text() : QString();
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    [[nodiscard]] QAccessible::State state() const override { return {}; }
};

// Null for other classes lets Qt go on to its other factories.
QAccessibleInterface* announcementFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AccessibleAnnouncer::staticMetaObject.className())) {
        return new AnnouncementInterface(static_cast<AccessibleAnnouncer*>(object));
    }
    return nullptr;
}

} // namespace

AccessibleAnnouncer::AccessibleAnnouncer(QObject* parent) : QObject(parent) {
    // Factories are process-wide, so the static initialiser installs this one once, however many
    // announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(announcementFactory);
        return true;
    }();
    (void)installed;
}

void AccessibleAnnouncer::announce(const QString& text) {
    // Stored before the event goes out, because whoever handles the event asks for the name, which
    // is this text. It is kept even while accessibility is inactive.
    text_ = text;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace keystrel
