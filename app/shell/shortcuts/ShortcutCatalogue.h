#pragma once

#include "app/shell/shortcuts/ShortcutSection.h"
#include "app/support/AppShortcut.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The keyboard shortcuts for the views: the key sequence each menu item binds and the sections of the
// keyboard-shortcuts window.
class ShortcutCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // One shortcutSection per group, in catalogue order.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)

public:
    static ShortcutCatalogue* create(QQmlEngine* engine, QJSEngine* script);

    // The key sequence of a shortcut by its case name ("newText" gives "Ctrl+N"); empty for an unknown one.
    Q_INVOKABLE [[nodiscard]] static QString sequence(const QString& name);

    // The key sequence as the interface language names its keys ("Strg+N" in German): what the views show,
    // while `sequence` is what they bind.
    Q_INVOKABLE [[nodiscard]] static QString displayText(const QString& name);

    // The translated title of a shortcut by its case name; empty for an unknown one.
    Q_INVOKABLE [[nodiscard]] static QString titleOf(const QString& name);

    [[nodiscard]] static QVariantList sections();
    [[nodiscard]] static QString title(AppShortcut shortcut);
    [[nodiscard]] static QString groupTitle(AppShortcutGroup group);

private:
    explicit ShortcutCatalogue(QObject* parent = nullptr) : QObject(parent) {}
};

} // namespace keystrel
