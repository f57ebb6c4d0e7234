import QtQuick
import Keystrel.UI

// One figure of the preview with its name above it.
Column {
    property string title
    property string value

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value

    RoleText { role: "caption"; text: parent.title; Accessible.ignored: true }
    RoleText { role: "metric"; text: parent.value; monospacedDigits: true; Accessible.ignored: true }
}
