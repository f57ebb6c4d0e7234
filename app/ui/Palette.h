/*
 * Puts the colours of the `ui` rules within reach of QML bindings and of C++ callers. The getters
 * keep no colour: each passes its token to one of the two static color() overloads, which read the
 * appearance at the moment of the call. A binding therefore holds its old colour until
 * appearanceChanged makes it read again, and that one signal serves all the properties. The
 * invokable methods turn a number, a fill or nothing at all into colours, and have no change
 * signal of their own.
 */
#pragma once

#include "app/ui/rules/Palette.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Only pointers to the two engines appear in this header, so forward declarations are enough and
// the engine header is included by the source file alone.
class QQmlEngine;
class QJSEngine;

namespace keystrel {

// Hands the four channels to QColor::fromRgbF, which takes fractions from 0 to 1 and not bytes: an
// opaque mid grey is 0.5, 0.5, 0.5 with an alpha of 1.
[[nodiscard]] QColor toQColor(const ui::Rgba& colour);

// Every colour token by name (ColorTokens.cardFill, ColorTokens.typedCorrect ...) and the platform
// colours the kit uses (ColorTokens.label, ColorTokens.secondaryLabel, ColorTokens.accent ...), resolved for
// the current appearance, plus the colour rules. Bindings on a rule re-run when they also read a token.
class Palette : public QObject {
    Q_OBJECT
    // QtQuick already has a Palette type.
    QML_NAMED_ELEMENT(ColorTokens)
    QML_SINGLETON

    Q_PROPERTY(QColor typedCorrect READ typedCorrect NOTIFY appearanceChanged)
    Q_PROPERTY(QColor typedWrong READ typedWrong NOTIFY appearanceChanged)
    Q_PROPERTY(QColor typedWrongFill READ typedWrongFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor timingFastest READ timingFastest NOTIFY appearanceChanged)
    Q_PROPERTY(QColor timingFaster READ timingFaster NOTIFY appearanceChanged)
    Q_PROPERTY(QColor timingSlow READ timingSlow NOTIFY appearanceChanged)
    Q_PROPERTY(QColor caret READ caret NOTIFY appearanceChanged)
    Q_PROPERTY(QColor timingNone READ timingNone NOTIFY appearanceChanged)
    Q_PROPERTY(QColor performanceLow READ performanceLow NOTIFY appearanceChanged)
    Q_PROPERTY(QColor performanceMidLow READ performanceMidLow NOTIFY appearanceChanged)
    Q_PROPERTY(QColor performanceMid READ performanceMid NOTIFY appearanceChanged)
    Q_PROPERTY(QColor performanceFull READ performanceFull NOTIFY appearanceChanged)
    Q_PROPERTY(QColor keyNeutral READ keyNeutral NOTIFY appearanceChanged)
    Q_PROPERTY(QColor handNeutral READ handNeutral NOTIFY appearanceChanged)
    Q_PROPERTY(QColor success READ success NOTIFY appearanceChanged)
    Q_PROPERTY(QColor successFill READ successFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY appearanceChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY appearanceChanged)
    Q_PROPERTY(QColor infoFill READ infoFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor warningBannerFill READ warningBannerFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor dangerBannerFill READ dangerBannerFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapMistake READ heatmapMistake NOTIFY appearanceChanged)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor cardFillSecondary READ cardFillSecondary NOTIFY appearanceChanged)
    Q_PROPERTY(QColor cardStroke READ cardStroke NOTIFY appearanceChanged)
    Q_PROPERTY(QColor skeleton READ skeleton NOTIFY appearanceChanged)
    Q_PROPERTY(QColor untypedText READ untypedText NOTIFY appearanceChanged)
    Q_PROPERTY(QColor panelFill READ panelFill NOTIFY appearanceChanged)
    Q_PROPERTY(QColor highlightTint READ highlightTint NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green1 READ green1 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green2 READ green2 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green3 READ green3 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green4 READ green4 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green5 READ green5 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor green6 READ green6 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart0 READ chart0 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart1 READ chart1 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart2 READ chart2 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart3 READ chart3 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart4 READ chart4 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor chart5 READ chart5 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice0 READ slice0 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice1 READ slice1 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice2 READ slice2 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice3 READ slice3 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice4 READ slice4 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor slice5 READ slice5 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapStop0 READ heatmapStop0 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapStop1 READ heatmapStop1 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapStop2 READ heatmapStop2 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapStop3 READ heatmapStop3 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor heatmapStop4 READ heatmapStop4 NOTIFY appearanceChanged)
    Q_PROPERTY(QColor label READ label NOTIFY appearanceChanged)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY appearanceChanged)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel NOTIFY appearanceChanged)
    Q_PROPERTY(QColor textBackground READ textBackground NOTIFY appearanceChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY appearanceChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY appearanceChanged)
    Q_PROPERTY(QColor windowBackground READ windowBackground NOTIFY appearanceChanged)

