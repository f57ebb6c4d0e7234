#include "SceneBackend.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <filesystem>

namespace keystrel {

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

void chooseSceneBackend() {
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        return;
    }
    if (!hasRenderNode()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // The software renderer draws when asked, after the platform's idle time (5 ms): a keystroke
        // would wait that long for its frame. Its animations step on the animation timer's own ticks,
        // which pace their frames without it.
        if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) {
            qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        }
    }
}

} // namespace keystrel
