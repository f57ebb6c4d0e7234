#pragma once

#include "StoreRuleValues.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The store page's plain rules for its views: the spotlight's arrangement and carousel, the shelf card's
// pages and the rail's steps, and the colours of cards drawn over artwork, which keep the dark look
// whatever the application's appearance.
class StoreRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor placeholderColor READ placeholderColor CONSTANT)

public:
    static StoreRules* create(QQmlEngine* engine, QJSEngine* script);

    [[nodiscard]] static QColor placeholderColor();

    Q_INVOKABLE [[nodiscard]] static keystrel::SpotlightArrangementValue
    spotlightArrangement(double width, bool hasSlides, int tiles);
    Q_INVOKABLE [[nodiscard]] static keystrel::BannerLayoutValue bannerLayout(double width);
    // -1 without slides.
    Q_INVOKABLE [[nodiscard]] static int currentSlide(int index, int count);
    Q_INVOKABLE [[nodiscard]] static int nextSlide(int index, int count);
    Q_INVOKABLE [[nodiscard]] static bool carouselAdvances(int count, bool hovered, bool motionReduced);

    Q_INVOKABLE [[nodiscard]] static int shelfColumnCount(double width);
    Q_INVOKABLE [[nodiscard]] static int shelfPageCount(int entries, double width);
    // -1 for an empty slot.
    Q_INVOKABLE [[nodiscard]] static int shelfEntryAt(int page, int column, int row, int entries,
                                                      double width);
    Q_INVOKABLE [[nodiscard]] static keystrel::ShelfPageValue selectShelfPage(int page, bool forward,
                                                                              int wanted, int pageCount);
    Q_INVOKABLE [[nodiscard]] static int clampedShelfPage(int page, int pageCount);

    Q_INVOKABLE [[nodiscard]] static int railVisibleCount(double width, double cardWidth);
    // The leading card stays where it is.
    Q_INVOKABLE [[nodiscard]] static keystrel::RailPositionValue railFlags(int leadingIndex, int visible,
                                                                           int count);
    Q_INVOKABLE [[nodiscard]] static int railStep(int leadingIndex, int step, int count, int visible);
    Q_INVOKABLE [[nodiscard]] static keystrel::RailPositionValue
    railScrolled(double offsetX, double contentWidth, double containerWidth, double cardWidth, int count,
                 int leadingIndex);

    // A colour token or platform colour by its ColorTokens name, resolved for the dark appearance (high
    // contrast as the application has it); transparent for an unknown name.
    Q_INVOKABLE [[nodiscard]] static QColor darkColor(const QString& name);

private:
    explicit StoreRules(QObject* parent = nullptr);
};

} // namespace keystrel
