#pragma once

#include "app/texts/model/RelativeDates.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The figures and dates of a text's row, written as the user's locale writes them.
class CustomTextFormat final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The shortcut of the menu's "New Custom Text…" command, as the page's tooltip names it ("Ctrl+T").
    Q_PROPERTY(QString newTextShortcut READ newTextShortcut CONSTANT)

public:
    static CustomTextFormat* create(QQmlEngine* engine, QJSEngine* script);

    explicit CustomTextFormat(QObject* parent = nullptr);
    ~CustomTextFormat() override;

    [[nodiscard]] static QString newTextShortcut();

    // A whole number with the locale's grouping ("1,234").
    Q_INVOKABLE [[nodiscard]] static QString whole(qint64 value);
    // A speed rounded to a whole number; an en dash for none and for one that is not a finite number.
    Q_INVOKABLE [[nodiscard]] static QString speed(const QVariant& wpm);
    // "yesterday", "2 weeks ago", seen from `now`.
    Q_INVOKABLE [[nodiscard]] QString relativeDate(const QDateTime& date, const QDateTime& now) const;
    // The long date and the short time.
    Q_INVOKABLE [[nodiscard]] QString fullDate(const QDateTime& date) const;

private:
    std::unique_ptr<RelativeDates> dates_;
};

} // namespace keystrel
