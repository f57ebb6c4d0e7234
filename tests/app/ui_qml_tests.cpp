#include "KeystrelQmlPlugins.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

// Makes the kit's modules importable and uses the style the application uses.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Basic")); }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

QUICK_TEST_MAIN_WITH_SETUP(ui_qml_tests, Setup)

#include "ui_qml_tests.moc"
