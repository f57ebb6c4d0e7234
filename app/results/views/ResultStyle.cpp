/*
 * Gives QML the colours of a speed rank and the token and symbol names of a timing state, which
 * arrives as a plain number.
 */
#include "ResultStyle.h"

#include "app/results/model/SpeedShade.h"
#include "core/SectorTimer.h"

namespace keystrel {

ResultStyle::ResultStyle(QObject* parent) : QObject(parent) {}

ResultStyle* ResultStyle::create(QQmlEngine*, QJSEngine*) {
    return new ResultStyle;
}

QColor ResultStyle::speedShade(double rank) {
    // Qualified because the member of the same name hides the free function; unqualified, this
    // would call itself.
    const auto shade = keystrel::speedShade(rank);
    return QColor::fromRgbF(static_cast<float>(shade.red), static_cast<float>(shade.green),
                            static_cast<float>(shade.blue));
}

QColor ResultStyle::speedShadeText(double rank) {
    // Rank 5 still takes white and 5.5 black; a rank that is not a number takes white, which suits
    // its darkest shade.
    return speedShadeTakesBlackText(rank) ? QColor(Qt::black) : QColor(Qt::white);
}

QString ResultStyle::timingToken(int state) {
    // A number for which timingState gives nothing counts as no time.
    switch (timingState(state).value_or(TimingState::noTime)) {
    case TimingState::noTime:
        return QStringLiteral("timingNone");
    case TimingState::slow:
        return QStringLiteral("timingSlow");
    case TimingState::fasterThanPrevious:
        return QStringLiteral("timingFaster");
    case TimingState::fastest:
        return QStringLiteral("timingFastest");
    }
    return QStringLiteral("timingNone");
}

QString ResultStyle::timingSymbol(int state) {
    switch (timingState(state).value_or(TimingState::noTime)) {
    case TimingState::noTime:
        return {};
    case TimingState::slow:
        return QStringLiteral("arrow.down");
    case TimingState::fasterThanPrevious:
        return QStringLiteral("arrow.up");
    case TimingState::fastest:
        return QStringLiteral("star.fill");
    }
    return {};
}

} // namespace keystrel
