// Opens the albums screen as the app shows it, under the display of bench/albums-frames.sh, with 60 covers
// decoded into the cover cache, and records the time between the window's frames: over 20 flights of a
// cover to its album page and back, and while the All Albums grid of 300 cards scrolls from top to bottom.
// Each benchmark reports the 95th percentile and the longest interval in milliseconds, the median and 95th
// percentile of the render thread's time per frame and of its rise from one frame to the next, whether Qt
// paced the animations by its own timer, and the pictures the flying cover handed to the renderer after
// each flight's first frame (none is the goal).
#include "KeystrelQmlPlugins.h"
#include "app/albums/demo/DemoAlbums.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/albums/views/FlyingCover.h"
#include "app/ui/pictures/CoverImages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

using namespace keystrel;

constexpr int coverCount = 60;
constexpr int cardCount = 300;

void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Looks at `done` every millisecond and sleeps in the event loop between looks, as the app's own main thread
// would: a loop spinning on processEvents kept a core busy beside the renderer's threads.
bool runUntil(const std::function<bool()>& done, int most = 10'000) {
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= most) {
            loop.quit();
        }
    });
    if (!done()) {
        look.start(1);
        loop.exec();
    }
    return done();
}

// The swap times of the window's frames and how long the render thread took for each (from the start of
// the frame to its swap, sync included), taken on the render thread.
class FrameClock {
public:
    void watch(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::beforeFrameBegin, &window,
            [this] { begun = std::chrono::steady_clock::now(); }, Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterFrameEnd, &window,
            [this] {
                if (recording) {
                    std::scoped_lock guard(mutex);
                    costs.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
                            .count());
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                if (recording) {
                    std::scoped_lock guard(mutex);
                    swaps.push_back(std::chrono::steady_clock::now());
                }
            },
            Qt::DirectConnection);
    }

    void start() {
        std::scoped_lock guard(mutex);
        swaps.clear();
        costs.clear();
        recording = true;
    }

    // The render thread's time for each frame between `start` and `stop`, in milliseconds.
    std::vector<double> renderCosts() {
        std::scoped_lock guard(mutex);
        return costs;
    }

    // The intervals between the frames since `start`, in milliseconds.
    std::vector<double> stop() {
        recording = false;
        std::scoped_lock guard(mutex);
        std::vector<double> intervals;
        for (size_t index = 1; index < swaps.size(); ++index) {
            intervals.push_back(
                std::chrono::duration<double, std::milli>(swaps[index] - swaps[index - 1]).count());
        }
        return intervals;
    }

    std::atomic<bool> recording = false;
    std::mutex mutex;
    // Touched on the render thread only.
    std::chrono::steady_clock::time_point begun;
    std::vector<std::chrono::steady_clock::time_point> swaps;
    std::vector<double> costs;
};

// Whether Qt found that the window's swaps do not wait for the display and moved the animations onto a
// timer of its own (as it does on Xvfb once 20 frames in a row came faster than half a refresh). Until then
// frames follow each other as fast as they are drawn, so a run that switches late draws more of them.
std::atomic<bool> pacedByTimer = false;
QtMessageHandler earlierHandler = nullptr;

void watchPacing(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && qstrcmp(context.category, "qt.scenegraph.general") == 0) {
        if (message.contains(QLatin1String("broken vsync"))) {
            pacedByTimer = true;
        }
        return;
    }
    earlierHandler(type, context, message);
}

