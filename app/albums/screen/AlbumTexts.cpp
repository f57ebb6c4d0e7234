/*
 * Builds the display strings of the albums area from raw counts, ratings, dates and failures.
 * Apart from create(), which gives QML its instance, the functions are static and keep no state,
 * so C++ callers need no object. Wording goes through tr(), whole numbers mostly through
 * integerText(), and fractions through ICU-style helpers given localeName(). Values that cannot be
 * shown as numbers, such as NaN, are replaced before any cast to an integer.
 */
#include "AlbumTexts.h"

#include "app/albums/model/ReviewRules.h"
#include "app/support/TextConversion.h"
#include "core/ClockText.h"
#include "core/IcuLocale.h"
#include "core/NumberText.h"

#include <QLocale>
#include <QQmlEngine>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <cmath>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

// One fraction digit at most, as plain decimals and percentages ask for.
QString shortDecimal(double value) {
    return qText(decimalText(AlbumTexts::localeName(), value, 0, 1));
}

} // namespace

AlbumTexts* AlbumTexts::create(QQmlEngine* engine, QJSEngine*) {
    auto* texts = new AlbumTexts;
    // The object has no parent, so the QML engine is made its owner and deletes it.
    QQmlEngine::setObjectOwnership(texts, QQmlEngine::JavaScriptOwnership);
    static_cast<void>(engine);
    return texts;
}

// Read from the default QLocale on every call, so a changed default takes effect with the next
// text.
std::string AlbumTexts::localeName() {
    return QLocale().name().toStdString();
}

// A service message is shown as received, without translation. The generic kind leaves the switch
// and shares the closing text with any value outside the enum.
QString AlbumTexts::failureText(const AlbumFailure& failure) {
    switch (failure.kind) {
    case AlbumFailure::Kind::serviceMessage:
        return qText(failure.message);
    case AlbumFailure::Kind::offline:
        return tr("Unable to connect to the server. Please check your internet connection and try again.");
    case AlbumFailure::Kind::notConnected:
        return tr("Your account is not connected to Keystrel yet.");
    case AlbumFailure::Kind::noPractisableTexts:
        return tr("This album has no texts Keystrel can practise.");
    case AlbumFailure::Kind::generic:
        break;
    }
    return tr("Something went wrong. Please try again.");
}

QString AlbumTexts::primaryActionTitle(AlbumPrimaryAction action) {
    switch (action) {
    case AlbumPrimaryAction::getIt:
        return tr("Get It");
    case AlbumPrimaryAction::download:
        return tr("Download");
    case AlbumPrimaryAction::start:
        return tr("Start");
    case AlbumPrimaryAction::resume:
        return tr("Continue");
    case AlbumPrimaryAction::goAgain:
        return tr("Go Again");
    }
    return tr("Get It");
}

QString AlbumTexts::attemptCountText(qint64 count) {
    if (count == 1) {
        return tr("1 Attempt");
    }
    return tr("%1 Attempts").arg(integerText(count));
}

// Bounds of zero or less are left out, and a NaN accuracy fails its comparison and is left out
// too. With 0, 40 and 95 the result is "+40 WPM · +95% Accuracy".
std::optional<QString> AlbumTexts::stepRequirementsText(qint64 minimumAttempts, qint64 minimumWpm,
                                                        float minimumAccuracy) {
    QStringList pieces;
    if (minimumAttempts > 0) {
        pieces << tr("Min. %1 Attempts").arg(integerText(minimumAttempts));
    }
    if (minimumWpm > 0) {
        pieces << tr("+%1 WPM").arg(integerText(minimumWpm));
    }
    if (minimumAccuracy > 0) {
        pieces << tr("+%1% Accuracy").arg(shortDecimal(minimumAccuracy));
    }
    if (pieces.isEmpty()) {
        return std::nullopt;
    }
    return pieces.join(QStringLiteral(" \u00B7 "));
}

