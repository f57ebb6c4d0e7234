/*
 * Gives QML static paging calls and an announcement call, each handed on to plain C++ code. A
 * paging position leaves as a map and comes back as separate arguments, so the caller keeps it
 * between calls.
 */
#include "ShellKit.h"

#include "app/practice/session/AccessibleAnnouncer.h"
#include "app/shell/model/CarouselPaging.h"

namespace keystrel {

namespace {

QVariantMap positionMap(CarouselPosition position) {
    return {{QStringLiteral("index"), position.index}, {QStringLiteral("isReversing"), position.isReversing}};
}

} // namespace

ShellKit::ShellKit(QObject* parent) : QObject(parent), m_announcer(new AccessibleAnnouncer(this)) {}

ShellKit* ShellKit::create(QQmlEngine*, QJSEngine*) {
    return new ShellKit;
}

int ShellKit::shownCarouselIndex(int index, int count) {
    // The namespace is spelled out because the bare name would find this member and recurse
    // without end.
    return keystrel::shownCarouselIndex(index, count);
}

QVariantMap ShellKit::advanceCarousel(int index, bool isReversing, int count) {
    return positionMap(keystrel::advanceCarousel({index, isReversing}, count));
}

QVariantMap ShellKit::selectCarouselPage(int index, bool isReversing, int target, int count) {
    return positionMap(keystrel::selectCarouselPage({index, isReversing}, target, count));
}

void ShellKit::announce(const QString& text) {
    m_announcer->announce(text);
}

} // namespace keystrel
