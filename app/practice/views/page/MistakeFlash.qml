import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The pulsing red frame over the typing panel while the last keystroke left a mistake. The panel makes
// it only while there is a mistake, so that no pulse runs otherwise.
LayerPulse {
    id: root

    lowOpacity: 0.3
    drop: 0
    halfPeriod: 0.25
    fadeCurve: "easeInOut"
    dropCurve: "easeInOut"
    sizing: "fill"
    enabled: false
    Accessible.ignored: true

    GradientFrame {
        objectName: "mistakeFrame"
        width: root.width
        height: root.height
        radius: 15
        lineWidth: 4
        startColor: ColorTokens.typedWrong
        endColor: ColorTokens.typedWrongFill
        startPoint: Qt.point(0.2, 0.5)
        endPoint: Qt.point(1.0, 0.8)
    }
}
