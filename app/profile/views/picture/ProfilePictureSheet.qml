import QtQuick
import Keystrel.Profile

// The profile picture editor as a sheet of the window; `source` names where it was opened from for the
// usage event that its opening sends.
ProfilePictureEditor {
    id: root

    property string source

    signal close()

    onCancel: root.close()
    onComplete: root.close()

    Component.onCompleted: frame.recordOpening(source)
}
