#include "KeystrelQmlPlugins.h"
#include "app/ui/PlainToolTips.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickStyle>
#include <QtQuickTest>
#include <atomic>

// Pictures asked for as "image://probe/<name>": the markup tests count the requests, which a text drawn as
// markup would make.
class ImageProbe : public QQuickImageProvider {
    Q_OBJECT

public:
    ImageProbe() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        requests_.fetch_add(1);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        *size = image.size();
        return image;
    }

    Q_INVOKABLE int requests() const { return requests_.load(); }

private:
    std::atomic<int> requests_{0};
};

// Makes the kit's modules importable and uses the style and the plain tooltips the application uses.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Basic")); }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        keystrel::makeToolTipsPlain(*engine);
        // The engine takes the provider; the context property only reads its count.
        auto* probe = new ImageProbe;
        engine->addImageProvider(QStringLiteral("probe"), probe);
        engine->rootContext()->setContextProperty(QStringLiteral("imageProbe"), probe);
        // The gallery test saves its pictures here when set, for looking at the kit in light and dark.
        engine->rootContext()->setContextProperty(QStringLiteral("galleryFolder"),
                                                  qEnvironmentVariable("KEYSTREL_GALLERY"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui_qml_tests, Setup)

#include "ui_qml_tests.moc"
