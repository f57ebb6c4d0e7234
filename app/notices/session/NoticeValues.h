/*
 * Wraps the notices' C++ values as QML value types. Each class holds one model value and reads its
 * properties from it on demand, turning absent optionals into empty strings or addresses. The
 * properties are constant because no setter changes the value held; a change reaches QML as a new
 * value, and the equality operators tell whether it differs from the last.
 */
#pragma once

#include "app/notices/model/CarouselPaging.h"
#include "app/notices/session/Notices.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// One alert as its bar reads it. The link's title and address are empty without a link.
class NoticeAlertValue {
    Q_GADGET
    QML_VALUE_TYPE(noticeAlert)
    QML_UNCREATABLE("the notices model makes the alerts")

    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    // "info", "warning" or "error".
    Q_PROPERTY(QString severity READ severity CONSTANT)
    Q_PROPERTY(QString linkTitle READ linkTitle CONSTANT)
    Q_PROPERTY(QUrl linkURL READ linkURL CONSTANT)

public:
    // Qt's meta-type system uses the default constructor to make an empty value before one is
    // assigned.
    NoticeAlertValue() = default;
    // Taken by value and moved in, so that a caller passing a temporary pays for no copy.
    explicit NoticeAlertValue(AppAlert alert) : alert_(std::move(alert)) {}

    // Alert ids go to QML as text, unlike the announcements' numeric ones.
    [[nodiscard]] QString id() const { return QString::fromStdString(alert_.id.text()); }
    [[nodiscard]] QString text() const { return alert_.text; }
    [[nodiscard]] QString severity() const;
    // Reading through an empty optional is undefined, hence the test here and in linkURL.
    [[nodiscard]] QString linkTitle() const { return alert_.link ? alert_.link->title : QString(); }
    [[nodiscard]] QUrl linkURL() const { return alert_.link ? alert_.link->url : QUrl(); }

    // Compares alert_ through AppAlert's own operator, so equality here means what it means there.
    friend bool operator==(const NoticeAlertValue&, const NoticeAlertValue&) = default;

private:
    AppAlert alert_;
};

// One announcement as its card reads it. The picture's address and the action are empty when absent.
class AnnouncementValue {
    Q_GADGET
    QML_VALUE_TYPE(announcement)
    QML_UNCREATABLE("the notices model makes the announcements")

    Q_PROPERTY(qint64 id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)
    Q_PROPERTY(QUrl imageURL READ imageURL CONSTANT)
    Q_PROPERTY(QString actionTitle READ actionTitle CONSTANT)
    Q_PROPERTY(QUrl actionURL READ actionURL CONSTANT)

public:
    AnnouncementValue() = default;
    explicit AnnouncementValue(Announcement announcement) : announcement_(std::move(announcement)) {}

    [[nodiscard]] qint64 id() const { return announcement_.id; }
    [[nodiscard]] QString title() const { return announcement_.title; }
    [[nodiscard]] QString content() const { return announcement_.content; }
    [[nodiscard]] QUrl imageURL() const { return announcement_.imageURL.value_or(QUrl()); }
    [[nodiscard]] QString actionTitle() const {
        return announcement_.action ? announcement_.action->title : QString();
    }
    [[nodiscard]] QUrl actionURL() const { return announcement_.action ? announcement_.action->url : QUrl(); }

    friend bool operator==(const AnnouncementValue&, const AnnouncementValue&) = default;

private:
    Announcement announcement_;
};

// Where the announcement carousel stands after a turn or a chosen dot.
class CarouselPositionValue {
    Q_GADGET
    QML_VALUE_TYPE(carouselPosition)
    QML_UNCREATABLE("the notices' paging rules make the positions")

    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool isReversing READ isReversing CONSTANT)

public:
    CarouselPositionValue() = default;
    explicit CarouselPositionValue(CarouselPosition position) : position_(position) {}

    // The stored index, which may lie outside the list: with one page, advanceCarousel returns an
    // index of 4 unchanged, and shownCarouselIndex turns it into page 0.
    [[nodiscard]] int index() const { return position_.index; }
    [[nodiscard]] bool isReversing() const { return position_.isReversing; }

    friend bool operator==(const CarouselPositionValue&, const CarouselPositionValue&) = default;

private:
    CarouselPosition position_;
};

} // namespace keystrel
