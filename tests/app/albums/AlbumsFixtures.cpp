#include "AlbumsFixtures.h"

#include "app/albums/demo/DemoAlbums.h"
#include "app/albums/screen/AlbumValues.h"
#include "app/albums/screen/AlbumsModel.h"

#include <QLocale>
#include <QQmlEngine>

namespace keystrel {

AlbumsFixtures::AlbumsFixtures() = default;
AlbumsFixtures::~AlbumsFixtures() = default;

QObject* AlbumsFixtures::makeModel(int count, bool available) {
    AlbumsServices services;
    services.database = AppDatabase::inMemory(systemNow);
    services.practice.language = [] { return TypingLanguage{"en", "English"}; };
    services.practice.languageCodes = {"en"};
    services.navigation.screen = [] { return Screen::albums; };
    services.navigation.setScreen = [](Screen) {};
    services.loader =
        std::make_shared<DemoAlbums>(count, [](int) { return "qrc:/keystrel/Brand/Emblem.svg"; });
    auto model = std::make_unique<AlbumsModel>(std::move(services));
    model->setAvailable(available);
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
        review.createdAt = Date{std::chrono::milliseconds{1'700'000'000'000}};
    }
    return QVariant::fromValue(AlbumReviewValue(std::move(review)));
}

} // namespace keystrel

namespace {

void registerAlbumsFixtures() {
    qmlRegisterSingletonType<keystrel::AlbumsFixtures>(
        "Keystrel.AlbumsFixtures", 1, 0, "AlbumsFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::AlbumsFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAlbumsFixtures)
