#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace keystrel {

class AccessibleAnnouncer;

// The kit's computations for the QML views: grades, emoji names, text splitting, shortcut keys and motion
// numbers; and spoken announcements.
class UiKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static UiKit* create(QQmlEngine* engine, QJSEngine* script);

    // The grade's case name (slow ... extremelyFast).
    Q_INVOKABLE [[nodiscard]] static QString speedLevel(qint64 wordsPerMinute);
    // The grade's case name (bad ... brilliant).
    Q_INVOKABLE [[nodiscard]] static QString accuracyLevel(float accuracyPercent);

    // Case names of the fifty emoji, in order.
    Q_INVOKABLE [[nodiscard]] static QStringList emojiNames();
    // The picture of an emoji case (rocket, keycap4 ...); empty for a name that is no emoji.
    Q_INVOKABLE [[nodiscard]] static QUrl emojiSource(const QString& caseName);

    // User-perceived characters, so that a character of several code points stays one piece.
    Q_INVOKABLE [[nodiscard]] static QStringList graphemes(const QString& text);
    // The caps of a key text: one per key name of a combination joined by "+" ("Ctrl+Shift+M" gives Ctrl,
    // Shift and M; "Ctrl++" ends in the plus key), else one per character ("⌘K").
    Q_INVOKABLE [[nodiscard]] static QStringList keyCapLabels(const QString& text);
    // A key combination ("Ctrl+Shift+M", as Qt reads it) with its modifiers named as the interface
    // language's keyboards and desktop name them ("Strg+Umschalt+M" in German); the key stays as it is.
    Q_INVOKABLE [[nodiscard]] static QString shortcutText(const QString& keys);
    // The keys of an application shortcut by its case name ("newText"), named as `shortcutText` names them;
    // empty for an unknown one.
    Q_INVOKABLE [[nodiscard]] static QString appShortcutText(const QString& name);
    // Whether `item` is `ancestor` or lies anywhere below it; false for no item.
    Q_INVOKABLE [[nodiscard]] static bool isWithin(const QQuickItem* item, const QQuickItem* ancestor);
    // The first characters of the first two words, upper-cased; "?" when there is none.
    Q_INVOKABLE [[nodiscard]] static QString initials(const QString& name);

    Q_INVOKABLE [[nodiscard]] static qint64 pixelBucket(double points, double scale);
    // The fill of a capsule bar `width` × `height` points for a value meant as 0…1.
    Q_INVOKABLE [[nodiscard]] static double capsuleFillWidth(double value, double width, double height);

    // A negative age means the page has no entry moment.
    Q_INVOKABLE [[nodiscard]] static bool entranceMayAnimate(double secondsSincePageEntry,
                                                             bool motionReduced);
    Q_INVOKABLE [[nodiscard]] static double entranceDelay(int order);
    // A negative maxGrowth means none.
    Q_INVOKABLE [[nodiscard]] static double hoverScale(bool active, double maxGrowth, double longestSide);

    // Tells assistive technologies to read out the text now.
    Q_INVOKABLE void announce(const QString& text);

private:
    explicit UiKit(QObject* parent = nullptr);

    AccessibleAnnouncer* announcer_;
};

} // namespace keystrel
