#include "app/settings/model/NotificationSettingsCommand.h"

#include <gtest/gtest.h>
#include <set>

namespace keystrel {
namespace {

TEST(NotificationSettingsCommand, PrefersTheRunningDesktopsProgramAndElseAnyKnownOne) {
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
        // The desktop's own is missing, or the desktop is unknown: the first known one that is installed.
        {"XFCE", {"systemsettings"}, ProgramCommand{"/usr/bin/systemsettings", {"kcm_notifications"}}},
        {"", {"mate-notification-properties"}, ProgramCommand{"/usr/bin/mate-notification-properties", {}}},
        // A desktop name inside another one does not count.
        {"NOTGNOME",
         {"xfce4-notifyd-config", "gnome-control-center"},
         ProgramCommand{"/usr/bin/gnome-control-center", {"notifications"}}},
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
