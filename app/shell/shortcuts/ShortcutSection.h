#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One line of the keyboard-shortcuts window.
class ShortcutRow {
    Q_GADGET
    QML_VALUE_TYPE(shortcutRow)
    QML_UNCREATABLE("made by the shortcut catalogue")

    // The case name ("newText").
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The keys as shown ("Ctrl+N", with the keys named in the interface language).
    Q_PROPERTY(QString keys MEMBER keys CONSTANT)

public:
    QString name;
    QString title;
    QString keys;
};

// One group of the keyboard-shortcuts window, its rows in catalogue order.
class ShortcutSection {
    Q_GADGET
    QML_VALUE_TYPE(shortcutSection)
    QML_UNCREATABLE("made by the shortcut catalogue")

    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // Each a shortcutRow.
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)

public:
    QString title;
    QVariantList rows;
};

} // namespace keystrel
