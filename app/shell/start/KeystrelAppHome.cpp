/*
 * Builds the home model from the database, the preferences, the practice language and the session,
 * then gives it practice and a loader. practice_ must exist first, as its language is read here.
 */
#include "KeystrelApp.h"
#include "api/home/SessionHomeLoading.h"
#include "app/home/screen/HomeModel.h"
#include "app/home/screen/HomeTexts.h"
#include "app/practice/session/PracticeModel.h"
#include "app/shell/navigation/AppNavigation.h"

#include <QLocale>

namespace keystrel {

void KeystrelApp::buildHome() {
    HomeServices services;
    services.database = database_;
    services.defaults = preferences_;
    services.showScreen = [this](Screen screen) { navigation_->setScreen(screen); };
    services.language = practice_->language();
    services.interfaceLocale = QLocale().name().toStdString();
    services.locale = interfaceHomeLocale();
    services.firstWeekday = systemFirstWeekday();
    services.work = work_;
    home_ = new HomeModel(std::move(services), this);
    home_->setPractice(practice_);
    // Set without asking whether a service is configured, unlike the albums and customization
    // loaders.
    home_->setLoader(std::make_shared<SessionHomeLoading>(session_));
}

} // namespace keystrel
