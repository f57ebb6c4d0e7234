#pragma once

#include "support/HeldWork.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <string>

namespace keystrel::testing {

// The shell's models draw on the GUI application (fonts, palette, writing direction); offscreen.
inline void ensureGuiApplication() {
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "shell_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

} // namespace keystrel::testing
