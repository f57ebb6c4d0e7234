#include "TypingFieldAccessibility.h"

#include "TypingInputField.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QQuickWindow>
#include <mutex>

namespace keystrel {

namespace {

QString readNextWordsAction() {
    return QCoreApplication::translate("Practice", "Read the Next Words");
}

// The field as assistive technology sees it: an edit field with a label, a help text and the action that
// reads the next words out. Setting its value does nothing.
class FieldAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit FieldAccessible(TypingInputField* field) : QAccessibleObject(field) {}

    [[nodiscard]] TypingInputField* field() const { return static_cast<TypingInputField*>(object()); }

    QWindow* window() const override { return field()->window(); }
    QAccessibleInterface* parent() const override {
        for (auto* item = field()->parentItem(); item; item = item->parentItem()) {
            if (auto* accessible = QAccessible::queryAccessibleInterface(item)) {
                return accessible;
            }
        }
        return field()->window() ? QAccessible::queryAccessibleInterface(field()->window()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return QCoreApplication::translate("Practice", "Type here");
        case QAccessible::Help:
            return QCoreApplication::translate(
                "Practice", "Type the practice text. The Read the Next Words action says what comes next.");
        case QAccessible::Description:
            return announcement_;
        case QAccessible::Value:
            return field()->text();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        auto* item = field();
        if (!item->window()) {
            return {};
        }
        auto scene = item->mapRectToScene(item->boundingRect());
        return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = field()->hasActiveFocus();
        state.editable = field()->isEnabled();
        state.disabled = !field()->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {readNextWordsAction()}; }
    QString localizedActionDescription(const QString& name) const override { return name; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Qt 6.4 has no announcements: the words become the field's description, which screen readers speak
    // when it changes on the focused field.
    void doAction(const QString& name) override {
        if (name != readNextWordsAction()) {
            return;
        }
        announcement_ = field()->nextWordsText();
        QAccessibleEvent event(field(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    QString announcement_;
};

QAccessibleInterface* fieldAccessibleFactory(const QString&, QObject* object) {
    if (auto* field = qobject_cast<TypingInputField*>(object)) {
        return new FieldAccessible(field);
    }
    return nullptr;
}

} // namespace

void installTypingFieldAccessibility() {
    // The factory installed last is asked first, so it comes before Qt Quick's own.
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(fieldAccessibleFactory); });
}

} // namespace keystrel
