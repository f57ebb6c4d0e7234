// Draws the avatar pictures into resources/avatars: the speed tyre of each speed class, and the ring of
// every static avatar of avatars.json with its "art" (a Twemoji or Tabler picture of resources/) sitting on
// it. Each picture is square and transparent inside the ring, where the racer's own picture shows.
//
//     avatars <resources folder>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextStream>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

constexpr int smallSide = 160;
constexpr int largeSide = 320;
// The racer's picture covers the inner two thirds; the ring overlaps its edge a little.
constexpr double innerRadius = 0.31;
constexpr double outerRadius = 0.485;

struct SpeedClass {
    const char* name;
    const char* rim;
    int treads;
};

constexpr std::array<SpeedClass, 7> speedClasses{{
    {"slow", "#94A3B8", 12},
    {"below-average", "#38BDF8", 14},
    {"average", "#22C55E", 16},
    {"above-average", "#14B8A6", 18},
    {"fast", "#FACC15", 20},
    {"very-fast", "#F97316", 22},
    {"extremely-fast", "#EF4444", 24},
}};

QPainterPath annulus(double side, double inner, double outer) {
    const QPointF centre(side / 2, side / 2);
    QPainterPath path;
    path.addEllipse(centre, side * outer, side * outer);
    path.addEllipse(centre, side * inner, side * inner);
    return path;
}

QImage blank(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "Writing " << path << " failed\n";
        return false;
    }
    return true;
}

QImage tyre(const SpeedClass& speed, int side) {
    QImage image = blank(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(annulus(side, innerRadius, outerRadius), QColor("#1F2937"));
    // The treads: short bars across the outer half of the rubber.
    const QPointF centre(side / 2.0, side / 2.0);
    painter.setPen(QPen(QColor("#4B5563"), side * 0.022, Qt::SolidLine, Qt::RoundCap));
    for (int tread = 0; tread < speed.treads; ++tread) {
        const double angle = 2 * M_PI * tread / speed.treads;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * side * 0.405, centre + direction * side * 0.465);
    }
    // The rim in the speed class's colour.
    painter.fillPath(annulus(side, innerRadius, innerRadius + 0.045), QColor(speed.rim));
    painter.setPen(QPen(QColor(255, 255, 255, 90), side * 0.008));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, side * outerRadius, side * outerRadius);
    return image;
}

QImage ring(const nlohmann::json& entry, const QString& resources, int side) {
    QImage image = blank(side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto colours = entry.at("ring");
    QLinearGradient gradient(0, 0, side, side);
    gradient.setColorAt(0, QColor(QString::fromStdString(colours.at(0).get<std::string>())));
    gradient.setColorAt(1, QColor(QString::fromStdString(colours.at(1).get<std::string>())));
    painter.fillPath(annulus(side, innerRadius, outerRadius), gradient);
    const QPointF centre(side / 2.0, side / 2.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 110), side * 0.01));
    painter.drawEllipse(centre, side * (outerRadius - 0.01), side * (outerRadius - 0.01));

    // The art on a white disc at the upper trailing side of the ring, clear of the badges that the views
    // put on the lower trailing corner.
    const double badge = side * 0.36;
    const double along = side * (innerRadius + outerRadius) / 2;
    const QPointF spot = centre + QPointF(std::cos(M_PI / 4), -std::sin(M_PI / 4)) * along;
    painter.setPen(QPen(QColor(QString::fromStdString(colours.at(1).get<std::string>())), side * 0.014));
    painter.setBrush(QColor("#FFFFFF"));
    painter.drawEllipse(spot, badge / 2, badge / 2);
    QFile file(resources + "/" + QString::fromStdString(entry.at("art").get<std::string>()));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "Reading " << file.fileName() << " failed\n";
        return {};
    }
    QByteArray svg = file.readAll();
    if (entry.contains("artColor")) {
        svg.replace("currentColor", QByteArray::fromStdString(entry.at("artColor").get<std::string>()));
    }
    QSvgRenderer art(svg);
    const double inset = badge * 0.17;
    art.render(&painter, QRectF(spot.x() - badge / 2 + inset, spot.y() - badge / 2 + inset, badge - 2 * inset,
                                badge - 2 * inset));
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: avatars <resources folder>\n";
        return 2;
    }
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString folder = resources + "/avatars";
    bool written = true;
    for (const SpeedClass& speed : speedClasses) {
        const QString base = folder + "/tyre_" + speed.name;
        written = save(tyre(speed, smallSide), base + "_small.png") && written;
        written = save(tyre(speed, largeSide), base + "_large.png") && written;
    }
    QFile catalogue(folder + "/avatars.json");
    if (!catalogue.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "Reading " << catalogue.fileName() << " failed\n";
        return 1;
    }
    for (const auto& entry : nlohmann::json::parse(catalogue.readAll().toStdString())) {
        if (entry.value("kind", "") != "static") {
            continue;
        }
        const QString base = folder + "/" + QString::fromStdString(entry.at("asset").get<std::string>());
        const QImage small = ring(entry, resources, smallSide);
        const QImage large = ring(entry, resources, largeSide);
        written = !small.isNull() && !large.isNull() && save(small, base + "_sm.png") &&
                  save(large, base + "_bg.png") && written;
    }
    return written ? 0 : 1;
}
