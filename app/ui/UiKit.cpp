/*
 * Offers QML views simple calls over the rules in the ui namespace, along with some text handling
 * of its own. The wrappers convert between types QML can pass and those the rules take: a grade
 * becomes its case name, and a negative number becomes an absent optional. Text splitting builds
 * up in layers, with graphemes under keyCapLabels and initials, and keyCapLabels under
 * shortcutText. Announcements go through the announcer made in the constructor, so they need the
 * instance, while the other calls QML makes here are static.
 */
#include "UiKit.h"

#include "app/support/AppShortcut.h"
#include "app/support/TextConversion.h"
#include "app/ui/AccessibleAnnouncer.h"
#include "app/ui/rules/CapsuleProgress.h"
#include "app/ui/rules/Emoji.h"
#include "app/ui/rules/Levels.h"
#include "app/ui/rules/Motion.h"
#include "app/ui/rules/PixelBucket.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTextBoundaryFinder>

namespace keystrel {
namespace {

// Indexed by the numeric value of the grade, so the order must follow the enumerators of the speed
// rule; at() throws for a value past the end.
constexpr std::array<const char*, 7> speedNames{"slow", "belowAverage", "average",      "aboveAverage",
                                                "fast", "veryFast",     "extremelyFast"};
// Tied to the order of the accuracy grades in the same way.
constexpr std::array<const char*, 6> accuracyNames{"bad",   "average",   "good",
                                                   "great", "excellent", "brilliant"};

} // namespace

UiKit::UiKit(QObject* parent) : QObject(parent), announcer_(new AccessibleAnnouncer(this)) {}

// The engine becomes the parent, so the kit is destroyed with it.
UiKit* UiKit::create(QQmlEngine* engine, QJSEngine*) {
    return new UiKit(engine);
}

QString UiKit::speedLevel(qint64 wordsPerMinute) {
    return QString::fromLatin1(speedNames.at(static_cast<std::size_t>(ui::speedLevel(wordsPerMinute))));
}

QString UiKit::accuracyLevel(float accuracyPercent) {
    return QString::fromLatin1(
        accuracyNames.at(static_cast<std::size_t>(ui::accuracyLevel(accuracyPercent))));
}

double UiKit::capsuleFillWidth(double value, double width, double height) {
    // The raw value becomes a fraction first, then a width that also depends on the bar's height.
    return ui::capsuleFillWidth(ui::capsuleFraction(value), width, height);
}

QStringList UiKit::emojiNames() {
    QStringList names;
    for (const ui::Emoji emoji : ui::allEmoji()) {
        names.append(qText(ui::caseName(emoji)));
    }
    return names;
}

QUrl UiKit::emojiSource(const QString& caseName) {
    // Held in a local because the string_view below only points into these bytes.
    const QByteArray name = caseName.toLatin1();
    const auto emoji =
        ui::emojiFromCaseName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    if (!emoji) {
        return {};
    }
    return QUrl(QStringLiteral("qrc:/keystrel/Emoji/%1.svg").arg(qText(ui::rawValue(*emoji))));
}

QStringList UiKit::graphemes(const QString& text) {
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        // Skips an empty span, so callers may take the first character of any piece.
        if (end > start) {
            pieces.append(text.mid(start, end - start));
        }
        start = end;
    }
    return pieces;
}

QStringList UiKit::keyCapLabels(const QString& text) {
    // Under three characters there is no room for a name, a plus and a key, so the text is split
    // by character.
    if (text.size() < 3 || !text.contains(QLatin1Char('+'))) {
        return graphemes(text);
    }
    QStringList names;
    qsizetype start = 0;
    for (qsizetype at = 1; at < text.size(); ++at) {
        // A plus directly at the start of a name is the key itself, not a separator. In "Ctrl++"
        // the plus at 4 ends "Ctrl" and moves start to 5; the plus at 5 equals start and is left
        // for the final append.
        if (text[at] == QLatin1Char('+') && at > start) {
            names.append(text.mid(start, at - start));
            start = at + 1;
        }
    }
    names.append(text.mid(start));
    return names;
}

bool UiKit::isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    // An item does not count as its own ancestor in Qt, hence the separate equality test.
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
}

QString UiKit::shortcutText(const QString& keys) {
    QStringList names = keyCapLabels(keys);
    if (names.size() < 2) {
        return keys;
    }
    // The desktop's own names: Qt's catalogue calls them "Control" and "Mayúsculas" in Spanish.
    for (qsizetype at = 0; at + 1 < names.size(); ++at) {
        QString& name = names[at];
        if (name == QLatin1String("Ctrl")) {
            name = tr("Ctrl", "the Control key, as keyboards and menus name it");
        } else if (name == QLatin1String("Shift")) {
            name = tr("Shift", "the Shift key, as keyboards and menus name it");
        } else if (name == QLatin1String("Alt")) {
            name = tr("Alt", "the Alt key, as keyboards and menus name it");
        } else if (name == QLatin1String("Super")) {
            name = tr("Super", "the Super (logo) key, as keyboards and menus name it");
        }
    }
    return names.join(QLatin1Char('+'));
}

QString UiKit::appShortcutText(const QString& name) {
    const auto shortcut = appShortcutNamed(name.toStdString());
    // The qualified name picks the free function, which the member of the same name would
    // otherwise hide; its text then gets the local modifier names.
    return shortcut ? shortcutText(QString::fromStdString(keystrel::shortcutText(*shortcut))) : QString();
}

void UiKit::announce(const QString& text) {
    announcer_->announce(text);
}

QString UiKit::initials(const QString& name) {
    // The first letter of each of the first two words that have one: punctuation, symbols and digits
    // around a name ("<Sam", "(Ada)") give no initial.
    QString result;
    int words = 0;
    bool inWord = false;
    bool wordHasInitial = false;
    const QStringList pieces = graphemes(name);
    for (const QString& piece : pieces) {
        const bool blank = piece.front().isSpace();
        // A new word starts here, so it may give an initial again. For "(Ada) 7 Lovelace" the
        // bracket is passed over, A is taken, 7 gives nothing and does not count as a word, and L
        // completes "AL".
        if (!blank && !inWord) {
            wordHasInitial = false;
        }
        inWord = !blank;
        // Tests the first whole code point, so letters stored as surrogate pairs count too.
        if (blank || wordHasInitial || words == 2 || !QChar::isLetter(piece.toUcs4().constFirst())) {
            continue;
        }
        // Adds the full piece, which keeps combining accents with their letter.
        result += piece;
        wordHasInitial = true;
        ++words;
    }
    return result.isEmpty() ? QStringLiteral("?") : result.toUpper();
}

qint64 UiKit::pixelBucket(double points, double scale) {
    return ui::pixelBucket(points, scale);
}

bool UiKit::entranceMayAnimate(double secondsSincePageEntry, bool motionReduced) {
    // QML passes a plain number, so a negative one stands for "absent"; zero is a real age.
    const std::optional<double> age =
        secondsSincePageEntry < 0 ? std::nullopt : std::optional<double>(secondsSincePageEntry);
    return ui::entranceMayAnimate(age, motionReduced, false);
}

double UiKit::entranceDelay(int order) {
    return ui::entranceDelaySeconds(order);
}

double UiKit::hoverScale(bool active, double maxGrowth, double longestSide) {
    // Zero is passed on as a real limit, and only a negative number leaves the growth unset.
    const std::optional<double> growth = maxGrowth < 0 ? std::nullopt : std::optional<double>(maxGrowth);
    return ui::hoverScale(active, growth, longestSide);
}

} // namespace keystrel
