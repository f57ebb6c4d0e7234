#pragma once

#include "app/settings/model/InterfaceLanguage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QCoreApplication;

namespace keystrel {

// A language the menu offers: its code ("" for the system's) and title.
class InterfaceLanguageChoice {
    Q_GADGET
    QML_VALUE_TYPE(interfaceLanguageChoice)
    QML_UNCREATABLE("made by InterfaceLanguageSetting")
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)

public:
    friend bool operator==(const InterfaceLanguageChoice&, const InterfaceLanguageChoice&) = default;

    QString code;
    QString title;
};

// The interface language the user chose, as the settings page offers it. A choice is stored at once and
// takes effect at the next launch; `needsRestart` tells whether the stored choice differs from the one
// this launch runs with, and `relaunch` starts Keystrel again.
class InterfaceLanguageSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    Q_PROPERTY(QList<keystrel::InterfaceLanguageChoice> choices READ choices CONSTANT)
    Q_PROPERTY(QString stored READ stored NOTIFY storedChanged)
    Q_PROPERTY(QString launchValue READ launchValue CONSTANT)
    Q_PROPERTY(bool needsRestart READ needsRestart NOTIFY storedChanged)

public:
    // `launchValue` is the choice read when the process started.
    InterfaceLanguageSetting(Preferences& preferences, InterfaceLanguage launchValue,
                             std::function<void()> relaunch, QObject* parent = nullptr);

    [[nodiscard]] static QList<InterfaceLanguageChoice> choices();
    [[nodiscard]] QString stored() const;
    [[nodiscard]] QString launchValue() const;
    [[nodiscard]] bool needsRestart() const;

    // An unknown code changes nothing.
    Q_INVOKABLE void choose(const QString& code);
    Q_INVOKABLE void relaunch() const;

    [[nodiscard]] static QString title(InterfaceLanguage language);
    // Whether the language of that code is written right to left.
    [[nodiscard]] static bool isRightToLeft(const QString& code);
    // Installs Keystrel's and Qt's own translations for the language of that code, makes it the default
    // locale (the desktop's own when it speaks that language) and sets the writing direction of an
    // application with windows.
    static void install(QCoreApplication& application, const QString& code);

signals:
    void storedChanged();

private:
    Preferences& preferences_;
    InterfaceLanguage launchValue_;
    std::function<void()> relaunch_;
};

} // namespace keystrel
