// Draws the application icon of resources/desktop at the hicolor theme's fixed sizes, for desktops and
// taskbars that take no scalable icon:
//
//     app-icons <resources/desktop folder>
//
// writes icons/<size>x<size>/apps/com.keystrel.Keystrel.png beside the SVG, laid out as the hicolor theme is.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <array>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);
    if (argc != 2) {
        errors << "Usage: app-icons <resources/desktop folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer renderer(folder.filePath(QStringLiteral("com.keystrel.Keystrel.svg")));
    if (!renderer.isValid()) {
        errors << "Reading the icon failed: " << folder.filePath(QStringLiteral("com.keystrel.Keystrel.svg"))
               << " is no SVG picture\n";
        return 1;
    }
    constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    for (const int size : sizes) {
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString name = QStringLiteral("icons/%1x%1/apps").arg(size);
        if (!folder.mkpath(name) ||
            !picture.save(folder.filePath(name + QStringLiteral("/com.keystrel.Keystrel.png")), "PNG", 9)) {
            errors << "Writing the icon failed: " << folder.filePath(name) << " cannot be written\n";
            return 1;
        }
    }
    return 0;
}
