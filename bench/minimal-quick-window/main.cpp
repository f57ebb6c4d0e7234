// The floor Keystrel's start-up and memory are measured against (bench/compare-peers.sh): a Qt Quick window
// that shows one text, on the scene backend Keystrel chooses on the same machine (the software renderer
// where there is no GPU render node), so that the difference is Keystrel's own work.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <filesystem>

namespace {

bool hasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND") &&
        !hasRenderNode()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
            qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        }
    }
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
