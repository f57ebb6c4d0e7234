import QtQuick
import QtTest
import Keystrel.Home
import Keystrel.HomeFixtures

// The home page's views over plain values, as the home model hands them over.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: speedPlot
        SpeedPlot {
            width: 400
            height: 200
            domain: [-0.4, 2.4]
            chart: HomeFixtures.speedChart([40, 45, 50])
        }
    }

    // The link as the page holds it: its mirroring comes from far above.
    Component {
        id: sectionLink
        Item {
            property bool mirrored
            property alias link: link
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true
            Item { SectionLinkButton { id: link; title: "See Albums Store" } }
        }
    }
    Component { id: identityHeader; HomeIdentityHeader { width: 600; displayName: "Ada"; isGuest: true } }
    Component { id: topSessions; LatestTopSessionsCard { width: 500; content: "offline" } }

    TestCase {
        name: "HomeViews"
        when: windowShown

        function test_theSpeedPlotRunsFromTheLeadingEdge() {
            for (const [mirrored, nearRight] of [[false, 2], [true, 0]]) {
                const plot = createTemporaryObject(speedPlot, root)
                plot.LayoutMirroring.enabled = mirrored
                compare(plot.xOf(0) < plot.xOf(2), !mirrored, "mirrored " + mirrored)
                mouseMove(plot, plot.width - 8, 100)
                tryCompare(plot, "picked", nearRight)
                mouseMove(plot, 8, 100)
                tryCompare(plot, "picked", 2 - nearRight)
            }
        }

        // The buttons stand beside the identity while both fit, else below it, and follow the width both ways.
        function test_theHeadersButtonsMoveBelowTheIdentityWhereTheyDoNotFit() {
            const header = createTemporaryObject(identityHeader, root)
            const avatar = findChild(header, "avatarButton")
            const button = findChild(header, "achievementsButton")
            for (const [width, beside] of [[1000, true], [420, false], [1000, true]]) {
                header.width = width
                waitForRendering(header)
                const top = button.mapToItem(avatar, 0, 0).y
                compare(top < avatar.height, beside, "width " + width)
                verify(button.mapToItem(header, button.width, 0).x <= header.width + 0.5, "inside at width " + width)
                compare(header.implicitHeight > avatar.height + button.height, !beside, "height at width " + width)
            }
        }

        // A copy without a service signs nobody in and says where a guest's runs stay, as the settings do.
        function test_aCopyWithoutAServiceOffersNoSignIn() {
            for (const hasService of [true, false]) {
                const header = createTemporaryObject(identityHeader, root, { hasService: hasService, totalSessions: 12 })
                compare(findChild(header, "signInButton").enabled, hasService)
                compare(findChild(header, "subtitle").text,
                        hasService ? "You're a guest. Create an account to keep your data forever."
                                   : "Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.")
            }
        }

        function test_theOfflineTopSessionsSayWhy_data() {
            return [
                { tag: "network", title: "Network required", description: "Connect to the internet to see the latest top sessions." },
                { tag: "server", title: "Can't reach the server", description: "The latest top sessions show once the server answers again." },
                { tag: "noService", title: "Works offline",
                  description: "The top sessions need a Keystrel service, which this copy is not set up to reach." }
            ]
        }

        // Each state shows its own notice or rows and no other's; a state left behind leaves nothing shown.
        function test_theTopSessionsShowOneStateAtATime() {
            const card = createTemporaryObject(topSessions, root, { languageName: "English" })
            const shown = () => ["offlineNotice", "failedNotice", "emptyNotice", "sessionList", "loadingRows"]
                .filter(name => { const found = findChild(card, name); return found !== null && found.visible })
            for (const [content, only] of [["failed", "failedNotice"], ["loading", "loadingRows"],
                                           ["empty", "emptyNotice"], ["offline", "offlineNotice"]]) {
                card.content = content
                compare(shown(), [only], content)
            }
            card.content = "empty"
            compare(findChild(card, "emptyNotice").description, "Complete a ranked session in English to appear here.")
            // Only the repeater stays of the placeholders once the load is over.
            compare(findChild(card, "loadingRows").children.length, 1)
        }

        function test_theOfflineTopSessionsSayWhy(data) {
            const card = createTemporaryObject(topSessions, root, { offlineReason: data.tag })
            const notice = findChild(card, "offlineNotice")
            verify(notice.visible)
            compare(notice.title, data.title)
            compare(notice.description, data.description)
        }

        function test_aSectionLinksChevronPointsTheWayTheReadingGoes() {
            for (const [mirrored, symbol] of [[false, "chevron.forward"], [true, "chevron.backward"]]) {
                const page = createTemporaryObject(sectionLink, root, { mirrored: mirrored })
                compare(findChild(page.link, "chevron").name, symbol)
            }
        }
    }
}
