/*
 * Checks the tags that describe the app and the machine, and the functions that derive them from
 * system text. Those functions take the text as arguments, so the tests need no particular
 * machine, and each has a fallback for input that is empty or unusable.
 */
#include "telemetry/StandardTelemetryTags.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(StandardTelemetryTags, DescribeTheLinuxFlavour) {
    auto tags = standardTelemetryTags({"1.2.0", "42"}, {"Debian GNU/Linux 12", "ThinkPad X1", "de-DE"});
    EXPECT_EQ(tags, (TelemetryTags{{"ai.cloud.role", "Keystrel.Linux"},
                                   {"ai.application.ver", "1.2.0 (42)"},
                                   {"ai.device.os", "Linux"},
                                   {"ai.device.osVersion", "Debian GNU/Linux 12"},
                                   {"ai.device.type", "PC"},
                                   {"ai.device.model", "ThinkPad X1"},
                                   {"ai.device.locale", "de-DE"},
                                   {"ai.internal.sdkVersion", "keystrel-linux:1"}}));
    // Empty version and build texts each become "0", so the tag keeps its shape.
    EXPECT_EQ(standardTelemetryTags({}, {}).at("ai.application.ver"), "0 (0)");
}

TEST(StandardTelemetryTags, ReadOSRelease) {
    // The result joins NAME and VERSION_ID with a space, "Debian GNU/Linux" and "12"; PRETTY_NAME
    // with its "(bookworm)" is not used.
    EXPECT_EQ(
        osVersionFromOSRelease("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                               "VERSION_ID=\"12\"\nID=debian\n"),
        "Debian GNU/Linux 12");
    EXPECT_EQ(osVersionFromOSRelease("NAME='Arch Linux'\nID=arch\n"), "Arch Linux");
    // Inside double quotes a backslash escapes the next quote, and the unquoted version is
    // accepted too.
    EXPECT_EQ(osVersionFromOSRelease("NAME=\"Say \\\"hi\\\"\"\nVERSION_ID=1\n"), "Say \"hi\" 1");
    EXPECT_EQ(osVersionFromOSRelease(""), "Linux");
}

TEST(StandardTelemetryTags, ReadTheDeviceModel) {
    EXPECT_EQ(deviceModelFromDMI("ThinkPad X1 Carbon\n"), "ThinkPad X1 Carbon");
    EXPECT_EQ(deviceModelFromDMI(std::nullopt), "PC");
    EXPECT_EQ(deviceModelFromDMI("  \n"), "PC");
    // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD, whose encoding is EF BF BD.
    EXPECT_EQ(deviceModelFromDMI("Box\xFF"), "Box\xEF\xBF\xBD");
}

TEST(StandardTelemetryTags, ReadTheLocale) {
    EXPECT_EQ(localeIdentifierFromPOSIX("en_US.UTF-8"), "en-US");
    // The encoding after the dot and the modifier after the at sign are both dropped, and the
    // underscore becomes a hyphen.
    EXPECT_EQ(localeIdentifierFromPOSIX("sr_RS.UTF-8@latin"), "sr-RS");
    EXPECT_EQ(localeIdentifierFromPOSIX("fr"), "fr");
    EXPECT_EQ(localeIdentifierFromPOSIX("C.UTF-8"), "en-US");
    EXPECT_EQ(localeIdentifierFromPOSIX("POSIX"), "en-US");
    EXPECT_EQ(localeIdentifierFromPOSIX(""), "en-US");
    EXPECT_EQ(localeIdentifierFromPOSIX("/etc/evil"), "en-US");
}

} // namespace
} // namespace keystrel
