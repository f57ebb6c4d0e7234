import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The one placeholder shape: a still rounded bar. Without a width it takes what it is given.
Rectangle {
    property real boneWidth: -1
    property real boneHeight: 12

    implicitWidth: boneWidth >= 0 ? boneWidth : 0
    implicitHeight: boneHeight
    width: boneWidth >= 0 ? boneWidth : implicitWidth
    height: boneHeight
    color: ColorTokens.skeleton
    Accessible.ignored: true
}
