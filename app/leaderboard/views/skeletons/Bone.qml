import QtQuick
import Keystrel.UI

// One still placeholder bar of a loading view.
Rectangle {
    color: ColorTokens.skeleton
    Accessible.ignored: true
}
