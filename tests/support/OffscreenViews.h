#pragma once

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace keystrel::testing {

// A shown offscreen window in which a feature's QML views are made with their initial properties and laid
// out; `settle` first runs `deliver` (the models' pending work) and then lets the window draw.
class OffscreenViews {
public:
    OffscreenViews(QString module, QSize size, std::function<void()> deliver = {})
        : module_(std::move(module)), deliver_(std::move(deliver)) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window.resize(size);
        window.show();
    }
    ~OffscreenViews() {
        for (QQuickItem* item : made) {
            delete item;
        }
    }
    OffscreenViews(const OffscreenViews&) = delete;
    OffscreenViews& operator=(const OffscreenViews&) = delete;

    // A view of the module ("qrc:/qt/qml/Keystrel/<module>/<file>"), in the window and laid out.
    QQuickItem* make(const QString& file, const QVariantMap& properties, qreal width, qreal height = 0) {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/%1/%2").arg(module_, file)));
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item == nullptr) {
            return nullptr;
        }
        made.push_back(item);
        item->setParentItem(window.contentItem());
        item->setWidth(width);
        if (height > 0) {
            item->setHeight(height);
        }
        settle();
        return item;
    }

    void settle() {
        for (int i = 0; i < 4; ++i) {
            if (deliver_) {
                deliver_();
            }
            QCoreApplication::processEvents();
            static_cast<void>(window.grabWindow());
        }
    }

    QQmlEngine engine;
    QQuickWindow window;
    std::vector<QQuickItem*> made;

private:
    QString module_;
    std::function<void()> deliver_;
};

} // namespace keystrel::testing