double percentile(const std::vector<double>& sorted, double fraction) {
    return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// How much longer the render thread took for each frame than for the one before. While Qt paces the
// animations by its timer, each frame is shown a tick after the one before plus this difference, so a frame
// 4 ms dearer than the last is shown after an interval of about 20 ms.
std::vector<double> rises(const std::vector<double>& renderCosts) {
    std::vector<double> taken;
    for (size_t index = 1; index < renderCosts.size(); ++index) {
        taken.push_back(renderCosts[index] - renderCosts[index - 1]);
    }
    return taken;
}

// The intervals between frames (the goal), the render thread's own time per frame and its rises from one
// frame to the next: an interval over the tick follows from a frame dearer than the one before it.
void report(benchmark::State& state, std::vector<double> intervals, std::vector<double> renderCosts,
            std::vector<double> renderRises) {
    if (intervals.empty()) {
        state.SkipWithError("no frames were drawn");
        return;
    }
    state.counters["timer_paced"] = pacedByTimer ? 1 : 0;
    std::sort(intervals.begin(), intervals.end());
    state.counters["frames"] = static_cast<double>(intervals.size() + 1);
    state.counters["p95_ms"] = percentile(intervals, 0.95);
    state.counters["max_ms"] = intervals.back();
    if (!renderCosts.empty()) {
        std::sort(renderCosts.begin(), renderCosts.end());
        state.counters["render_p50_ms"] = percentile(renderCosts, 0.5);
        state.counters["render_p95_ms"] = percentile(renderCosts, 0.95);
    }
    if (!renderRises.empty()) {
        std::sort(renderRises.begin(), renderRises.end());
        state.counters["render_rise_p95_ms"] = percentile(renderRises, 0.95);
    }
}

// The application object, made before any window or picture.
bool makeApplication() {
    static int argc = 1;
    static char name[] = "albums_frames_bench";
    static char* argv[] = {name, nullptr};
    QCoreApplication::setApplicationName(QStringLiteral("Keystrel"));
    earlierHandler = qInstallMessageHandler(watchPacing);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.general.debug=true"));
    new QGuiApplication(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    return true;
}

// The albums screen over the made-up service, in a window of the main window's page size.
struct Screen {
    Screen() {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                               QStringLiteral("/bench-covers");
        QDir().mkpath(folder);
        std::vector<QUrl> covers;
        for (int index = 0; index < coverCount; ++index) {
            const QString file = folder + QStringLiteral("/cover-%1.png").arg(index);
            QImage picture(320, 320, QImage::Format_RGB32);
            QPainter painter(&picture);
            QLinearGradient gradient(0, 0, 320, 320);
            gradient.setColorAt(0, QColor::fromHsv(index * 6 % 360, 200, 230));
            gradient.setColorAt(1, QColor::fromHsv((index * 6 + 120) % 360, 200, 160));
            painter.fillRect(picture.rect(), gradient);
            painter.end();
            picture.save(file);
            covers.push_back(QUrl::fromLocalFile(file));
        }
        service = std::make_shared<DemoAlbums>(cardCount, [covers](int index) {
            return covers[static_cast<size_t>(index % coverCount)].toString().toStdString();
        });

        AlbumsServices services;
        services.database = AppDatabase::inMemory(systemNow);
        services.practice.language = [] { return TypingLanguage{"en", "English"}; };
        services.practice.languageCodes = {"en"};
        services.navigation.screen = [] { return keystrel::Screen::albums; };
        services.navigation.setScreen = [](keystrel::Screen) {};
        services.loader = service;
        model = std::make_unique<AlbumsModel>(std::move(services));
        model->setAvailable(true);

        // Every cover decoded at the sizes the cards and the album page draw it.
        int decoded = 0;
        for (const QUrl& cover : covers) {
            for (const double points : {150.0, 210.0}) {
                CoverImages::shared().image(cover, points, 1.0, nullptr,
                                            [&decoded](const QImage&) { ++decoded; });
            }
        }
        runUntil([&] { return decoded == 2 * coverCount; });

        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // The store tab's page, which the window gives the albums screen.
        view.setInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(model.get())},
             {QStringLiteral("storeContent"),
              QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Store/AlbumsStoreContent.qml"))}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Keystrel/Albums/AlbumsView.qml")));
        view.resize(1110, 800);
        frames.watch(view);
        view.show();
        runUntil([&] { return model->storeState().kind == AlbumLoadState::Kind::loaded; });
        runFor(1500);
        cover = view.rootObject()->findChild<FlyingCover*>(QStringLiteral("flyingCover"));
    }

    std::shared_ptr<DemoAlbums> service;
    std::unique_ptr<AlbumsModel> model;
    QQuickView view;
    FrameClock frames;
    FlyingCover* cover = nullptr;
};