public:
    // The QML engine calls this factory to get its singleton. The engine becomes the parent and so
    // deletes the object with itself; the script engine is not used. Each call makes a new object,
    // so two engines have one each, and both follow the same Appearance instance.
    static Palette* create(QQmlEngine* engine, QJSEngine* script);

    // Builds the pair of dark and high contrast flags that the rules take, read afresh at every
    // call, so that a getter run from appearanceChanged sees the new state.
    [[nodiscard]] static ui::Appearance currentAppearance();
    // Static, so C++ code without a Palette object can resolve a token. What it gets is a plain
    // QColor that does not follow later changes of appearance.
    [[nodiscard]] static QColor color(ui::ColorToken token);
    // The enum type of the argument picks the overload, which is why token and system colours can
    // share one name.
    [[nodiscard]] static QColor color(ui::SystemColor system);

    // Each getter backs the Q_PROPERTY of the same name. A new colour needs both, with
    // appearanceChanged as its NOTIFY signal, or bindings on it would keep the colour of the old
    // appearance.
    [[nodiscard]] QColor typedCorrect() const { return color(ui::ColorToken::typedCorrect); }
    [[nodiscard]] QColor typedWrong() const { return color(ui::ColorToken::typedWrong); }
    [[nodiscard]] QColor typedWrongFill() const { return color(ui::ColorToken::typedWrongFill); }
    [[nodiscard]] QColor timingFastest() const { return color(ui::ColorToken::timingFastest); }
    [[nodiscard]] QColor timingFaster() const { return color(ui::ColorToken::timingFaster); }
    [[nodiscard]] QColor timingSlow() const { return color(ui::ColorToken::timingSlow); }
    [[nodiscard]] QColor caret() const { return color(ui::ColorToken::caret); }
    [[nodiscard]] QColor timingNone() const { return color(ui::ColorToken::timingNone); }
    // These four are resolved for the current appearance, whereas performanceColor() hands no
    // appearance to its rule, so the two need not give equal colours.
    [[nodiscard]] QColor performanceLow() const { return color(ui::ColorToken::performanceLow); }
    [[nodiscard]] QColor performanceMidLow() const { return color(ui::ColorToken::performanceMidLow); }
    [[nodiscard]] QColor performanceMid() const { return color(ui::ColorToken::performanceMid); }
    [[nodiscard]] QColor performanceFull() const { return color(ui::ColorToken::performanceFull); }
    [[nodiscard]] QColor keyNeutral() const { return color(ui::ColorToken::keyNeutral); }
    [[nodiscard]] QColor handNeutral() const { return color(ui::ColorToken::handNeutral); }
    [[nodiscard]] QColor success() const { return color(ui::ColorToken::success); }
    [[nodiscard]] QColor successFill() const { return color(ui::ColorToken::successFill); }
    [[nodiscard]] QColor warning() const { return color(ui::ColorToken::warning); }
    [[nodiscard]] QColor danger() const { return color(ui::ColorToken::danger); }
    [[nodiscard]] QColor infoFill() const { return color(ui::ColorToken::infoFill); }
    [[nodiscard]] QColor warningBannerFill() const { return color(ui::ColorToken::warningBannerFill); }
    [[nodiscard]] QColor dangerBannerFill() const { return color(ui::ColorToken::dangerBannerFill); }
    [[nodiscard]] QColor heatmapMistake() const { return color(ui::ColorToken::heatmapMistake); }
    [[nodiscard]] QColor cardFill() const { return color(ui::ColorToken::cardFill); }
    [[nodiscard]] QColor cardFillSecondary() const { return color(ui::ColorToken::cardFillSecondary); }
    [[nodiscard]] QColor cardStroke() const { return color(ui::ColorToken::cardStroke); }
    [[nodiscard]] QColor skeleton() const { return color(ui::ColorToken::skeleton); }
    [[nodiscard]] QColor untypedText() const { return color(ui::ColorToken::untypedText); }
    [[nodiscard]] QColor panelFill() const { return color(ui::ColorToken::panelFill); }
    [[nodiscard]] QColor highlightTint() const { return color(ui::ColorToken::highlightTint); }
    // The greens count from 1 to 6, unlike the chart, slice and heatmap colours below, which count
    // from 0.
    [[nodiscard]] QColor green1() const { return color(ui::ColorToken::green1); }
    [[nodiscard]] QColor green2() const { return color(ui::ColorToken::green2); }
    [[nodiscard]] QColor green3() const { return color(ui::ColorToken::green3); }
    [[nodiscard]] QColor green4() const { return color(ui::ColorToken::green4); }
    [[nodiscard]] QColor green5() const { return color(ui::ColorToken::green5); }
    [[nodiscard]] QColor green6() const { return color(ui::ColorToken::green6); }
    // One chart colour as a property follows the appearance by itself; chartRamp() returns its six
    // colours as a list without a change signal.
    [[nodiscard]] QColor chart0() const { return color(ui::ColorToken::chart0); }
    [[nodiscard]] QColor chart1() const { return color(ui::ColorToken::chart1); }
    [[nodiscard]] QColor chart2() const { return color(ui::ColorToken::chart2); }
    [[nodiscard]] QColor chart3() const { return color(ui::ColorToken::chart3); }
    [[nodiscard]] QColor chart4() const { return color(ui::ColorToken::chart4); }
    [[nodiscard]] QColor chart5() const { return color(ui::ColorToken::chart5); }
    // The slices have tokens of their own, so a change to a chart token here leaves them alone.
    [[nodiscard]] QColor slice0() const { return color(ui::ColorToken::slice0); }
    [[nodiscard]] QColor slice1() const { return color(ui::ColorToken::slice1); }
    [[nodiscard]] QColor slice2() const { return color(ui::ColorToken::slice2); }
    [[nodiscard]] QColor slice3() const { return color(ui::ColorToken::slice3); }
    [[nodiscard]] QColor slice4() const { return color(ui::ColorToken::slice4); }
    [[nodiscard]] QColor slice5() const { return color(ui::ColorToken::slice5); }
    // Five stops, 0 to 4, the same range to which heatmapStopColor() clamps its index. A sixth
    // stop would need that bound raised as well.
    [[nodiscard]] QColor heatmapStop0() const { return color(ui::ColorToken::heatmapStop0); }
    [[nodiscard]] QColor heatmapStop1() const { return color(ui::ColorToken::heatmapStop1); }
    [[nodiscard]] QColor heatmapStop2() const { return color(ui::ColorToken::heatmapStop2); }
    [[nodiscard]] QColor heatmapStop3() const { return color(ui::ColorToken::heatmapStop3); }
    [[nodiscard]] QColor heatmapStop4() const { return color(ui::ColorToken::heatmapStop4); }
    // From here on the getters name a ui::SystemColor and so take the other color() overload. A
    // colour moved from one enum to the other needs its prefix changed here, while its QML name
    // can stay.
    [[nodiscard]] QColor label() const { return color(ui::SystemColor::label); }
    [[nodiscard]] QColor secondaryLabel() const { return color(ui::SystemColor::secondaryLabel); }
    [[nodiscard]] QColor tertiaryLabel() const { return color(ui::SystemColor::tertiaryLabel); }
    [[nodiscard]] QColor textBackground() const { return color(ui::SystemColor::textBackground); }
    [[nodiscard]] QColor separator() const { return color(ui::SystemColor::separator); }
    [[nodiscard]] QColor accent() const { return color(ui::SystemColor::accent); }
    [[nodiscard]] QColor windowBackground() const { return color(ui::SystemColor::windowBackground); }

    // The appearance goes into the rule together with the ratio, so one ratio may give different
    // colours before and after a switch. The ratio is passed on as it comes, without clamping.
    Q_INVOKABLE [[nodiscard]] QColor speedHeatColor(double speedRatio) const;
    // The fraction alone is passed to the rule, unclamped. No token is looked up on the way,
    // unlike in the two methods that follow.
    Q_INVOKABLE [[nodiscard]] QColor performanceColor(double fraction) const;
    // Works in two steps: the rule picks a colour name for the number of runs, then color()
    // resolves that name for the current appearance.
    Q_INVOKABLE [[nodiscard]] QColor practiceCalendarColor(qint64 runs) const;
    // An index out of range gives the nearest end instead of failing: -1 counts as 0, and 7 as 4.
    Q_INVOKABLE [[nodiscard]] QColor heatmapStopColor(int index) const;
    // Alpha is a byte value, clamped to 0 to 255, so 300 is opaque and -5 fully transparent; left
    // out, the colour is opaque. The appearance is not consulted, so a caller that wants a dark
    // variant has to pass another value.
    Q_INVOKABLE [[nodiscard]] QColor fromHex(quint32 rgb, int alpha = 255) const;
    // White or black text on an opaque fill, by the rule of the current appearance.
    Q_INVOKABLE [[nodiscard]] QColor labelOn(const QColor& fill) const;
    // Six colours in the order of the rule's tokens, in a variant list so that script can index
    // them. They are resolved at the call, and a list kept across a change of appearance goes
    // stale.
    Q_INVOKABLE [[nodiscard]] QVariantList chartRamp() const;
    // Built like chartRamp(), with the same six entries and the same need to be read again after a
    // change, but from the slice rule.
    Q_INVOKABLE [[nodiscard]] QVariantList sliceRamp() const;

signals:
    // Relayed from Appearance::changed by the constructor. It carries no colours; whoever listens
    // reads the ones it needs again.
    void appearanceChanged();

private:
    // Private, so code outside the class has to go through create(), which supplies the parent
    // that owns the object.
    explicit Palette(QObject* parent = nullptr);
};

} // namespace keystrel
