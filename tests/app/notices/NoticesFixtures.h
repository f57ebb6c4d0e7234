#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace keystrel {

// The notices' values for the views' Quick Tests, made as the notices model makes them.
class NoticesFixtures : public QObject {
    Q_OBJECT

public:
    // A noticeAlert; the severity is read as the service's is, and a blank link title means no link.
    Q_INVOKABLE QVariant alert(const QString& text, const QString& severity, const QString& linkTitle = {},
                               const QString& linkURL = {}) const;
    // An announcement; a blank action title means no action, a blank address no picture.
    Q_INVOKABLE QVariant announcement(int id, const QString& title, const QString& content = {},
                                      const QString& actionTitle = {}, const QString& actionURL = {},
                                      const QString& imageURL = {}) const;
};

} // namespace keystrel
