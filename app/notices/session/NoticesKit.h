#pragma once

#include "NoticeValues.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The notices' rules for their views: the announcement carousel's paging.
class NoticesKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static NoticesKit* create(QQmlEngine* engine, QJSEngine* script);

    Q_INVOKABLE [[nodiscard]] static int shownCarouselIndex(int index, int count);
    // The next automatic page.
    Q_INVOKABLE [[nodiscard]] static keystrel::CarouselPositionValue
    advanceCarousel(int index, bool isReversing, int count);
    // The page of a dot.
    Q_INVOKABLE [[nodiscard]] static keystrel::CarouselPositionValue
    selectCarouselPage(int index, bool isReversing, int target, int count);

private:
    explicit NoticesKit(QObject* parent = nullptr);
};

} // namespace keystrel
