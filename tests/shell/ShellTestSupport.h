#pragma once

#include "app/support/WorkExecutor.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <deque>
#include <functional>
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

// Holds background calls until the test runs them, in the order it chooses.
class HeldWork final : public WorkExecutor {
public:
    void execute(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    [[nodiscard]] std::size_t count() const { return jobs_.size(); }
    // Runs the job at `index` among the held ones and delivers its result.
    void run(std::size_t index = 0) {
        auto job = std::move(jobs_.at(index));
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
        job();
        QCoreApplication::processEvents();
    }

private:
    std::deque<std::function<void()>> jobs_;
};

} // namespace keystrel::testing
