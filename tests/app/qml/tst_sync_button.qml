import QtQuick
import QtTest
import Keystrel.PracticeFixtures
import Keystrel.Sync
import Keystrel.SyncFixtures
import Keystrel.UI

Rectangle {
    id: root
    width: 500
    height: 400
    color: ColorTokens.windowBackground

    // The application's SyncStatus, which outlives every button, with the facts each test shows: the views
    // only read it and call Sync Now.
    SyncStatusStandIn {
        id: fakeStatus
    }

    Component {
        id: buttonComponent
        SyncStatusButton {
            x: 400
            y: 10
        }
    }

    TestCase {
        name: "SyncButton"
        when: windowShown

        function cleanup() {
            PracticeFixtures.useInterfaceLanguage("")
            Appearance.reduceMotion = false
            Appearance.reducesAppMotion = false
        }

        function make(properties) {
            fakeStatus.isEnabled = true
            fakeStatus.state = SyncStatus.Synced
            fakeStatus.pending = 0
            fakeStatus.runningJobs = 0
            fakeStatus.syncNowCalls = 0
            fakeStatus.kept = 0
            fakeStatus.refused = 0
            fakeStatus.nextRetryText = ""
            fakeStatus.canSyncNow = true
            fakeStatus.lastSyncedText = "Not yet"
            fakeStatus.serverName = "prod"
            for (const name in properties)
                fakeStatus[name] = properties[name]
            return { status: fakeStatus, button: createTemporaryObject(buttonComponent, root, { status: fakeStatus }) }
        }

        function openDetails(button) {
            mouseClick(button)
            tryCompare(button, "showsDetails", true)
            tryVerify(() => button.detailsContent !== null)
            return findChild(button.detailsContent, "syncNowButton")
        }

        function test_theDetailsMirrorWithTheButton() {
            const button = make({}).button
            button.LayoutMirroring.enabled = true
            const syncNow = openDetails(button)
            const content = button.detailsContent
            const value = findChild(content, "serverValue")
            verify(value.mapToItem(content, 0, 0).x < content.width / 2, "the value stands at the left")
            verify(syncNow.mapToItem(content, 0, 0).x < content.width / 2, "Sync Now stands at the left")
        }

        function test_theKeyboardsFocusShowsARingAndSpaceOpensTheDetails() {
            const button = make({}).button
            const ring = findChild(button, "focusRing")
            verify(ring)
            verify(!ring.visible)
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
            keyClick(Qt.Key_Space)
            tryCompare(button, "showsDetails", true)
        }

        function test_eachStateHasItsSymbolSentenceAndSyncNow_data() {
            return [
                { tag: "off", state: SyncStatus.Off, symbol: "icloud.slash", sentence: "Sync is off", canSync: false },
                { tag: "not on server", state: SyncStatus.NotOnServer, symbol: "icloud.slash",
                  sentence: "Not syncing: no account on the server", canSync: false },
                { tag: "offline", state: SyncStatus.Offline, symbol: "wifi.slash",
                  sentence: "Offline: changes will sync when you're back online", canSync: false },
                { tag: "syncing", state: SyncStatus.Syncing, symbol: "arrow.triangle.2.circlepath",
                  sentence: "Syncing data…", canSync: false },
                { tag: "failed", state: SyncStatus.Failed, symbol: "exclamationmark.icloud",
                  sentence: "Last sync did not finish", canSync: true },
                { tag: "synced", state: SyncStatus.Synced, symbol: "checkmark.icloud",
                  sentence: "Everything is synced", canSync: true },
                { tag: "keyring locked", state: SyncStatus.KeyringLocked, symbol: "lock.fill",
                  sentence: "Your keyring is locked — unlock it to sync", canSync: true },
                { tag: "unreachable", state: SyncStatus.Unreachable, symbol: "wifi.slash", nextRetryText: "1 min",
                  sentence: "Can't reach the server — trying again in 1 min", canSync: true },
                // Without the English catalogue loaded the plural keeps its source form.
                { tag: "synced with refused races", state: SyncStatus.Synced, symbol: "checkmark.icloud", refused: 2,
                  sentence: "2 race(s) refused by the server", canSync: true }
            ]
        }

        function test_eachStateHasItsSymbolSentenceAndSyncNow(data) {
            const made = make({ state: data.state, pending: 5, canSyncNow: data.canSync,
                                refused: data.refused || 0, nextRetryText: data.nextRetryText || "" })
            compare(made.button.symbol, data.symbol)
            compare(made.button.sentence, data.sentence)
            compare(made.button.Accessible.name, "Sync: " + data.sentence)
            const syncNow = openDetails(made.button)
            compare(syncNow.enabled, data.canSync)
            compare(findChild(made.button.detailsContent, "syncSentence").text, data.sentence)
            mouseClick(syncNow)
            compare(made.status.syncNowCalls, data.canSync ? 1 : 0)
        }

        function test_waitingCountsTheChanges() {
            const made = make({ state: SyncStatus.Waiting, pending: 2 })
            compare(made.button.symbol, "icloud.and.arrow.up")
            verify(made.button.sentence.indexOf("2 change") === 0, made.button.sentence)
            openDetails(made.button)
            compare(findChild(made.button.detailsContent, "waitingValue").text, "2")
            compare(findChild(made.button.detailsContent, "serverValue").text, "prod")
        }

        // A copy without a service says once that it keeps everything here, and promises no server.
        function test_aCopyWithoutAServiceNamesNoServerAndNothingWaiting() {
            const made = make({ isEnabled: false, state: SyncStatus.Off, pending: 4, kept: 23, canSyncNow: false })
            const syncNow = openDetails(made.button)
            const content = made.button.detailsContent
            verify(findChild(content, "keptHere").visible)
            for (const fact of ["serverValue", "waitingValue", "keptValue", "lastSyncedValue"])
                verify(!findChild(content, fact).visible, fact)
            verify(!syncNow.visible)
        }

        function test_theFactsSayNotYetAndNothingBeforeTheFirstSync() {
            const made = make({ state: SyncStatus.Synced, pending: 0 })
            openDetails(made.button)
            compare(findChild(made.button.detailsContent, "lastSyncedValue").text, "Not yet")
            compare(findChild(made.button.detailsContent, "waitingValue").text, "Nothing")
        }

        function test_theSymbolTurnsWhileAJobRunsUnlessMotionIsReduced() {
            failOnWarning(/TypeError/)
            const made = make({ state: SyncStatus.Syncing, runningJobs: 1 })
            verify(made.button.turning)
            const symbol = findChild(made.button, "syncSymbol")
            // An animator turns the symbol's node, and writes the angle it stopped at back to the symbol.
            wait(300)
            Appearance.reducesAppMotion = true
            verify(!made.button.turning)
            Appearance.reducesAppMotion = false
            Appearance.reduceMotion = true
            verify(!made.button.turning)
            Appearance.reduceMotion = false
            made.status.runningJobs = 0
            verify(!made.button.turning)
            compare(symbol.rotation, 0, "stopped upright")
        }

        // Every fact, the longest rows among them, stays inside the panel: its name and value wrap within
        // their halves, and nothing draws past the trailing edge, in the long languages too.
        function test_theFactsFitThePanelInEveryLanguage_data() {
            return [{ tag: "en", language: "en", mirrored: false }, { tag: "de", language: "de", mirrored: false },
                    { tag: "ar", language: "ar", mirrored: true }]
        }

        function test_theFactsFitThePanelInEveryLanguage(data) {
            PracticeFixtures.useInterfaceLanguage(data.language)
            const made = make({ state: SyncStatus.Synced, pending: 12345, kept: 3, refused: 2,
                                serverName: "keystrel-production-eu", lastSyncedText: "vor 5 Minuten" })
            made.button.LayoutMirroring.enabled = data.mirrored
            openDetails(made.button)
            const content = made.button.detailsContent
            compare(content.width, 300)
            waitForRendering(content)
            const parts = ["syncSentence", "syncNowButton"]
            for (const name of ["server", "lastSynced", "waiting", "kept", "refused"])
                parts.push(name + "Label", name + "Value")
            for (const name of parts) {
                const part = findChild(content, name)
                verify(part, name)
                verify(part.text.length > 0, name)
                const place = part.mapToItem(content, 0, 0)
                verify(place.x >= 16 - 0.5 && place.x + part.width <= content.width - 16 + 0.5,
                       name + " spans " + place.x + "…" + (place.x + part.width))
                if (part.contentWidth !== undefined)
                    verify(part.contentWidth <= part.width + 0.5, name + " draws past its box: " + part.text)
            }
            // Row by row, the facts stand one under the other, however many lines each took.
            const names = ["server", "lastSynced", "waiting", "kept", "refused"]
            for (let i = 1; i < names.length; ++i) {
                const above = findChild(content, names[i - 1] + "Label").parent
                const below = findChild(content, names[i] + "Label").parent
                verify(above.mapToItem(content, 0, 0).y + above.height <= below.mapToItem(content, 0, 0).y + 0.5,
                       names[i - 1] + " runs into " + names[i])
                for (const part of [names[i] + "Label", names[i] + "Value"]) {
                    const text = findChild(content, part)
                    verify(text.height >= text.contentHeight - 0.5, part + " is cut")
                    verify(text.mapToItem(content, 0, 0).y + text.height <= below.mapToItem(content, 0, 0).y + below.height + 0.5,
                           part + " runs out of its row")
                }
            }
            const refused = findChild(content, "refusedValue")
            const name = findChild(content, "refusedLabel")
            verify(data.mirrored ? refused.mapToItem(content, 0, 0).x < name.mapToItem(content, 0, 0).x
                                 : refused.mapToItem(content, 0, 0).x > name.mapToItem(content, 0, 0).x,
                   "the value stands at the trailing side")
        }

        // Nothing ticks while the state is out of sight: the status is watched only while the sentence
        // (the tooltip on hover) or the details show.
        function test_theStatusIsWatchedOnlyWhileItsSentenceOrDetailsShow() {
            const made = make({ state: SyncStatus.Unreachable, nextRetryText: "29 s" })
            verify(!made.status.isWatched)
            mouseMove(made.button, 5, 5)
            tryCompare(made.status, "isWatched", true)
            mouseMove(root, 20, 380)
            tryCompare(made.status, "isWatched", false)
            openDetails(made.button)
            verify(made.status.isWatched)
            const sentence = findChild(made.button.detailsContent, "syncSentence")
            made.status.nextRetryText = "28 s"
            compare(sentence.text, "Can't reach the server — trying again in 28 s")
            made.status.lastSyncedText = "1 minute ago"
            compare(findChild(made.button.detailsContent, "lastSyncedValue").text, "1 minute ago")
            mouseClick(root, 20, 380)
            tryCompare(made.status, "isWatched", false)
        }

        function test_aClickOutsideClosesTheDetails() {
            const made = make({ state: SyncStatus.Synced })
            openDetails(made.button)
            mouseClick(root, 20, 380)
            tryCompare(made.button, "showsDetails", false)
        }
    }
}
