// The country picker's first opening: the country list in the interface language, and every country's flag
// read from the shipped pictures and drawn once at the picker's size on a high-density screen.

#include "app/account/model/Countries.h"
#include "app/ui/CountryFlagImage.h"
#include "app/ui/rules/FlagScalars.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>

namespace {

QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "account_countries_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// As the flag cache makes a flag the first time a code is asked for, and the picker draws it at 18 × 16
// points on a screen of two pixels a point.
void drawFlag(const std::string& code, QImage& canvas) {
    const QString name = QString::fromStdString(keystrel::ui::countryFlagPictureName(
        QString::fromStdString(code).toStdU32String()));
    QFile file(QStringLiteral(":/keystrel/CountryFlags/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QSvgRenderer renderer(file.readAll());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.scale(2, 2);
    keystrel::CountryFlagImage::drawFlag(painter, renderer, QRectF(0, 0, 18, 16));
}

void firstOpening(benchmark::State& state, const char* locale) {
    static_cast<void>(application());
    QImage canvas(36, 32, QImage::Format_ARGB32_Premultiplied);
    int64_t drawn = 0;
    for (auto _ : state) {
        const auto countries = keystrel::countriesNamedIn(locale);
        for (const auto& country : countries) {
            drawFlag(country.code, canvas);
        }
        drawn = static_cast<int64_t>(countries.size());
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["countries"] = static_cast<double>(drawn);
}

} // namespace

BENCHMARK_CAPTURE(firstOpening, english, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstOpening, arabic, "ar")->Unit(benchmark::kMillisecond);
