/*
 * Checks that the tracked caps lock state follows the lock bit in the native modifiers of key
 * events, and only while tracking is active. The events go to a throwaway object, so tracking has
 * to notice them application-wide.
 */
#include "QuickFixture.h"
#include "capslock/CapsLockTracking.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <xcb/xcb.h>

using namespace keystrel;

namespace {

class CapsLock : public QuickFixture {
protected:
    // A key event as the platform delivers it, with its native modifier state.
    static void key(quint32 nativeModifiers, Qt::Key code = Qt::Key_A) {
        // The Qt modifiers stay empty, which leaves the native ones as the only source of the lock
        // state.
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, 0, 0, nativeModifiers, "a");
        QObject receiver;
        QCoreApplication::sendEvent(&receiver, &event);
    }
};

} // namespace

TEST_F(CapsLock, FollowsTheLockBitOfKeyEventsWhileActive) {
    CapsLockTracking tracking;
    QSignalSpy changes(&tracking, &CapsLockTracking::capsLockChanged);
    key(XCB_MOD_MASK_LOCK);
    EXPECT_FALSE(tracking.capsLock());
    tracking.setActive(true);
    key(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_SHIFT);
    EXPECT_TRUE(tracking.capsLock());
    key(XCB_MOD_MASK_LOCK);
    // Two events in a row carried the lock bit, but the state changed once, so one signal is
    // expected.
    EXPECT_EQ(changes.size(), 1);
    key(XCB_MOD_MASK_SHIFT);
    EXPECT_FALSE(tracking.capsLock());
    tracking.setActive(false);
    key(XCB_MOD_MASK_LOCK);
    EXPECT_FALSE(tracking.capsLock());
    // Off X11 there is no server to ask.
    EXPECT_FALSE(CapsLockTracking::queryCapsLock().has_value());
}
