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
    services.database = m_database;
    services.defaults = m_preferences;
    services.showScreen = [this](Screen screen) { m_navigation->setScreen(screen); };
    services.language = m_practice->language();
    services.interfaceLocale = QLocale().name().toStdString();
    services.locale = interfaceHomeLocale();
    services.firstWeekday = systemFirstWeekday();
    services.work = m_work;
    m_home = new HomeModel(std::move(services), this);
    m_home->setPractice(m_practice);
    m_home->setLoader(std::make_shared<SessionHomeLoading>(m_session));
}

} // namespace keystrel
