/*
 * Makes the albums page's model and the values its views draw, from plain arguments that QML can
 * pass. The model runs on a demo loader and an in-memory database, with navigation pinned to the
 * albums screen. The reviews, step rows and statistics are independent values that need no model.
 */
#include "AlbumsFixtures.h"

#include "app/albums/demo/DemoAlbums.h"
#include "app/albums/screen/AlbumPageValues.h"
#include "app/albums/screen/AlbumValues.h"
#include "app/albums/screen/AlbumsModel.h"

#include <QLocale>
#include <QQmlEngine>

namespace keystrel {

// Defined here, where AlbumsModel is a complete type; the header just declares it, and destroying
// the vector of unique pointers needs the full class.
AlbumsFixtures::AlbumsFixtures() = default;
AlbumsFixtures::~AlbumsFixtures() = default;

QObject* AlbumsFixtures::makeModel(int count, bool available) {
    AlbumsServices services;
    services.database = AppDatabase::inMemory(systemNow);
    services.practice.language = [] { return TypingLanguage{"en", "English"}; };
    services.practice.languageCodes = {"en"};
    services.navigation.screen = [] { return Screen::albums; };
    services.navigation.setScreen = [](Screen) {};
    // The cover function ignores the index it is given, so the albums share one picture from the
    // application's resources and nothing is fetched.
    services.loader =
        std::make_shared<DemoAlbums>(count, [](int) { return "qrc:/keystrel/Brand/Emblem.svg"; });
    auto model = std::make_unique<AlbumsModel>(std::move(services));
    model->setAvailable(available);
    // The vector below owns the model, so QML must not delete it. Models stay alive until the
    // fixtures go.
    QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
    models_.push_back(std::move(model));
    return models_.back().get();
}

QVariant AlbumsFixtures::makeReview(const QString& name, int rating, bool dated) {
    AlbumReview review;
    review.displayName = name.toStdString();
    review.rating = rating;
    review.title = "Steady";
    if (dated) {
        // Milliseconds since 1970: 14 November 2023, 22:13:20 UTC. A zone two or more hours ahead
        // already shows the 15th.
        review.createdAt = Date{std::chrono::milliseconds{1'700'000'000'000}};
    }
    return QVariant::fromValue(AlbumReviewValue(std::move(review)));
}

QVariant AlbumsFixtures::makeStepRow(const QString& title, const QString& state, int number, bool isNext,
                                     bool kept) {
    // A preview row takes neither `state` nor `isNext`; both are ignored here.
    if (!kept) {
        return QVariant::fromValue(
            AlbumStepRowValue({Uuid::random(), title.toStdString(), number, {}}, number));
    }
    KeptAlbumProgress::Step entry;
    entry.step.id = Uuid::random();
    entry.step.title = title.toStdString();
    // A name other than "passed" or "open" gives a locked step.
    entry.step.state = state == QLatin1String("passed") ? AlbumRunStep::State::passed
                       : state == QLatin1String("open") ? AlbumRunStep::State::open
                                                        : AlbumRunStep::State::locked;
    return QVariant::fromValue(AlbumStepRowValue(entry, number, isNext));
}

QVariant AlbumsFixtures::makeStats(bool loading, double averageWpm, double bestWpm, double averageAccuracy,
                                   double averageCpm, int sessions, int textsDone) {
    // The default value stands for a page still loading, so the figures passed in are ignored.
    if (loading) {
        return QVariant::fromValue(AlbumStatsValue());
    }
    // QML hands over doubles, and a braced list does not accept a narrowing to float without the
    // explicit casts.
    return QVariant::fromValue(AlbumStatsValue({static_cast<float>(averageWpm), static_cast<float>(bestWpm),
                                                static_cast<float>(averageAccuracy),
                                                static_cast<float>(averageCpm), sessions, textsDone}));
}

} // namespace keystrel

namespace {

void registerAlbumsFixtures() {
    qmlRegisterSingletonType<keystrel::AlbumsFixtures>(
        "Keystrel.AlbumsFixtures", 1, 0, "AlbumsFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::AlbumsFixtures; });
}

} // namespace

// Registers the type as the application object is constructed, ahead of the QML that imports it.
Q_COREAPP_STARTUP_FUNCTION(registerAlbumsFixtures)
