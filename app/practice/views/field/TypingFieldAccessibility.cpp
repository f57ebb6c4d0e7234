#include "TypingFieldAccessibility.h"

#include "ItemAccessible.h"
#include "TypingInputField.h"

#include <QCoreApplication>

namespace keystrel {

namespace {

QString readNextWordsAction() {
    return QCoreApplication::translate("Practice", "Read the Next Words");
}

// The field as assistive technology sees it: an edit field with a label, a help text and the action that
// reads the next words out. Setting its value does nothing.
class FieldAccessible : public ItemAccessible, public QAccessibleActionInterface {
public:
    explicit FieldAccessible(TypingInputField* field) : ItemAccessible(field) {}

    [[nodiscard]] TypingInputField* field() const { return static_cast<TypingInputField*>(object()); }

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
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = field()->hasActiveFocus();
        state.editable = field()->isFieldEnabled();
        state.disabled = !field()->isFieldEnabled();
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

} // namespace

void installTypingFieldAccessibility() {
    installItemAccessible<TypingInputField, FieldAccessible>();
}

} // namespace keystrel
