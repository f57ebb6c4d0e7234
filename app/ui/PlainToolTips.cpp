#include "PlainToolTips.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

Q_LOGGING_CATEGORY(toolTipsLog, "ui")

namespace keystrel {

void makeToolTipsPlain(QQmlEngine& engine) {
    // The shared instance belongs to the engine, so it outlives the item that reached it.
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "import QtQuick.Controls\n"
        "Item { Component.onCompleted: ToolTip.toolTip.contentItem.textFormat = Text.PlainText }",
        QUrl());
    const std::unique_ptr<QObject> reacher(component.create());
    if (!reacher) {
        qCCritical(toolTipsLog).noquote()
            << QStringLiteral("Making the tooltips plain failed: %1").arg(component.errorString());
    }
}

} // namespace keystrel
