import QtQuick
import QtQuick.Layouts
import QtTest
import Keystrel.UI

// Every kit view in its main states on one page, drawn in the light and the dark appearance.
Rectangle {
    id: root
    width: 1100
    height: 1000
    color: ColorTokens.windowBackground

    Flow {
        id: page
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Column {
            spacing: 6
            width: 250
            Repeater {
                model: ["titleLarge", "title", "subtitle", "bodyStrong", "body", "caption", "eyebrow", "metric"]
                RoleText { required property string modelData; role: modelData; text: modelData + " 0123" }
            }
            RoleText { role: "display"; text: "128" }
        }

        Column {
            spacing: 10
            AppBrand {}
            Row {
                spacing: 8
                AccentButtonStyle { text: "Start" }
                StandardButtonStyle { text: "Cancel" }
                DestructiveButtonStyle { text: "Delete" }
            }
            Row {
                spacing: 8
                PillButtonStyle { text: "All"; isOn: true }
                PillButtonStyle { text: "Locked" }
                AccentButtonStyle { text: "Disabled"; enabled: false }
                IconButton { title: "Close"; systemImage: "xmark"; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 12
                StarRating { rating: 3; size: 16; label: "Rating" }
                StarRating { rating: 4; size: 12; isReadOnly: true; label: "Rating" }
            }
            Row {
                spacing: 6
                Tag { text: "New"; systemImage: "star.fill"; tint: ColorTokens.success }
                Tag { text: "Album"; tint: ColorTokens.accent }
                KeyCaps { symbol: "⌘K" }
                KeyCaps { symbol: "Tab" }
            }
            Row {
                spacing: 8
                Avatar { name: "Ada Lovelace"; size: 44 }
                Avatar { name: "grace hopper"; size: 28 }
                Avatar { name: ""; size: 22 }
                Repeater {
                    model: ["en", "de", "fr", "es", "uk", "xx"]
                    FlagImage { required property string modelData; code: modelData; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Row {
                spacing: 4
                Repeater {
                    model: UiKit.emojiNames().slice(0, 12)
                    EmojiIcon { required property string modelData; emoji: modelData; size: "inline" }
                }
            }
            Row {
                spacing: 8
                PulsingFill { width: 40; height: 20; cornerRadius: 6; color: ColorTokens.typedCorrect }
                LayerPulse { drop: 3; RoleText { text: "pulse" } }
                LiveTimeLabel { template: "00:00.0"; text: () => "01:23.4" }
            }
        }

        Column {
            spacing: 10
            width: 380
            Banner { width: 380; severity: "info"; title: "A new album is out"; message: "Twelve texts about the sea, from short to long." }
            Banner { width: 380; severity: "success"; title: "Saved" ; closable: true }
            Banner { width: 380; severity: "warning"; title: "You are offline"; message: "Races are kept and sent later." }
            Banner { width: 380; severity: "error"; title: "Loading the album failed"; StandardButtonStyle { text: "Try again" } }
        }

        Row {
            spacing: 10
            InfoTile { emoji: "rocket"; value: "62"; reserving: ["000"] }
            InfoTile { emoji: "hundredPoints"; value: "98.5%"; tint: ColorTokens.success }
            InfoTile { emoji: "watch"; value: "01:12"; fillsWidth: true; width: 100 }
            InsightTile { width: 160; height: 110; title: "Pace"; value: "62 wpm"; detail: "Faster than usual" }
            InsightTile { width: 160; height: 110; title: "Slowest"; value: "x"; detail: "y"; isPlaceholder: true }
        }

        WidgetCard {
            width: 340
            title: "Speed"
            description: "Words per minute of your last runs."
            note: "Last 30 days"
            trailing: Tag { text: "7d"; tint: ColorTokens.chart0 }
            Row {
                spacing: 3
                Repeater {
                    model: 12
                    Rectangle { required property int index; width: 20; height: 20; radius: 4; color: ColorTokens.practiceCalendarColor(index) }
                }
            }
        }

        CardSurface {
            kind: "panel"
            Column {
                spacing: 8
                SectionHeader { width: 300; title: "Recent texts"; subtitle: "Practised this week"; RoleText { text: "See all"; tint: ColorTokens.accent } }
                CardSurface { kind: "inset"; RoleText { text: "An inset block" } }
            }
        }

        DialogScaffold {
            width: 440
            title: "Delete this text?"
            message: "It is removed from this device and from your account."
            primaryTitle: "Delete"
            primaryRole: "destructive"
            FormField {
                width: 392
                label: "Reason"
                error: "Say a little more."
                TextArea { width: 392; minHeight: 60; placeholder: "Why?"; hasError: true }
            }
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_drawsInLightAndDark() {
            for (const dark of [false, true]) {
                Appearance.isDark = dark
                waitForRendering(root)
                const picture = grabImage(root)
                verify(picture.width > 0)
                if (galleryFolder !== "")
                    picture.save(galleryFolder + "/kit-" + (dark ? "dark" : "light") + ".png")
            }
            Appearance.isDark = false
        }
    }
}
