import QtQuick
import Keystrel.UI
import Keystrel.Account

// The sheet for choosing and sending a profile picture outside the sign-in flow; `source` names where it was
// opened from for the usage event that its opening sends.
ProfilePictureEditor {
    id: root

    property string source

    signal close()

    onCancel: root.close()
    onComplete: root.close()

    Component.onCompleted: draft.recordOpening(source)
}
