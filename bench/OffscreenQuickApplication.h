#pragma once

#include "app/ui/TextStyles.h"

#include <QGuiApplication>
#include <QtGlobal>

namespace keystrel::bench {

// The application the views need, made once per process: offscreen, with the software scene graph drawing
// a frame as soon as it is asked for, and the typing fonts loaded. `setUp` runs once, after it is made.
template <typename SetUp> void ensureOffscreenQuickApplication(SetUp&& setUp) {
    static const auto* app = [&] {
        static int argc = 1;
        static char name[] = "keystrel-bench";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        auto* application = new QGuiApplication(argc, argv);
        TextStyles::loadFonts();
        setUp();
        return application;
    }();
    Q_UNUSED(app);
}

} // namespace keystrel::bench