Screen& screen() {
    static const bool application = makeApplication();
    static_cast<void>(application);
    static Screen shown;
    return shown;
}

void flightsOutAndBack(benchmark::State& state) {
    Screen& shown = screen();
    CoverFlight& flight = *shown.model->flight();
    for (auto _ : state) {
        std::vector<double> intervals;
        std::vector<double> renderCosts;
        std::vector<double> renderRises;
        int flights = 0;
        int unpacedFlights = 0;
        int lateUploads = 0;
        const auto fly = [&](const std::function<void()>& start) {
            shown.frames.start();
            start();
            if (!flight.isFlying()) {
                shown.frames.stop();
                return;
            }
            ++flights;
            if (!pacedByTimer) {
                ++unpacedFlights;
            }
            runUntil([&] { return shown.cover->textureUploads() % 2 == 0 && flight.isMoving(); }, 2000);
            runFor(30);
            const int uploads = shown.cover->textureUploads();
            runUntil([&] { return !flight.isFlying(); }, 3000);
            lateUploads += shown.cover->textureUploads() - uploads;
            const auto taken = shown.frames.stop();
            const auto costs = shown.frames.renderCosts();
            intervals.insert(intervals.end(), taken.begin(), taken.end());
            renderCosts.insert(renderCosts.end(), costs.begin(), costs.end());
            const auto risen = rises(costs);
            renderRises.insert(renderRises.end(), risen.begin(), risen.end());
        };
        for (int index = 0; index < 10; ++index) {
            const Uuid album = shown.service->albums()[static_cast<size_t>(index % 6)].id;
            fly([&] { shown.model->openAlbum(album); });
            runFor(400);
            fly([&] { shown.model->goBack(); });
            runFor(400);
        }
        state.counters["flights"] = flights;
        // Flights that began before Qt paced the window by its timer: their frames follow each other as fast
        // as they are drawn, so a run with more of them draws more frames at shorter intervals.
        state.counters["flights_unpaced"] = unpacedFlights;
        state.counters["uploads_mid_flight"] = lateUploads;
        report(state, intervals, renderCosts, renderRises);
    }
}

void scrollingCards(benchmark::State& state) {
    Screen& shown = screen();
    shown.model->goToRoot();
    shown.model->setTab(AlbumsModel::Tab::all);
    runUntil([&] { return shown.model->browse()->state().kind == AlbumLoadState::Kind::loaded; });
    runFor(1500);
    QQuickItem* page = shown.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("tabsPage"));
    QObject* flickable = page ? page->property("contentItem").value<QObject*>() : nullptr;
    if (flickable == nullptr) {
        state.SkipWithError("the tabs page has no flickable");
        return;
    }
    for (auto _ : state) {
        const double bottom = std::max(0.0, flickable->property("contentHeight").toDouble() -
                                                flickable->property("height").toDouble());
        QPropertyAnimation scroll(flickable, "contentY");
        scroll.setStartValue(0.0);
        scroll.setEndValue(bottom);
        scroll.setDuration(4000);
        shown.frames.start();
        scroll.start();
        runUntil([&] { return scroll.state() == QAbstractAnimation::Stopped; }, 10'000);
        state.counters["cards"] = shown.model->browse()->resultList()->count();
        state.counters["scrolled_px"] = bottom;
        const auto taken = shown.frames.stop();
        const auto costs = shown.frames.renderCosts();
        report(state, taken, costs, rises(costs));
    }
}

} // namespace

BENCHMARK(flightsOutAndBack)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollingCards)->Iterations(1)->Unit(benchmark::kMillisecond);
