// A keystroke in the editor sheet of My Texts, offscreen with the software scene graph, as the main thread
// lives it: the key reaches the content field, the field hands its text to the editor's state, whose checks
// run (on the worker for a long content) and come back, and the window polishes, synchronises and renders
// the frame the key asked for. Keys alternate between typing a letter and taking it back, at the end of the
// content, with the view following the cursor.
#include "KeystrelQmlPlugins.h"
#include "OffscreenQuickApplication.h"
#include "app/texts/library/CustomTextEditorState.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"
#include "texts_app/CustomTextsWorld.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

using namespace keystrel;

namespace {

const char* const words[] = {"the",   "quick", "brown",  "fox",    "jumps", "over",  "lazy",  "dog",
                             "while", "every", "typist", "learns", "to",    "keep",  "their", "fingers",
                             "on",    "home",  "row",    "keys",   "speed", "comes", "from",  "rhythm"};

// Prose of exactly `units` UTF-16 units: one paragraph, or a line break after every `lineWords` words.
std::string prose(std::size_t units, std::size_t lineWords = 0) {
    std::string text;
    for (std::size_t index = 0; text.size() < units; ++index) {
        text += words[index % std::size(words)];
        text += lineWords > 0 && index % lineWords == lineWords - 1 ? "\n" : index % 11 == 10 ? ". " : " ";
    }
    text.resize(units);
    return text;
}

class Sheet {
public:
    explicit Sheet(std::size_t units, std::size_t lineWords = 0) {
        world_.model->newDraft();
        auto draft = *world_.model->editedDraft();
        draft.title = "A new text";
        draft.content = prose(units, lineWords);
        world_.model->keepEdits(draft);

        window_.resize(700, 760);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_,
                                QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Texts/CustomTextEditor.qml")));
        root_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(world_.model.get())}})));
        if (!root_) {
            qFatal("Making the editor failed: %s", qPrintable(component.errorString()));
        }
        root_->setParentItem(window_.contentItem());
        window_.show();
        frame();
        editor_ = root_->findChild<QQuickItem*>(QStringLiteral("editor"));
        if (!editor_) {
            qFatal("The editor sheet has no content editor");
        }
        editing_ = root_->findChild<CustomTextEditorState*>(QStringLiteral("editorState"));
        if (!editing_) {
            qFatal("The editor sheet has no state");
        }
        editor_->forceActiveFocus();
        editor_->setProperty("cursorPosition", editor_->property("length"));
        settle();
    }

    // Ctrl+V with `text` on the clipboard, then Ctrl+A and Backspace, which the caller leaves out of its
    // timing.
    void paste() {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(editor_, &event);
        frame();
    }

    void clear() {
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(editor_, &all);
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(editor_, &erase);
        settle(500);
    }

    void keystroke() {
        const bool types = typed_++ % 2 == 0;
        QKeyEvent event(QEvent::KeyPress, types ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        types ? QStringLiteral("a") : QString());
        QCoreApplication::sendEvent(editor_, &event);
        frame();
    }

    // Runs the event loop until the checks of the latest content are in, and a moment after.
    void awaitChecks() {
        while (editing_->isChecking()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        // Idle meanwhile: the frame that the checks ask for is drawn, and no CPU is spent waiting.
        QEventLoop moment;
        QTimer::singleShot(20, &moment, &QEventLoop::quit);
        moment.exec();
    }

    // Lets the checks of the content come back and the idle layout finish, so that a measurement starts from
    // a window at rest.
    void settle(qint64 milliseconds = 3000) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        frame();
    }

    // Runs the event loop until the window has shown a new frame.
    void frame() {
        const auto before = frames_;
        while (frames_ == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }

private:
    testing::CustomTextsWorld world_;
    QQuickWindow window_;
    int frames_ = 0;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root_;
    QQuickItem* editor_ = nullptr;
    CustomTextEditorState* editing_ = nullptr;
    int typed_ = 0;
};

void ensureApplication() {
    bench::ensureOffscreenQuickApplication([] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Appearance::instance()->setReduceMotion(true);
    });
}

// The main thread's time for one key and its frame, with the content `units` long in one paragraph or in
// lines of `lineWords` words; the slowest key of the run is reported beside the mean.
void EditorKeystrokeWithFrame(benchmark::State& state) {
    ensureApplication();
    Sheet sheet(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    double slowest = 0;
    for (auto _ : state) {
        QElapsedTimer key;
        key.start();
        sheet.keystroke();
        slowest = std::max(slowest, key.nsecsElapsed() / 1e6);
    }
    state.counters["slowest_ms"] = slowest;
}

// The CPU time of the whole process for one key with the content `units` long, the worker's checks of it
// included: each key waits for its checks before the next, as keys typed at a steady pace do.
void EditorKeystrokeCpu(benchmark::State& state) {
    ensureApplication();
    Sheet sheet(static_cast<std::size_t>(state.range(0)));
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    for (auto _ : state) {
        const double before = cpuSeconds();
        sheet.keystroke();
        sheet.awaitChecks();
        state.SetIterationTime(cpuSeconds() - before);
    }
}

// The paste of `units` units into an empty content field, up to its frame.
void EditorPasteWithFrame(benchmark::State& state) {
    ensureApplication();
    Sheet sheet(0);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(prose(static_cast<std::size_t>(state.range(0)))));
    for (auto _ : state) {
        sheet.paste();
        state.PauseTiming();
        sheet.clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(EditorKeystrokeCpu)
    ->Arg(5000)
    ->Arg(200'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(EditorPasteWithFrame)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(EditorKeystrokeWithFrame)
    ->Args({5000, 0})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
