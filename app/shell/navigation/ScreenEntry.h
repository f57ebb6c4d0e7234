#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One screen as the sidebar and the menus show it; empty for an unknown screen.
class ScreenEntry {
    Q_GADGET
    QML_VALUE_TYPE(screenEntry)
    QML_UNCREATABLE("made by the navigation")

    // The case name ("home", "customTexts" …).
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    // The text of the shortcut that shows it ("Ctrl+3").
    Q_PROPERTY(QString shortcut MEMBER shortcut CONSTANT)
    // The page name telemetry records for it.
    Q_PROPERTY(QString pageName MEMBER pageName CONSTANT)

public:
    QString name;
    QString title;
    QString symbol;
    QString shortcut;
    QString pageName;

    friend bool operator==(const ScreenEntry&, const ScreenEntry&) = default;
};

} // namespace keystrel
