#include "KeystrelApp.h"
#include "api/home/SessionHomeLoading.h"
#include "app/home/screen/HomeModel.h"
#include "app/home/screen/HomeTexts.h"
#include "app/practice/session/PracticeModel.h"
#include "app/shell/navigation/AppNavigation.h"

#include <QLocale>
#include <algorithm>

namespace keystrel {

void KeystrelApp::buildHome() {
    std::vector<std::string> preferred;
    for (const QString& language : QLocale::system().uiLanguages()) {
        preferred.push_back(language.toStdString());
    }
    // The practice language as the practice model will choose it, until that model is handed over.
    const std::string code =
        m_preferences->stringValue("practice.language")
            .value_or(PracticeModel::defaultLanguageCode(m_content.languages, preferred));
    const auto known =
        std::find_if(m_content.languages.begin(), m_content.languages.end(),
                     [&code](const TypingLanguage& language) { return language.code == code; });

    HomeServices services;
    services.database = m_database;
    services.defaults = m_preferences;
    services.showScreen = [this](Screen screen) { m_navigation->setScreen(screen); };
    services.language = known != m_content.languages.end() ? *known : TypingLanguage{code, code};
    services.interfaceLocale = QLocale().name().toStdString();
    services.locale = systemHomeLocale();
    services.firstWeekday = systemFirstWeekday();
    services.work = m_work;
    m_home = new HomeModel(std::move(services), this);
    m_home->setLoader(std::make_shared<SessionHomeLoading>(m_session));
}

} // namespace keystrel