QString AlbumTexts::accuracyPercentText(float accuracy) {
    // The percent formatter takes a fraction, hence the division: 96.5 goes in as 0.965.
    return qText(percentText(localeName(), static_cast<double>(accuracy) / 100.0, 0, 1));
}

QString AlbumTexts::stepNumberText(qint64 sequence) {
    // Padding is done in ASCII digits first and the digits are localized afterwards: 7 becomes
    // "07", 123 stays as it is, and a negative number skips the padding.
    const QString digits = sequence < 0 ? QString::number(sequence)
                                        : QStringLiteral("%1").arg(sequence, 2, 10, QLatin1Char('0'));
    return qText(localizeDigits(digits.toStdString(), localeName()));
}

QString AlbumTexts::lockedStepText(qint64 sequence) {
    return tr("Locked until you complete text #%1").arg(integerText(sequence - 1));
}

QString AlbumTexts::bestWpmText(float wpm) {
    // Casting NaN or infinity to an integer is undefined, so both become 0 first; 72.5 gives 73.
    const double rounded = std::isfinite(wpm) ? std::round(static_cast<double>(wpm)) : 0.0;
    return integerText(static_cast<qint64>(rounded)) + QStringLiteral(" WPM");
}

QString AlbumTexts::integerText(qint64 value, bool grouped) {
    QLocale locale;
    if (!grouped) {
        // Adds the flag to the existing options of this local copy, which keeps the others and
        // leaves the default locale alone.
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return locale.toString(value);
}

QString AlbumTexts::ratingText(float rating) {
    return qText(decimalText(localeName(), std::isfinite(rating) ? rating : 0.0F, 1));
}

QString AlbumTexts::cardRatingText(float rating, qint64 reviews) {
    return ratingText(rating) + QStringLiteral(" (") + integerText(reviews) + QStringLiteral(")");
}

int AlbumTexts::shownStars(double rating) {
    // Rounds before the limit is applied, so 4.5 draws five stars; NaN and infinity draw none.
    return static_cast<int>(drawnStars(std::isfinite(rating) ? static_cast<int64_t>(std::round(rating)) : 0));
}

QString AlbumTexts::ratingsCountText(qint64 count) {
    // tr() picks the plural form from an int, so the 64-bit count is clamped first: -3 reads as 0,
    // and 3,000,000,000 as 2,147,483,647. The three count texts below do the same.
    return tr("%n Rating(s)", "", static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX)));
}

QString AlbumTexts::downloadsCountText(qint64 count) {
    return tr("%n Download(s)", "", static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX)));
}

QString AlbumTexts::textsCountText(qint64 count) {
    return tr("%n Texts", "", static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX)));
}

QString AlbumTexts::albumsCountText(qint64 count) {
    return tr("%n Albums", "", static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX)));
}

QString AlbumTexts::progressCountText(qint64 passed, qint64 total) {
    return tr("%1 of %2 texts").arg(integerText(passed), integerText(total));
}

QString AlbumTexts::statsSpeedText(bool hasFigures, double speed) {
    // Unlike bestWpmText(), a speed that is not finite shows the dash here, not 0.
    if (!hasFigures || !std::isfinite(speed)) {
        return QStringLiteral("\u2014");
    }
    return integerText(static_cast<qint64>(std::round(speed)));
}

QString AlbumTexts::statsAccuracyText(bool hasFigures, double accuracy) {
    if (!hasFigures || !std::isfinite(accuracy)) {
        return QStringLiteral("\u2014");
    }
    // The value is already a percentage, so it is not divided by 100 and the sign is simply
    // appended.
    return qText(decimalText(localeName(), accuracy, 1)) + QStringLiteral("%");
}

