/*
 * Turns the numbers and dates of a text's row into display strings in the locale that QLocale()
 * names. Dates go through one RelativeDates object, built once with that locale's name, whereas
 * whole numbers ask QLocale() again at each call. Speeds pass through speedFigure first and are
 * then printed by whole.
 */
#include "CustomTextFormat.h"

#include "app/support/AppShortcut.h"
#include "app/texts/model/SpeedFigure.h"
#include "app/ui/UiKit.h"

#include <QLocale>
#include <QQmlEngine>

namespace keystrel {

namespace {

// Hands on the instant alone: milliseconds since the epoch carry no time zone.
Date date(const QDateTime& value) {
    return Date(std::chrono::milliseconds(value.toMSecsSinceEpoch()));
}

} // namespace

CustomTextFormat* CustomTextFormat::create(QQmlEngine* engine, QJSEngine*) {
    return new CustomTextFormat(engine);
}

CustomTextFormat::CustomTextFormat(QObject* parent)
    : QObject(parent), dates_(std::make_unique<RelativeDates>(QLocale().name().toStdString())) {}

CustomTextFormat::~CustomTextFormat() = default;

QString CustomTextFormat::newTextShortcut() {
    return UiKit::shortcutText(QString::fromStdString(shortcutText(AppShortcut::newCustomText)));
}

QString CustomTextFormat::whole(qint64 value) {
    return QLocale().toString(value);
}

QString CustomTextFormat::speed(const QVariant& wpm) {
    bool isNumber = false;
    const double value = wpm.toDouble(&isNumber);
    // A null value and one that does not convert to a number both reach speedFigure as no speed,
    // so a text never run shows the dash and not 0.
    const auto figure =
        speedFigure(wpm.isNull() || !isNumber ? std::nullopt : std::optional(static_cast<float>(value)));
    return figure ? whole(*figure) : QStringLiteral("\u2013");
}

QString CustomTextFormat::relativeDate(const QDateTime& value, const QDateTime& now) const {
    return QString::fromStdString(dates_->relative(date(value), date(now)));
}

QString CustomTextFormat::fullDate(const QDateTime& value) const {
    return QString::fromStdString(dates_->full(date(value)));
}

} // namespace keystrel
