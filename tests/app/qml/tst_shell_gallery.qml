import QtQuick
import QtQuick.Layouts
import QtTest
import Keystrel.UI
import Keystrel.Notices
import Keystrel.NoticesFixtures
import Keystrel.Shell
import Keystrel.ShellFixtures

// The shell's views that no page shows by itself yet (toasts, alerts, announcements, page dots, key caps),
// drawn in the light and the dark appearance.
Rectangle {
    id: root
    width: 1100
    height: 720
    color: ColorTokens.windowBackground

    PracticeBridge { id: bridge; model: ShellFixtures.practice() }

    Row {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 24

        Column {
            spacing: 8
            ToastCard { kind: "success"; title: "Text saved"; message: "It is in My Texts now." }
            ToastCard { kind: "info"; title: "Syncing paused"; message: "" }
            ToastCard { kind: "warning"; title: "Slow connection"; message: "Your runs are kept and sent later."; actionTitle: "Try Again" }
            ToastCard { kind: "error"; title: "Nothing is kept this time"; message: "Keystrel could not open its database, so your runs are kept only until you quit: unable to open database file" }
        }

        Column {
            width: 620
            spacing: 16

            AlertBars {
                width: parent.width
                alerts: [
                    NoticesFixtures.alert("The service is down for maintenance tonight.", "warning", "Details", "https://example.com/status"),
                    NoticesFixtures.alert("Ranked races are back.", "info"),
                    NoticesFixtures.alert("Signing in fails for some accounts.", "error")
                ]
            }
            AnnouncementCarousel {
                width: parent.width
                height: 150
                announcements: [
                    NoticesFixtures.announcement(0, "New album: Classic Novels", "Twelve texts from the great novels, in four languages.", "Open", "https://example.com/a"),
                    NoticesFixtures.announcement(1, "Weekly race")
                ]
            }
            Row {
                spacing: 24
                PageDots { count: 4; selection: 1 }
                Rectangle {
                    width: dotsOnArt.width + 16
                    height: dotsOnArt.height + 8
                    radius: 6
                    color: "#3a5ba0"
                    PageDots { id: dotsOnArt; anchors.centerIn: parent; count: 5; selection: 0; onArtwork: true }
                }
                KeyCaps { symbol: "Ctrl+Shift+M" }
                LanguagePicker { practice: bridge }
            }
        }
    }

    TestCase {
        name: "ShellGallery"
        when: windowShown

        function test_drawsInLightAndDark() {
            for (const dark of [false, true]) {
                Appearance.isDark = dark
                waitForRendering(root)
                const picture = grabImage(root)
                verify(picture.width > 0)
                if (galleryFolder !== "")
                    picture.save(galleryFolder + "/shell-" + (dark ? "dark" : "light") + ".png")
            }
            Appearance.isDark = false
        }
    }
}
