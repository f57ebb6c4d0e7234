/*
 * Draws a language's flag in a rounded frame, or a globe when the code has no picture. The item
 * stores just its code; `isGlobe`, `flagImage` and `paint` go through `lookUp`, which fills a
 * process-wide cache on first use. Renderers are shared between items and outside callers, so
 * painting must leave them as it found them.
 */
#include "FlagImage.h"

#include "Appearance.h"
#include "Palette.h"
#include "SymbolImage.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace keystrel {
namespace {

constexpr double flagWidth = 21;
constexpr double flagHeight = 15;

struct CachedFlag {
    std::shared_ptr<QSvgRenderer> renderer;
    bool globe = false;
};

QHash<QString, CachedFlag>& cache() {
    static QHash<QString, CachedFlag> flags;
    return flags;
}

// The result refers into the hash, and a later insertion may move the entries, so use it before
// looking up another code.
const CachedFlag& lookUp(const QString& code) {
    auto found = cache().find(code);
    if (found != cache().end()) {
        return *found;
    }
    QFile file(QStringLiteral(":/keystrel/Flags/%1.svg").arg(code));
    CachedFlag flag;
    if (!code.isEmpty() && file.open(QIODevice::ReadOnly)) {
        flag.renderer = std::make_shared<QSvgRenderer>(file.readAll());
    } else {
        // A code without a flag gets its own entry holding the globe, so the file is not tried
        // again. The black tint serves callers of `flagImage`; `paint` makes a globe in the
        // current label colour.
        flag.renderer =
            std::make_shared<QSvgRenderer>(SymbolImage::tinted(QStringLiteral("globe"), Qt::black));
        flag.globe = true;
    }
    return *cache().insert(code, flag);
}

} // namespace

FlagImage::FlagImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setImplicitSize(flagWidth, flagHeight);
    setAntialiasing(true);
    // The globe follows the label colour of the appearance.
    connect(Appearance::instance(), &Appearance::changed, this, [this] { update(); });
}

void FlagImage::setCode(const QString& code) {
    if (code_ == code) {
        return;
    }
    code_ = code;
    emit codeChanged();
    update();
}

bool FlagImage::isGlobe() const {
    return lookUp(code_).globe;
}

std::shared_ptr<QSvgRenderer> FlagImage::flagImage(const QString& code) {
    return lookUp(code).renderer;
}

void FlagImage::paint(QPainter* painter) {
    const CachedFlag& flag = lookUp(code_);
    const QRectF bounds = boundingRect();
    if (flag.globe) {
        // The globe keeps its own square proportions and follows the label colour.
        const QByteArray svg =
            SymbolImage::tinted(QStringLiteral("globe"), Palette::color(ui::SystemColor::label));
        QSvgRenderer globe(svg);
        const double side = std::min(bounds.width(), bounds.height());
        globe.render(painter, QRectF(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        return;
    }
    QPainterPath outline;
    // At 21 × 15 the inset leaves a 20 × 14 outline, which keeps the edge line inside the item.
    outline.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    painter->save();
    painter->setClipPath(outline);
    // The flag pictures are square canvases with the flag in their middle band; draw that band only.
    const QRectF viewBox = flag.renderer->viewBoxF();
    // For a 36 × 36 canvas the band is 36 × 15 / 21, about 25.7 high, and starts about 5.1 from
    // the top.
    const double bandHeight = viewBox.width() * flagHeight / flagWidth;
    flag.renderer->setViewBox(
        QRectF(viewBox.x(), viewBox.center().y() - bandHeight / 2, viewBox.width(), bandHeight));
    flag.renderer->render(painter, bounds);
    // The renderer belongs to the cache, so its full view box goes back for the next user.
    flag.renderer->setViewBox(viewBox);
    // Lifts the clip before the edge is drawn; with it, the outer half of the line would be cut
    // away.
    painter->restore();
    painter->setPen(QPen(QColor(0, 0, 0, qRound(0.18 * 255)), 0.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
}

} // namespace keystrel
