/*
 * Builds alert and announcement values for the views from plain strings, passing severities and
 * links through the same helpers that the notices code provides. Nothing is kept between calls,
 * and the type registers itself as a QML singleton at application start.
 */
#include "NoticesFixtures.h"

#include "app/notices/session/NoticeValues.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace keystrel {

QVariant NoticesFixtures::alert(const QString& text, const QString& severity, const QString& linkTitle,
                                const QString& linkURL) const {
    // Made without a link first; the next statement fills it with whatever NoticeLink makes of the
    // title and address. The random id makes two alerts with the same text distinct.
    AppAlert made{Uuid::random(), text, alertSeverity(severity.toStdString()), std::nullopt};
    made.link = NoticeLink::make(linkTitle.toStdString(), linkURL.toStdString());
    return QVariant::fromValue(NoticeAlertValue(std::move(made)));
}

QVariant NoticesFixtures::announcement(int id, const QString& title, const QString& content,
                                       const QString& actionTitle, const QString& actionURL,
                                       const QString& imageURL) const {
    // The picture is a bare address, while the action needs a title as well, hence the two
    // different helpers.
    Announcement made{id, title, content, NoticeLink::webURL(imageURL.toStdString()),
                      NoticeLink::make(actionTitle.toStdString(), actionURL.toStdString())};
    return QVariant::fromValue(AnnouncementValue(std::move(made)));
}

} // namespace keystrel

namespace {

void registerNoticesFixtures() {
    qmlRegisterSingletonType<keystrel::NoticesFixtures>(
        "Keystrel.NoticesFixtures", 1, 0, "NoticesFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::NoticesFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerNoticesFixtures)
