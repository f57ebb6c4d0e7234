import QtQuick

// The brand emblem in a square of `size` points; decoration only.
Image {
    property real size: 22

    source: "qrc:/keystrel/Brand/Emblem.svg"
    width: size
    height: size
    sourceSize.width: Math.round(size * 2)
    sourceSize.height: Math.round(size * 2)
    fillMode: Image.PreserveAspectFit
    smooth: true
    Accessible.ignored: true
}
