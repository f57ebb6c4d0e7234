#pragma once

#include "app/shell/navigation/ScreenEntry.h"
#include "app/support/Screen.h"
#include "core/Preferences.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Which screen the main window shows, and whether the settings sheet or the welcome tour is presented. A
// property notifies only when its value changes.
class AppNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made at start-up")

    // The case name of the screen ("home", "customTexts" …).
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool showsSettings READ showsSettings WRITE setShowsSettings NOTIFY showsSettingsChanged)
    Q_PROPERTY(
        bool showsWelcomeTour READ showsWelcomeTour WRITE setShowsWelcomeTour NOTIFY showsWelcomeTourChanged)
    Q_PROPERTY(bool opensTourAfterSettings READ opensTourAfterSettings WRITE setOpensTourAfterSettings NOTIFY
                   opensTourAfterSettingsChanged)
    // The screens in sidebar order, each a screenEntry.
    Q_PROPERTY(QVariantList screens READ screenItems CONSTANT)

public:
    static constexpr std::string_view tourSeenKey = "welcome.tourSeen";

    // The tour is presented until it has been dismissed once, and never under the test harness.
    AppNavigation(Preferences& preferences, bool underTest, QObject* parent = nullptr);

    [[nodiscard]] QString screen() const;
    [[nodiscard]] Screen currentScreen() const noexcept { return screen_; }
    void setScreen(Screen screen);
    // An unknown name changes nothing.
    Q_INVOKABLE void setScreen(const QString& name);

    [[nodiscard]] bool showsSettings() const noexcept { return showsSettings_; }
    void setShowsSettings(bool shows);
    [[nodiscard]] bool showsWelcomeTour() const noexcept { return showsWelcomeTour_; }
    void setShowsWelcomeTour(bool shows);
    [[nodiscard]] bool opensTourAfterSettings() const noexcept { return opensTourAfterSettings_; }
    void setOpensTourAfterSettings(bool opens);

    // The tour sheet was dismissed: later launches start without it.
    Q_INVOKABLE void rememberTourSeen();

    [[nodiscard]] static QList<ScreenEntry> screens();
    [[nodiscard]] static QVariantList screenItems();
    // The screen of a case name; empty for an unknown one.
    Q_INVOKABLE [[nodiscard]] static keystrel::ScreenEntry entry(const QString& name);
    // The translated title of a screen.
    [[nodiscard]] static QString title(Screen screen);

signals:
    void screenChanged();
    void showsSettingsChanged();
    void showsWelcomeTourChanged();
    void opensTourAfterSettingsChanged();

private:
    Preferences& preferences_;
    Screen screen_ = Screen::home;
    bool showsSettings_ = false;
    bool showsWelcomeTour_ = false;
    bool opensTourAfterSettings_ = false;
};

} // namespace keystrel
