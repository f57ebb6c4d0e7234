import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// Chooses a photo (the open panel or a dropped local file), frames it inside the circle by dragging and
// zooming, and uploads the framed square as the profile picture. The caller decides about its container:
// `allowsSkip` offers "Skip" (the registration flow), `offersCancel` a "Cancel" and Escape.
Item {
    id: root
    // A sheet sits in the window's overlay, outside the mirrored content, so it mirrors itself.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    property AccountModel account
    property bool allowsSkip: false
    property bool offersCancel: true

    signal skip()
    signal cancel()
    signal complete()

    readonly property alias frame: frame
    readonly property bool canUpload: account !== null && account.account.isOnServer
                                      && account.state !== "sessionEnded"
    property real zoom: 1
    property point dragBase: Qt.point(0, 0)
    property point dragDelta: Qt.point(0, 0)
    property bool isDropTargeted: false
    // Both follow the photo. Reading the photo itself is what ties them to it: a read of hasPhoto, a bool
    // the compiled binding drops, would not. The lint of Qt 6.4 knows no QImage type.
    readonly property pictureCrop cropLayout: { frame.photo; return frame.layout(zoom) } // qmllint disable type
    readonly property point liveOffset: { frame.photo; return frame.clampOffset(dragBase.x + dragDelta.x, dragBase.y + dragDelta.y, zoom) } // qmllint disable type

    function choosePhoto() {
        frame.clearError()
        chooser.open()
    }
    function resetCrop() {
        zoom = 1
        dragBase = Qt.point(0, 0)
        dragDelta = Qt.point(0, 0)
    }

    implicitWidth: 440
    implicitHeight: column.implicitHeight

    onZoomChanged: dragBase = frame.clampOffset(dragBase.x, dragBase.y, zoom)

    ProfilePictureFrame {
        id: frame
        account: root.account
        onPhotoChanged: root.resetCrop()
        onCompleted: root.complete()
    }

    FileDialog {
        id: chooser
        title: qsTr("Choose a profile picture")
        currentFolder: frame.picturesFolder
        acceptLabel: qsTr("Choose")
        nameFilters: [qsTr("Photos (*.png *.jpg *.jpeg *.webp *.heic *.heif)")]
        onAccepted: frame.load(selectedFile)
    }

    Shortcut {
        sequence: "Escape"
        enabled: root.visible && root.offersCancel && !root.allowsSkip && !frame.isSaving
        onActivated: root.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.visible && saveButton.enabled
        onActivated: frame.save(root.zoom, root.dragBase.x, root.dragBase.y)
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        ColumnLayout {
            spacing: 16
            Layout.fillWidth: true
            Layout.margins: 24

            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true

                RoleText {
                    role: "title"
                    text: root.allowsSkip ? qsTr("Add a Profile Picture") : qsTr("Profile Picture")
                    Accessible.role: Accessible.Heading
                }
                RoleText {
                    role: "caption"
                    text: frame.hasPhoto ? qsTr("Drag and zoom to frame your photo inside the circle.")
                                         : qsTr("Choose or drop a photo to personalize your profile on the leaderboard.")
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }

            Banner {
                objectName: "errorBanner"
                visible: frame.errorMessage !== ""
                severity: "error"
                title: qsTr("Oops!")
                message: frame.errorMessage
                Layout.fillWidth: true
            }
            Banner {
                objectName: "connectionBanner"
                visible: !root.canUpload
                severity: "warning"
                title: qsTr("Connection required")
                message: root.account && root.account.state === "sessionEnded"
                         ? qsTr("Sign in again to update your profile picture.")
                         : qsTr("Connect to the internet to upload a profile picture.")
                Layout.fillWidth: true
            }

            // The picture area, which also takes dropped local files.
            Item {
                id: pictureArea
                enabled: !frame.isSaving
                Layout.fillWidth: true
                implicitHeight: frame.hasPhoto ? cropState.implicitHeight : emptyState.implicitHeight

                DropArea {
                    anchors.fill: parent
                    enabled: root.canUpload && !frame.isSaving
                    onEntered: drag => {
                        root.isDropTargeted = drag.hasUrls
                        drag.accepted = drag.hasUrls
                    }
                    onExited: root.isDropTargeted = false
                    onDropped: drop => {
                        root.isDropTargeted = false
                        const local = drop.urls.find(url => url.toString().startsWith("file:"))
                        if (local !== undefined) {
                            frame.load(local)
                            drop.accept()
                        }
                    }
                }

                ColumnLayout {
                    id: emptyState
                    objectName: "emptyState"
                    visible: !frame.hasPhoto
                    width: parent.width
                    spacing: 16

                    Item { implicitHeight: 0 }
                    AbstractButton {
                        id: pictureButton
                        objectName: "pictureButton"
                        enabled: root.canUpload
                        implicitWidth: 196
                        implicitHeight: 196
                        Layout.alignment: Qt.AlignHCenter
                        Accessible.name: qsTr("Choose Photo")
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Choose a profile picture")
                        onClicked: root.choosePhoto()
                        HoverScaleModifier { maxGrowth: 3 }

                        contentItem: Item {
                            Avatar {
                                anchors.fill: parent
                                size: 196
                                name: root.account ? root.account.displayName : ""
                                imageURL: root.account ? root.account.profilePictureURL : ""
                            }
                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: "transparent"
                                border.width: root.isDropTargeted ? 3 : 1
                                border.color: root.isDropTargeted ? ColorTokens.accent : ColorTokens.cardStroke
                            }
                            FocusRing {
                                control: pictureButton
                                outset: 3
                                radius: width / 2
                            }
                            Rectangle {
                                width: 38 + 5
                                height: 38 + 5
                                radius: width / 2
                                x: root.LayoutMirroring.enabled ? 6 : parent.width - width - 6
                                y: parent.height - height - 6
                                color: ColorTokens.windowBackground
                                Accessible.ignored: true

                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 38
                                    height: 38
                                    radius: 19
                                    color: ColorTokens.accent
                                    SymbolImage {
                                        anchors.centerIn: parent
                                        width: 16
                                        height: 16
                                        name: "ProfileIcons/camera.fill"
                                        color: "white"
                                    }
                                }
                            }
                        }
                    }
                    ColumnLayout {
                        spacing: 4
                        Layout.alignment: Qt.AlignHCenter

                        StandardButtonStyle {
                            objectName: "choosePhotoButton"
                            text: qsTr("Choose Photo…")
                            enabled: root.canUpload
                            onClicked: root.choosePhoto()
                            Layout.alignment: Qt.AlignHCenter
                        }
                        RoleText {
                            role: "caption"
                            text: qsTr("JPEG, PNG, WebP, or HEIC · Drag and drop supported")
                            horizontalAlignment: Text.AlignHCenter
                            Layout.alignment: Qt.AlignHCenter
                        }
                    }
                    Item { implicitHeight: 0 }
                }

                ColumnLayout {
                    id: cropState
                    objectName: "cropState"
                    visible: frame.hasPhoto
                    width: parent.width
                    spacing: 12

                    Item {
                        objectName: "cropPreview"
                        implicitWidth: 264
                        implicitHeight: 264
                        Layout.alignment: Qt.AlignHCenter
                        clip: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Selected profile picture preview")

                        Rectangle {
                            anchors.fill: parent
                            color: Qt.rgba(0, 0, 0, 0.88)
                        }
                        FramedPhoto {
                            objectName: "framedPhoto"
                            // The lint of Qt 6.4 knows no QImage type, which QML hands over as it is.
                            image: frame.photo // qmllint disable type
                            width: root.cropLayout.displayWidth
                            height: root.cropLayout.displayHeight
                            x: (parent.width - width) / 2 + root.liveOffset.x
                            y: (parent.height - height) / 2 + root.liveOffset.y
                        }
                        // The dimmed area outside the circle.
                        Canvas {
                            anchors.fill: parent
                            onPaint: {
                                const context = getContext("2d")
                                context.reset()
                                context.fillStyle = Qt.rgba(0, 0, 0, 0.56)
                                context.beginPath()
                                context.rect(0, 0, width, height)
                                context.arc(width / 2, height / 2, frame.diameter / 2, 0, 2 * Math.PI, true)
                                context.fill()
                            }
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: frame.diameter
                            height: frame.diameter
                            radius: width / 2
                            color: "transparent"
                            border.width: root.isDropTargeted ? 2.5 : 1.5
                            border.color: root.isDropTargeted ? ColorTokens.accent : Qt.rgba(1, 1, 1, 0.85)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 13
                            color: "transparent"
                            border.width: 1
                            border.color: ColorTokens.cardStroke
                        }
                        DragHandler {
                            target: null
                            dragThreshold: 0
                            onTranslationChanged: root.dragDelta = Qt.point(translation.x, translation.y)
                            onActiveChanged: {
                                if (active)
                                    return
                                root.dragBase = frame.clampOffset(root.dragBase.x + root.dragDelta.x,
                                                                  root.dragBase.y + root.dragDelta.y, root.zoom)
                                root.dragDelta = Qt.point(0, 0)
                            }
                        }
                    }
                    FormSlider {
                        objectName: "zoom"
                        from: 1
                        to: 4
                        stepSize: 0
                        value: root.zoom
                        trackWidth: 264 - 48
                        minimumSymbol: "ProfileIcons/minus.magnifyingglass"
                        maximumSymbol: "ProfileIcons/plus.magnifyingglass"
                        accessibleName: qsTr("Zoom")
                        onMoved: value => root.zoom = value
                        Layout.alignment: Qt.AlignHCenter
                    }
                    RowLayout {
                        spacing: 8
                        Layout.alignment: Qt.AlignHCenter

                        StandardButtonStyle {
                            objectName: "chooseAnotherButton"
                            text: qsTr("Choose Another…")
                            onClicked: root.choosePhoto()
                        }
                        StandardButtonStyle {
                            objectName: "resetCropButton"
                            visible: root.zoom > 1.01 || Math.abs(root.dragBase.x) > 1 || Math.abs(root.dragBase.y) > 1
                            text: qsTr("Reset Crop")
                            onClicked: root.resetCrop()
                        }
                    }
                }
            }

            RowLayout {
                visible: frame.isSaving || frame.isDecoding
                spacing: 8
                Layout.alignment: Qt.AlignHCenter
                BusyIndicator {
                    running: parent.visible
                    implicitWidth: 18
                    implicitHeight: 18
                }
                RoleText {
                    role: "caption"
                    text: frame.isSaving ? qsTr("Uploading photo…") : qsTr("Opening photo…")
                }
            }
        }

        Rectangle {
            height: 1
            color: ColorTokens.separator
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 12

            StandardButtonStyle {
                objectName: "cancelButton"
                visible: root.offersCancel && !root.allowsSkip
                text: qsTr("Cancel")
                enabled: !frame.isSaving
                onClicked: root.cancel()
            }
            Item { Layout.fillWidth: true }
            StandardButtonStyle {
                objectName: "skipButton"
                visible: root.allowsSkip
                text: qsTr("Skip")
                enabled: !frame.isSaving
                onClicked: root.skip()
            }
            AccentButtonStyle {
                id: saveButton
                objectName: "saveButton"
                text: qsTr("Save")
                enabled: frame.hasPhoto && !frame.isSaving && root.canUpload
                onClicked: frame.save(root.zoom, root.dragBase.x, root.dragBase.y)
            }
        }
    }
}
