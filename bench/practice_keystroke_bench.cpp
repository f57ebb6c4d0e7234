// One keystroke on the practice page's text side, offscreen with the software scene graph: the key event
// reaches the typing field, which hands its value to a typing session (standing in for the practice
// model's handleInput); the canvas and the on-screen keyboard take the new position and guide; then the
// window polishes, synchronises and renders the frame the keystroke asked for. Motion is reduced, so that
// no spring or pulse adds frames of its own between keystrokes.
#include "KeystrelQmlPlugins.h"
#include "app/keyboard/views/KeyboardGuideModel.h"
#include "app/practice/views/canvas/TypingTextCanvas.h"
#include "app/practice/views/field/TypingInputField.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"
#include "core/TypingSession.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

using namespace keystrel;

namespace {

const char* const pageSource = R"(
import QtQuick
import Keystrel.Keyboard
import Keystrel.Practice

Item {
    width: 1300
    height: 840

    KeyboardGuideModel { id: guide; objectName: "guide"; languageCode: "en" }

    PracticeTextView {
        objectName: "text"
        x: 24; y: 24; width: 1252; height: 240
        fontSize: 29
    }
    TypingInputField {
        objectName: "field"
        x: 24; y: 280; width: 1252; height: 52
    }
    OnScreenKeyboard {
        objectName: "keyboard"
        x: 24; y: 350; width: 1252; height: implicitHeight
        model: guide
        sizePercent: 80
    }
}
)";

// Words of two to seven letters separated by single spaces, exactly `length` units long.
QString practiceText(qsizetype length) {
    static const char* const words[] = {"the",  "quick", "brown", "fox",    "jumps",
                                        "over", "lazy",  "dog",   "typing", "at"};
    QString text;
    for (std::size_t i = 0; text.size() < length; ++i) {
        if (!text.isEmpty()) {
            text.append(QLatin1Char(' '));
        }
        text.append(QLatin1String(words[i % std::size(words)]));
    }
    text.truncate(length);
    if (text.endsWith(QLatin1Char(' '))) {
        text.back() = QLatin1Char('x');
    }
    return text;
}

class Page {
public:
    // With the hands over the keys when `showsFingers`, as the default guidance shows them.
    Page(const QString& text, bool showsFingers) : text_(text) {
        window_.resize(1300, 840);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_);
        component.setData(pageSource, QUrl());
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root_) {
            qFatal("Making the page failed: %s", qPrintable(component.errorString()));
        }
        root_->setParentItem(window_.contentItem());
        canvas_ = root_->findChild<TypingTextCanvas*>();
        field_ = root_->findChild<TypingInputField*>(QStringLiteral("field"));
        guide_ = root_->findChild<KeyboardGuideModel*>(QStringLiteral("guide"));
        root_->findChild<QQuickItem*>(QStringLiteral("keyboard"))->setProperty("showsFingers", showsFingers);
        field_->setEnforcesVerifiedKeyDown(false);
        field_->setChangeHandler([this](const QString& value) { return handleInput(value); });
        field_->forceActiveFocus();
        canvas_->setText(text_);
        window_.show();
        begin();
    }

    // A new run over the same text.
    void begin() {
        session_ = std::make_unique<TypingSession>(text_.toStdString(), clock_, TypingSessionConfiguration{});
        session_->start();
        typed_ = 0;
        field_->setValue({});
        show(0, 0, false);
        frame();
    }

    [[nodiscard]] bool isFinished() const { return typed_ >= text_.size(); }

    void keystroke() {
        clock_.advance(1'500'000);
        auto character = text_.mid(typed_, 1);
        QKeyEvent event(QEvent::KeyPress, character == u" " ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier,
                        character);
        QCoreApplication::sendEvent(field_, &event);
        frame();
    }

    // Runs the event loop until the window has shown a new frame.
    void frame() {
        auto before = frames_;
        while (frames_ == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
    }

private:
    QString handleInput(const QString& value) {
        auto progress = session_->input(value.toStdString());
        typed_ = static_cast<int>(progress.lastCorrectCharacterIndex);
        show(typed_, static_cast<int>(progress.typedCharactersCount), progress.isError);
        auto box = QString::fromStdString(progress.boxValue);
        field_->setValue(box);
        return box;
    }

    void show(int correct, int wrong, bool isError) {
        canvas_->setCorrectEnd(correct);
        canvas_->setWrongEnd(wrong);
        guide_->showGuideFor(text_.mid(correct, 1), isError);
    }

    QString text_;
    ManualTypingClock clock_;
    std::unique_ptr<TypingSession> session_;
    int typed_ = 0;
    QQuickWindow window_;
    int frames_ = 0;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root_;
    TypingTextCanvas* canvas_ = nullptr;
    TypingInputField* field_ = nullptr;
    KeyboardGuideModel* guide_ = nullptr;
};

// The application the views need, made once: offscreen, with the software scene graph drawing a frame as
// soon as it is asked for.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "practice_keystroke_bench";
    static char* argv[] = {name, nullptr};
    static const auto* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        auto* application = new QGuiApplication(argc, argv);
        Appearance::instance()->setReduceMotion(true);
        TextStyles::loadFonts();
        return application;
    }();
    Q_UNUSED(app);
}

void practiceKeystroke(benchmark::State& state) {
    ensureApplication();
    Page page(practiceText(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        page.keystroke();
        if (page.isFinished()) {
            state.PauseTiming();
            page.begin();
            state.ResumeTiming();
        }
    }
}

} // namespace

// Text length, and whether the hands are shown over the keys (1) or the keyboard alone (0).
BENCHMARK(practiceKeystroke)
    ->ArgsProduct({{100, 2000, 10000}, {0, 1}})
    ->ArgNames({"length", "hands"})
    ->Unit(benchmark::kMicrosecond);