QString AlbumTexts::keptStatusText(qint64 passed, qint64 total, bool completed,
                                   const std::optional<QDateTime>& lastAttempt, const QDateTime& now) {
    const QString base = tr("%1 of %2 texts passed").arg(integerText(passed), integerText(total));
    const QString dot = QStringLiteral(" \u00B7 ");
    // Completion is tested first, so a finished album never shows the age of its last attempt.
    if (completed) {
        return tr("Completed") + dot + base;
    }
    if (lastAttempt) {
        return base + dot + relativeDateText(*lastAttempt, now);
    }
    return base;
}

// Measures the first hour in elapsed seconds and everything later in local calendar days. From
// 23:50 to 00:10 is "20 minutes ago", but from 23:00 to 00:30 is "yesterday", although just 90
// minutes passed. The tests run from short to long, and each relies on the earlier ones having
// returned.
QString AlbumTexts::relativeDateText(const QDateTime& then, const QDateTime& now) {
    const qint64 seconds = then.secsTo(now);
    // A time in the future gives a negative difference and also reads as "now".
    if (seconds < 60) {
        return tr("now");
    }
    if (seconds < 3600) {
        return tr("%n minute(s) ago", "", static_cast<int>(seconds / 60));
    }
    const qint64 days = then.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days < 1) {
        return tr("%n hour(s) ago", "", static_cast<int>(seconds / 3600));
    }
    if (days == 1) {
        return tr("yesterday");
    }
    if (days < 7) {
        return tr("%n day(s) ago", "", static_cast<int>(days));
    }
    if (days < 30) {
        // Whole weeks, rounded down: 7 to 13 days are "last week", 29 days are 4 weeks.
        const int weeks = static_cast<int>(days / 7);
        return weeks == 1 ? tr("last week") : tr("%n week(s) ago", "", weeks);
    }
    if (days < 365) {
        // Months count as 30 days, so 59 days are still "last month" and 364 days are 12 months.
        const int months = static_cast<int>(days / 30);
        return months == 1 ? tr("last month") : tr("%n month(s) ago", "", months);
    }
    const int years = static_cast<int>(days / 365);
    return years == 1 ? tr("last year") : tr("%n year(s) ago", "", years);
}

QString AlbumTexts::reviewDateText(const QDateTime& date) {
    // Uses ICU's medium date style. The caller owns the formatter that ICU returns, hence the
    // unique_ptr; if none could be made, Qt's short format stands in.
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icuLocale(localeName())));
    if (!format) {
        return QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat);
    }
    icu::UnicodeString text;
    // ICU takes milliseconds since the epoch, and the formatter's own time zone decides which day
    // is shown.
    format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    std::string result;
    text.toUTF8String(result);
    return qText(result);
}

// Counts grapheme clusters, not UTF-16 units, so an "e" followed by a combining accent is one
// character and is never cut in two.
QString AlbumTexts::firstCharacters(const QString& text, int count) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && graphemes.toNextBoundary() != -1) {
        ++taken;
    }
    // Running out of text early returns it whole. Otherwise the finder stands just after the last
    // cluster taken, and a count of zero or less leaves it at the start, giving an empty string.
    return taken < count ? text : text.left(graphemes.position());
}

QString AlbumTexts::invitationTitle(bool completed) {
    return completed ? tr("Album completed") : tr("Enjoying the album?");
}

// An empty title selects a sentence without the quotation marks, which would otherwise enclose
// nothing.
QString AlbumTexts::invitationMessage(bool completed, const QString& title) {
    if (completed) {
        return title.isEmpty() ? tr("You finished every text. Tell others what you thought.")
                               : tr("You finished \u201C%1\u201D. Tell others what you thought.").arg(title);
    }
    // The milestone is the first pass that brings the passed texts to a tenth of the album or more: on a
    // short album one text is already a fifth or a half, so the share is not named.
    return title.isEmpty()
               ? tr("You have passed a tenth or more of this album. Tell others what you think.")
               : tr("You have passed a tenth or more of \u201C%1\u201D. Tell others what you think.")
                     .arg(title);
}

} // namespace keystrel
