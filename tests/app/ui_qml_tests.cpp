#include "KeystrelQmlPlugins.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// Makes the kit's modules importable and uses the style the application uses.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Basic")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The gallery test saves its pictures here when set, for looking at the kit in light and dark.
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"),
                                                  qEnvironmentVariable("KEYSTREL_GALLERY"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui_qml_tests, Setup)

#include "ui_qml_tests.moc"
