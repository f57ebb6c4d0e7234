/*
 * Picks Qt Quick's software renderer when /dev/dri holds no render node, such as renderD128,
 * unless the environment already names a backend; it has to run before the first Quick window is
 * created.
 */
#include "SceneBackend.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <filesystem>

namespace keystrel {

namespace {

bool hasRenderNode() {
    std::error_code error;
    // A folder that cannot be opened sets the error and gives an empty loop, so it counts as
    // having no render node.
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
    }
}

} // namespace keystrel
