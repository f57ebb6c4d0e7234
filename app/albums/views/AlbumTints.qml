pragma Singleton
import QtQuick
import Keystrel.UI

// The standard colours the album views tint their symbols and tags with, in light and dark.
QtObject {
    readonly property color blue: Appearance.isDark ? "#0a84ff" : "#007aff"
    readonly property color orange: Appearance.isDark ? "#ff9f0a" : "#ff9500"
    readonly property color green: Appearance.isDark ? "#30d158" : "#28a745"
    readonly property color red: Appearance.isDark ? "#ff453a" : "#ff3b30"
    readonly property color teal: Appearance.isDark ? "#40c8e0" : "#30b0c7"
    readonly property color purple: Appearance.isDark ? "#bf5af2" : "#af52de"
    readonly property color pink: Appearance.isDark ? "#ff375f" : "#ff2d55"
    readonly property color yellow: Appearance.isDark ? "#ffd60a" : "#f5b700"
}
