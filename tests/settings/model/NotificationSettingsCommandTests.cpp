#include "app/settings/model/NotificationSettingsCommand.h"

#include <gtest/gtest.h>
#include <set>

namespace keystrel {
namespace {

TEST(NotificationSettingsCommand, OffersOnlyTheRunningDesktopsOwnProgram) {
    struct Case {
        const char* desktop;
        std::set<std::string> installed;
        std::optional<ProgramCommand> expected;
    };
    const Case cases[] = {
        {"GNOME",
         {"gnome-control-center", "systemsettings"},
         ProgramCommand{"/usr/bin/gnome-control-center", {"notifications"}}},
        {"ubuntu:GNOME",
         {"gnome-control-center"},
         ProgramCommand{"/usr/bin/gnome-control-center", {"notifications"}}},
        {"KDE",
         {"gnome-control-center", "systemsettings"},
         ProgramCommand{"/usr/bin/systemsettings", {"kcm_notifications"}}},
        {"kde", {"systemsettings5"}, ProgramCommand{"/usr/bin/systemsettings5", {"kcm_notifications"}}},
        {"XFCE", {"xfce4-notifyd-config"}, ProgramCommand{"/usr/bin/xfce4-notifyd-config", {}}},
        // Another desktop's program shows an empty page here: a desktop without its own, or an unknown one
        // (a bare window manager), is offered none.
        {"XFCE", {"systemsettings"}, std::nullopt},
        {"", {"mate-notification-properties", "systemsettings"}, std::nullopt},
        {"openbox", {"gnome-control-center", "systemsettings5"}, std::nullopt},
        // A desktop name inside another one does not count.
        {"NOTGNOME", {"xfce4-notifyd-config", "gnome-control-center"}, std::nullopt},
        {"GNOME", {}, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto found = notificationSettingsCommand(test.desktop, [&](std::string_view name) {
            const std::string program(name);
            return test.installed.contains(program) ? std::optional("/usr/bin/" + program) : std::nullopt;
        });
        EXPECT_EQ(found, test.expected) << test.desktop;
    }
}

} // namespace
} // namespace keystrel
