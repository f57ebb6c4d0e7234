import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// The page of one album: its cover (where a flying cover lands) and facts, the primary action, progress and
// statistics, its texts with their requirements and actions, its description and its reviews.
QQC.ScrollView {
    id: root

    property AlbumDetailsModel model
    property AlbumsModel albums
    property bool confirmsGoAgain: false
    // Fixed when the page is made: its cover is flying in (the call reads nothing that notifies).
    readonly property bool arrivedByFlight: albums && model ? albums.flight.isArriving(model.albumID) : false
    readonly property string title: model ? model.title : ""

    readonly property real measuredWidth: Math.max(0, availableWidth - 56)
    readonly property bool wide: measuredWidth >= 900
    readonly property bool loading: model.state === "idle" || model.state === "loading"
    readonly property albumFacts facts: model.facts
    readonly property real shownRating: model.reviewStats.isValid ? model.reviewStats.averageRating : facts.rating
    readonly property int shownRatings: model.reviewStats.isValid ? model.reviewStats.count : facts.reviews
    readonly property url coverURL: facts.coverURL !== "" ? facts.coverURL
                                  : (albums.flight ? albums.flight.sourceURL(model.albumID) : "")

    contentWidth: availableWidth
    // The view holds more than its content, so it is told the content's height.
    contentHeight: entrance.implicitHeight
    onConfirmsGoAgainChanged: confirmsGoAgain ? goAgainSheet.open() : goAgainSheet.close()

    ViewTask {
        onRun: root.model.load()
        onStop: root.model.stopLoad()
    }

    PageEntranceModifier {
        id: entrance
        width: root.availableWidth
        implicitHeight: body.implicitHeight + 56

        Banner {
            objectName: "loadFailure"
            visible: root.model.state === "failed" && !root.model.isKept
            x: 28
            y: 28
            width: body.width
            severity: "error"
            title: qsTr("The album could not be loaded")
            message: root.model.stateFailure
            StandardButtonStyle {
                text: qsTr("Try Again")
                onClicked: root.model.load()
            }
        }

        GridLayout {
            id: body
            visible: !(root.model.state === "failed" && !root.model.isKept)
            x: Math.max(28, (parent.width - 1440) / 2)
            y: 28
            width: Math.min(parent.width - 56, 1440)
            columns: root.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 24

            ColumnLayout {
                id: main
                spacing: 24
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    objectName: "header"
                    spacing: 24
                    Layout.fillWidth: true

                    Item {
                        Layout.preferredWidth: 210
                        Layout.preferredHeight: 210
                        Layout.alignment: Qt.AlignTop

                        CoverShadow {
                            anchors.fill: cover
                            visible: cover.opacity > 0
                            blur: 12
                            drop: 6
                            strength: 0.12
                        }
                        AlbumCover {
                            id: cover
                            objectName: "pageCover"
                            url: root.coverURL
                            size: 210
                            radius: 20

                            CoverFlightDestination {
                                albumID: root.model.albumID
                                radius: 20
                            }
                            EntranceModifier { order: 0; visible: false; clipsWhileMoving: true; shown: root.arrivedByFlight ? true : null }
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.minimumHeight: 210
                        Layout.alignment: Qt.AlignTop

                        EntranceModifier { order: 0; visible: false; clipsWhileMoving: true }

                        ColumnLayout {
                            objectName: "infoPlaceholder"
                            visible: !root.model.isKept && root.loading
                            spacing: 12
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Loading the album")
                            Bone { implicitWidth: 90; implicitHeight: 12; radius: 5 }
                            Bone { implicitWidth: 320; implicitHeight: 30; radius: 6 }
                            Bone { implicitWidth: 140; implicitHeight: 14; radius: 5 }
                            Row {
                                spacing: 4
                                Bone { implicitWidth: 54; implicitHeight: 20; radius: 10 }
                                Bone { implicitWidth: 74; implicitHeight: 20; radius: 10 }
                                Bone { implicitWidth: 64; implicitHeight: 20; radius: 10 }
                            }
                            Item { implicitHeight: 12 }
                            Bone { implicitWidth: 120; implicitHeight: 30; radius: 8 }
                        }

                        ColumnLayout {
                            objectName: "info"
                            visible: root.model.isKept || !root.loading
                            spacing: 8
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Eyebrow {
                                visible: root.facts.category !== ""
                                text: root.facts.category
                            }
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                RoleText {
                                    id: albumTitle
                                    objectName: "albumTitle"
                                    // At the leading edge of the interface's direction, whatever the direction of the text itself.
                                    horizontalAlignment: Text.AlignLeft
                                    role: "titleLarge"
                                    text: root.facts.title
                                    wrapMode: Text.Wrap
                                    Layout.fillWidth: true
                                    // The favourite button follows the title's end. The unwrapped width is measured
                                    // apart: a wrapped text's own implicit width follows the width it is given.
                                    Layout.maximumWidth: Math.ceil(titleWidth.advanceWidth) + 2
                                    TextMetrics {
                                        id: titleWidth
                                        font: albumTitle.font
                                        text: albumTitle.text
                                    }
                                }
                                IconButton {
                                    objectName: "albumFavorite"
                                    visible: root.model.isKept
                                    title: root.model.isFavorite ? qsTr("Remove from Favourites") : qsTr("Add to Favourites")
                                    systemImage: root.model.isFavorite ? "star.fill" : "star"
                                    tint: root.model.isFavorite ? AlbumTints.yellow : ColorTokens.secondaryLabel
                                    onClicked: root.model.toggleAlbumFavorite()
                                    HoverScaleModifier {}
                                }
                            }
                            RoleText {
                                visible: root.facts.owner !== ""
                                role: "caption"
                                text: qsTr("by %1").arg(root.facts.owner)
                            }
                            RowLayout {
                                objectName: "ratingRow"
                                spacing: 8
                                RoleText {
                                    visible: root.shownRatings < 1
                                    role: "caption"
                                    text: qsTr("No ratings yet")
                                }
                                StarRating {
                                    visible: root.shownRatings >= 1
                                    isReadOnly: true
                                    rating: AlbumTexts.shownStars(root.shownRating)
                                    size: 12
                                    label: qsTr("Rating")
                                }
                                RoleText {
                                    visible: root.shownRatings >= 1
                                    role: "caption"
                                    text: AlbumTexts.ratingText(root.shownRating)
                                }
                                RoleText {
                                    visible: root.shownRatings >= 1
                                    role: "caption"
                                    text: AlbumTexts.ratingsCountText(root.shownRatings)
                                }
                                RoleText {
                                    visible: root.facts.acquisitions >= 1
                                    role: "caption"
                                    text: "\u00B7"
                                    Accessible.ignored: true
                                }
                                SymbolImage {
                                    visible: root.facts.acquisitions >= 1
                                    name: "arrow.down.circle"
                                    color: ColorTokens.secondaryLabel
                                    Layout.preferredWidth: 12
                                    Layout.preferredHeight: 12
                                }
                                RoleText {
                                    visible: root.facts.acquisitions >= 1
                                    role: "caption"
                                    text: AlbumTexts.downloadsCountText(root.facts.acquisitions)
                                }
                            }
                            AlbumTags {
                                pricing: root.facts.pricing
                                kind: root.facts.kind
                                textsCount: root.facts.textsCount
                                Layout.fillWidth: true
                            }
                            Item { Layout.fillHeight: true; Layout.minimumHeight: 12 }
                            RowLayout {
                                spacing: 8
                                AccentButtonStyle {
                                    objectName: "primaryButton"
                                    enabled: !root.model.isDownloading
                                    text: root.model.isDownloading ? qsTr("Downloading…") : root.model.primaryActionTitle
                                    onClicked: root.model.performPrimaryAction()
                                    HoverScaleModifier {}
                                }
                                StandardButtonStyle {
                                    objectName: "goAgainButton"
                                    visible: root.model.isKept && root.model.primaryAction !== "start"
                                             && root.model.primaryAction !== "goAgain"
                                    text: qsTr("Go Again")
                                    onClicked: root.confirmsGoAgain = true
                                    HoverScaleModifier {}
                                }
                            }
                        }
                    }
                }

                Banner {
                    objectName: "downloadFailure"
                    visible: root.model.failure !== ""
                    severity: "error"
                    title: qsTr("The album could not be downloaded")
                    message: root.model.failure
                    Layout.fillWidth: true
                }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    EntranceModifier { order: 1; visible: false; clipsWhileMoving: true }
                    RoleText {
                        role: "subtitle"
                        text: qsTr("About This Album")
                        Accessible.role: Accessible.Heading
                    }
                    TextEdit {
                        objectName: "description"
                        // At the leading edge of the interface's direction, whatever the direction of the text itself.
                        horizontalAlignment: TextEdit.AlignLeft
                        visible: root.model.isKept || !root.loading
                        text: root.facts.description !== "" ? root.facts.description : qsTr("No description.")
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font: TextStyles.font("body")
                        color: ColorTokens.label
                        selectionColor: ColorTokens.accent
                        selectedTextColor: "white"
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        visible: !root.model.isKept && root.loading
                        spacing: 6
                        Layout.fillWidth: true
                        Bone { implicitHeight: 13; radius: 5; Layout.fillWidth: true }
                        Bone { implicitHeight: 13; radius: 5; Layout.fillWidth: true }
                        Bone { implicitWidth: 260; implicitHeight: 13; radius: 5 }
                    }
                }

                AlbumProgressBar {
                    objectName: "albumProgress"
                    visible: root.model.isKept
                    passed: root.model.passedCount
                    total: root.model.stepCount
                    Layout.fillWidth: true
                    EntranceModifier { order: 2; visible: false; clipsWhileMoving: true }
                }

                AlbumStatsCard {
                    visible: !root.wide
                    values: root.model.statsValues
                    Layout.fillWidth: true
                    EntranceModifier { order: 2; visible: false; clipsWhileMoving: true }
                }

                Rectangle {
                    implicitHeight: 1
                    color: ColorTokens.separator
                    Layout.fillWidth: true
                }

                CardSurface {
                    objectName: "textsCard"
                    Layout.fillWidth: true
                    EntranceModifier { order: 3; visible: false; clipsWhileMoving: true }

                    contentItem: ColumnLayout {
                        spacing: 4
                        RoleText {
                            role: "subtitle"
                            text: qsTr("Texts")
                            Layout.bottomMargin: 4
                            Accessible.role: Accessible.Heading
                        }
                        Repeater {
                            model: root.model.stepRows
                            AlbumStepRow {
                                required property albumStepRow modelData
                                row: modelData
                                Layout.fillWidth: true
                                // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                                onFavorite: root.model.toggleTextFavorite(modelData.stepID) // qmllint disable unqualified
                                onPractise: root.model.practiceStep(modelData.stepID) // qmllint disable unqualified
                                onReset: root.model.resetStep(modelData.stepID) // qmllint disable unqualified
                            }
                        }
                        Repeater {
                            model: root.model.stepRows.length === 0 ? 5 : 0
                            RowLayout {
                                spacing: 12
                                Layout.topMargin: 8
                                Layout.bottomMargin: 8
                                Bone { implicitWidth: 28; implicitHeight: 28; radius: 14 }
                                ColumnLayout {
                                    spacing: 6
                                    Bone { implicitWidth: 220; implicitHeight: 14; radius: 5 }
                                    Bone { implicitWidth: 120; implicitHeight: 11; radius: 5 }
                                }
                            }
                        }
                    }
                }

                AlbumReviewsSection {
                    objectName: "reviews"
                    visible: root.model.isKept || !root.loading
                    model: root.model
                    albums: root.albums
                    Layout.fillWidth: true
                    EntranceModifier { order: 4; visible: false; clipsWhileMoving: true }
                }
            }

            AlbumStatsCard {
                visible: root.wide
                values: root.model.statsValues
                Layout.preferredWidth: 340
                Layout.alignment: Qt.AlignTop
                EntranceModifier { order: 1; visible: false; clipsWhileMoving: true }
            }
        }
    }

    AlbumSheet {
        id: goAgainSheet
        onClosed: root.confirmsGoAgain = false
        sheet: Component {
            DialogScaffold {
                title: qsTr("Start the album again?")
                message: qsTr("Your progress through this album starts over. Your runs stay in your stats.")
                cancelTitle: qsTr("Cancel")
                primaryTitle: qsTr("Go Again")
                onCancel: root.confirmsGoAgain = false // qmllint disable unqualified
                onPrimary: {
                    root.confirmsGoAgain = false // qmllint disable unqualified
                    root.model.restart()
                }
            }
        }
    }
}
