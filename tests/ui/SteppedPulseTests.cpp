#include "app/ui/SteppedPulse.h"
#include "support/QtTestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>

using keystrel::SteppedPulse;

namespace {

bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return done();
}

} // namespace

// Every curve reaches the low opacity at half the period, comes back to 1 at the whole, and runs the way
// back as the way out backwards, as a pulse that reverses itself does.
TEST(SteppedPulse, EachCurveGoesDownAndComesBackTheWayItWent) {
    for (const QString curve : {"easeInOut", "cubicIn", "sineInOut"}) {
        SCOPED_TRACE(curve.toStdString());
        EXPECT_DOUBLE_EQ(SteppedPulse::valueAt(0, 0.4, 0.5, curve), 1);
        EXPECT_NEAR(SteppedPulse::valueAt(0.5, 0.4, 0.5, curve), 0.4, 1e-6);
        EXPECT_NEAR(SteppedPulse::valueAt(1.0, 0.4, 0.5, curve), 1, 1e-6);
        for (const double offset : {0.05, 0.2, 0.4}) {
            EXPECT_NEAR(SteppedPulse::valueAt(0.5 - offset, 0.4, 0.5, curve),
                        SteppedPulse::valueAt(0.5 + offset, 0.4, 0.5, curve), 1e-6);
        }
    }
}

TEST(SteppedPulse, TheCurveShapesTheWayAndAnUnknownOneEasesInAndOut) {
    // A quarter of the way down in time: cubicIn has hardly left full opacity; sineInOut eases in less
    // than the cubic Bezier of easeInOut.
    const double cubicIn = SteppedPulse::valueAt(0.125, 0, 0.5, "cubicIn");
    const double easeInOut = SteppedPulse::valueAt(0.125, 0, 0.5, "easeInOut");
    const double sineInOut = SteppedPulse::valueAt(0.125, 0, 0.5, "sineInOut");
    EXPECT_GT(cubicIn, easeInOut);
    EXPECT_LT(sineInOut, easeInOut);
    EXPECT_DOUBLE_EQ(SteppedPulse::valueAt(0.125, 0, 0.5, "bounce"), easeInOut);
    EXPECT_DOUBLE_EQ(SteppedPulse::valueAt(0.3, 0.5, 0, "cubicIn"), 1);
}

// A pulse of a few cycles stops stepping once they are done, at full opacity, and a restart runs them anew.
TEST(SteppedPulse, AFewCyclesEndAtFullOpacityUntilARestart) {
    keystrel::testing::ensureApplication();
    SteppedPulse pulse;
    pulse.setHalfPeriod(0.05);
    pulse.setCycles(2);
    pulse.setRunning(true);
    EXPECT_TRUE(pulse.isPulsing());
    EXPECT_TRUE(waitFor([&] { return pulse.value() < 1; }));
    EXPECT_TRUE(waitFor([&] { return !pulse.isPulsing(); }));
    EXPECT_EQ(pulse.value(), 1);
    EXPECT_TRUE(pulse.isRunning());
    pulse.restart();
    EXPECT_TRUE(pulse.isPulsing());
    pulse.setRunning(false);
    EXPECT_FALSE(pulse.isPulsing());
    // A stopped pulse is not started by a restart.
    pulse.restart();
    EXPECT_FALSE(pulse.isPulsing());
}
