// One keystroke on the practice page, offscreen with the software scene graph: the key event reaches the
// typing field, which hands its value to the practice model's handleInput; the model publishes the run's
// state, and the whole page (status bar, race lanes, text, box, keyboard with the hands over the keys,
// sector timing) takes it; then the window polishes, synchronises and renders the frame the keystroke
// asked for. Motion is reduced, so that no glide or spring adds frames of its own between keystrokes.
#include "KeystrelQmlPlugins.h"
#include "OffscreenQuickApplication.h"
#include "app/practice/session/PracticeModel.h"
#include "app/practice/views/field/TypingInputField.h"
#include "app/ui/Appearance.h"
#include "app/ui/TextStyles.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace keystrel;

namespace {

// Words of two to seven letters separated by single spaces, exactly `length` units long.
std::string practiceText(std::size_t length) {
    static const char* const words[] = {"the",  "quick", "brown", "fox",    "jumps",
                                        "over", "lazy",  "dog",   "typing", "at"};
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) {
        if (!text.empty()) {
            text += ' ';
        }
        text += words[i % std::size(words)];
    }
    text.resize(length);
    if (text.back() == ' ') {
        text.back() = 'x';
    }
    return text;
}

TypingText storedText(const std::string& text) {
    return TypingText(Uuid::random(), "Benchmark", "Keystrel", text, "en", {}, {}, 36'000, false, false,
                      std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, false);
}

class Page {
public:
    // With the hands over the keys when `showsFingers` (the default guidance), else the keyboard alone.
    Page(std::size_t length, bool showsFingers) : text_(storedText(practiceText(length))) {
        auto defaults = std::make_shared<InMemoryPreferences>();
        PracticeServices services;
        services.database = AppDatabase::inMemory(systemNow);
        services.database->insertMissingTexts({text_});
        services.content.languages = {{"en", "English"}};
        services.defaults = defaults;
        services.clock = &clock_;
        services.interfaceLocale = "en_US";
        model_ = std::make_unique<PracticeModel>(std::move(services));
        auto style = model_->textStyle();
        style.guidance = showsFingers ? FingerGuidance::full : FingerGuidance::keyboardOnly;
        model_->setTextStyle(style);

        window_.resize(1300, 840);
        QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
        engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine_,
                                QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Practice/PracticeView.qml")));
        root_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(model_.get())}})));
        if (!root_) {
            qFatal("Making the page failed: %s", qPrintable(component.errorString()));
        }
        root_->setParentItem(window_.contentItem());
        root_->setSize(QSizeF(1300, 840));
        window_.show();
        begin();
    }

    // A new run over the same text.
    void begin() {
        model_->beginText(text_);
        frame();
        field_ = root_->findChild<TypingInputField*>(QStringLiteral("typingField"));
        if (!field_) {
            qFatal("The page has no typing field");
        }
        field_->setEnforcesVerifiedKeyDown(false);
        field_->forceActiveFocus();
    }

    [[nodiscard]] bool isFinished() const {
        return model_->lastCorrectIndex() >= static_cast<int>(text_.text.size()) - 1;
    }

    void keystroke() {
        clock_.advance(1'500'000);
        const auto character = QString::fromStdString(text_.text.substr(model_->lastCorrectIndex(), 1));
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
    ManualTypingClock clock_{1'000'000'000};
    TypingText text_;
    std::unique_ptr<PracticeModel> model_;
    QQuickWindow window_;
    int frames_ = 0;
    QQmlEngine engine_;
    std::unique_ptr<QQuickItem> root_;
    TypingInputField* field_ = nullptr;
};

void ensureApplication() {
    bench::ensureOffscreenQuickApplication([] {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Appearance::instance()->setReduceMotion(true);
    });
}

void practiceKeystroke(benchmark::State& state) {
    ensureApplication();
    Page page(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        page.keystroke();
        if (page.isFinished()) {
            state.PauseTiming();
            page.begin();
            state.ResumeTiming();
        }
    }
}

// The same at a typist's pace: the event loop waits `gap` milliseconds between two keystrokes, as it does
// between a person's key presses. A keystroke then finds the caches as the rest of the machine left them,
// which is what it costs in the running application: on a busy machine several times the cost of
// keystrokes one after the other.
void practiceKeystrokeAtPace(benchmark::State& state) {
    ensureApplication();
    Page page(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    const auto gap = static_cast<int>(state.range(2));
    for (auto _ : state) {
        page.keystroke();
        state.PauseTiming();
        if (page.isFinished()) {
            page.begin();
        }
        QEventLoop idle;
        QTimer::singleShot(gap, &idle, &QEventLoop::quit);
        idle.exec();
        state.ResumeTiming();
    }
}

} // namespace

// Text length, and whether the hands are shown over the keys (1) or the keyboard alone (0).
BENCHMARK(practiceKeystroke)
    ->ArgsProduct({{100, 2000, 10000}, {0, 1}})
    ->ArgNames({"length", "hands"})
    ->Unit(benchmark::kMicrosecond);

// Named apart from the one above, so that its filters (`length:2000`) do not pick this slow one too.
BENCHMARK(practiceKeystrokeAtPace)
    ->ArgsProduct({{2000}, {0, 1}, {50}})
    ->ArgNames({"characters", "hands", "gap"})
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);
