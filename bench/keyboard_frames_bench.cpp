// The frames of the on-screen keyboard alone, offscreen with the software scene graph, in a window as wide
// as the practice page: a new guide with the hands over the keys (motion reduced: one frame, the hands
// jumping to their new pose), and with the default motion a quarter of a second after a new guide (the
// hands' 0.13 s glide and the lit key's pulse) against a quarter of a second of waiting (the pulse alone):
// the difference is what the glide costs. Those two are CPU time of the whole process, as their frames
// wait for the animation timer; their counters give the main thread's CPU a frame spent synchronising
// (where the hands paint their picture) and rendering.
#include "KeystrelQmlPlugins.h"
#include "OffscreenQuickApplication.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

using namespace keystrel;

namespace {

const char* const keyboardScene = R"(
import QtQuick
import Keystrel.Keyboard
import Keystrel.UI

Rectangle {
    property alias guide: guide
    property alias showsFingers: keyboard.showsFingers
    color: ColorTokens.windowBackground
    KeyboardGuideModel { id: guide; languageCode: "en" }
    // As wide as the practice page's column in a 1300-point window.
    OnScreenKeyboard {
        id: keyboard
        x: 218
        y: 20
        width: 864
        height: implicitHeight
        model: guide
    }
}
)";

// CPU time of the calling thread, in milliseconds.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

const QString sample = QStringLiteral("the quick brown fox jumps over the lazy dog. THE QUICK BROWN FOX!");

class KeyboardWindow {
public:
    explicit KeyboardWindow(bool showsFingers) {
        window_.resize(1300, 520);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
        // The software render loop synchronises and renders on the main thread.
        QObject::connect(&window_, &QQuickWindow::beforeSynchronizing,
                         [this] { started_ = threadMilliseconds(); });
        QObject::connect(&window_, &QQuickWindow::afterSynchronizing,
                         [this] { syncing_ += threadMilliseconds() - started_; });
        QObject::connect(&window_, &QQuickWindow::beforeRendering,
                         [this] { started_ = threadMilliseconds(); });
        QObject::connect(&window_, &QQuickWindow::afterRendering,
                         [this] { rendering_ += threadMilliseconds() - started_; });
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_);
        component.setData(keyboardScene, QUrl::fromLocalFile(QStringLiteral("KeyboardScene.qml")));
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root_) {
            qFatal("Making the keyboard failed: %s", qPrintable(component.errorString()));
        }
        root_->setProperty("showsFingers", showsFingers);
        root_->setParentItem(window_.contentItem());
        root_->setSize(QSizeF(1300, 520));
        guide_ = root_->property("guide").value<QObject*>();
        window_.show();
        frame();
    }

    // Guides the next character of the sample, as a keystroke does.
    void nextGuide() {
        QMetaObject::invokeMethod(guide_, "showGuideFor", Q_ARG(QString, sample.mid(next_, 1)),
                                  Q_ARG(bool, false));
        next_ = (next_ + 1) % sample.size();
    }

    [[nodiscard]] int frames() const { return frames_; }
    // Milliseconds of the main thread's CPU spent synchronising and rendering frames so far.
    [[nodiscard]] double syncing() const { return syncing_; }
    [[nodiscard]] double rendering() const { return rendering_; }

    // Runs the event loop until the window has shown a new frame.
    void frame() {
        auto before = frames_;
        while (frames_ == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }

    // Runs the event loop for `milliseconds`.
    static void run(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    QQuickWindow window_;
    int frames_ = 0;
    double started_ = 0;
    double syncing_ = 0;
    double rendering_ = 0;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root_;
    QObject* guide_ = nullptr;
    qsizetype next_ = 0;
};

void ensureApplication() {
    bench::ensureOffscreenQuickApplication([] {});
}

// A keystroke's frame: the lit keys and, with the hands, the pose jump to the next character's.
void keyboardGuideFrame(benchmark::State& state) {
    ensureApplication();
    Appearance::instance()->setReduceMotion(true);
    KeyboardWindow window(state.range(0) != 0);
    for (auto _ : state) {
        window.nextGuide();
        window.frame();
    }
}

// A quarter of a second with the default motion, after a new guide (`glides`) or without one.
void keyboardQuarterSecond(benchmark::State& state) {
    ensureApplication();
    Appearance::instance()->setReduceMotion(false);
    KeyboardWindow window(true);
    const bool glides = state.range(0) != 0;
    window.nextGuide();
    KeyboardWindow::run(300);
    auto frames = 0;
    const double syncing = window.syncing();
    const double rendering = window.rendering();
    for (auto _ : state) {
        auto before = window.frames();
        if (glides) {
            window.nextGuide();
        }
        KeyboardWindow::run(250);
        frames += window.frames() - before;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    if (frames > 0) {
        state.counters["sync_ms"] = (window.syncing() - syncing) / frames;
        state.counters["render_ms"] = (window.rendering() - rendering) / frames;
    }
}

} // namespace

// Whether the hands are shown over the keys (1) or the keyboard alone (0).
BENCHMARK(keyboardGuideFrame)->Arg(0)->Arg(1)->ArgName("hands")->Unit(benchmark::kMicrosecond);
// Whether a new guide starts the quarter second (1) or nothing does (0).
BENCHMARK(keyboardQuarterSecond)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("glides")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);
