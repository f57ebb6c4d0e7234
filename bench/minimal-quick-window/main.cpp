// The floor Keystrel's start-up and memory are measured against (bench/compare-peers.sh): a Qt Quick window
// that shows one text, on the scene backend Keystrel chooses on the same machine (the software renderer
// where there is no GPU render node), so that the difference is Keystrel's own work.
#include "app/support/SceneBackend.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    keystrel::chooseSceneBackend();
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
Window {
    width: 1300
    height: 840
    visible: true
    title: "Minimal Qt Quick window"
    Text {
        anchors.centerIn: parent
        text: "The quick brown fox jumps over the lazy dog"
        font.pixelSize: 24
    }
}
)");
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return QGuiApplication::exec();
}
