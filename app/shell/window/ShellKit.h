#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

class AccessibleAnnouncer;

// The shell's rules for its views: the carousel's paging and spoken announcements.
class ShellKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ShellKit* create(QQmlEngine* engine, QJSEngine* script);

    Q_INVOKABLE [[nodiscard]] static int shownCarouselIndex(int index, int count);
    // The next automatic page: a map with index and isReversing.
    Q_INVOKABLE [[nodiscard]] static QVariantMap advanceCarousel(int index, bool isReversing, int count);
    // The page of a dot: a map with index and isReversing.
    Q_INVOKABLE [[nodiscard]] static QVariantMap selectCarouselPage(int index, bool isReversing, int target,
                                                                    int count);

    // Tells assistive technologies to read out the text now.
    Q_INVOKABLE void announce(const QString& text);

private:
    explicit ShellKit(QObject* parent = nullptr);

    AccessibleAnnouncer* m_announcer;
};

} // namespace keystrel
