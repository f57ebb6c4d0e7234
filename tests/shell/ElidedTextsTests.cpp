#include "ScratchHome.h"
#include "app/settings/language/InterfaceLanguageSetting.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/shell/start/InstanceClaim.h"
#include "app/shell/start/KeystrelApp.h"
#include "app/support/Screen.h"
#include "data/AppDatabase.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace keystrel {
namespace {

using testing::application;
using testing::ScratchHome;

// Whether a text drawn cut offers the whole of it: the kit's text carries its own tooltip, and a line that an
// item of its own draws (a racer's styled name) has the kit's tooltip beside it or around it.
bool offersWholeText(QQuickItem* item) {
    if (auto* tip = item->property("wholeTextTip").value<QQuickItem*>()) {
        return tip->property("elided").toBool() && tip->property("text") == item->property("text");
    }
    for (QQuickItem* holder : {item, item->parentItem()}) {
        for (QQuickItem* child : holder != nullptr ? holder->childItems() : QList<QQuickItem*>{}) {
            if (child->objectName() == QLatin1String("wholeText") && child->property("elided").toBool()) {
                return true;
            }
        }
    }
    return false;
}

bool isCut(QQuickItem* item) {
    if (item->objectName() == QLatin1String("wholeText")) {
        return false;
    }
    return item->inherits("QQuickText") ? item->property("truncated").toBool()
                                        : item->property("elided").toBool();
}

// The text of a cut item, where it stands and the types it stands in, for the failure's message.
std::string described(QQuickItem* item) {
    QString where = QLatin1Char('"') + item->property("text").toString() + QLatin1Char('"');
    for (QQuickItem* holder = item; holder != nullptr && where.size() < 400; holder = holder->parentItem()) {
        where += QStringLiteral(" < %1").arg(QLatin1String(holder->metaObject()->className()));
        if (!holder->objectName().isEmpty()) {
            where += QStringLiteral("(%1)").arg(holder->objectName());
        }
    }
    return where.toStdString();
}

// The cut texts under an item: those that offer the whole text, and those that do not.
void collectCutTexts(QQuickItem* item, std::vector<std::string>& offered, std::vector<std::string>& bare) {
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (isCut(item)) {
        (offersWholeText(item) ? offered : bare).push_back(described(item));
    }
    for (QQuickItem* child : item->childItems()) {
        collectCutTexts(child, offered, bare);
    }
}

// The interface in one language for one test: the catalogues, the locale and the writing direction, as the
// application installs them at its start, and back to English afterwards.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& code) : before_(application().findChildren<QTranslator*>()) {
        InterfaceLanguageSetting::install(application(), code);
    }
    ~InterfaceLanguage() {
        for (QTranslator* translator : application().findChildren<QTranslator*>()) {
            if (!before_.contains(translator)) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        }
        QLocale::setDefault(QLocale::c());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

private:
    QList<QTranslator*> before_;
};

// Every page and sheet in the window's smallest and usual sizes, with a title too long for My Texts' rows:
// every text drawn cut offers the whole of it in its tooltip.
class ElidedTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(ElidedTexts, EveryPageOffersTheWholeOfEachTextItCuts) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    const InterfaceLanguage language(QString::fromLatin1(GetParam()));
    app.database().addCustomText({"The whole of a long title that no row of My Texts has room for in a small "
                                  "window, however it is laid out",
                                  "one two three four five six seven eight nine ten",
                                  "en",
                                  {},
                                  {},
                                  600});
    ASSERT_TRUE(app.showMainWindow());
    QQuickWindow* window = app.mainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    std::vector<std::string> offered;
    std::vector<std::string> bare;
    const auto look = [&](const std::string& where) {
        QTest::qWait(400);
        std::vector<std::string> offering;
        std::vector<std::string> notOffering;
        collectCutTexts(window->contentItem(), offering, notOffering);
        for (const auto& text : offering) {
            offered.push_back(where + ": " + text);
        }
        for (const auto& text : notOffering) {
            bare.push_back(where + ": " + text);
        }
    };
    for (const QSize size : {QSize(900, 620), QSize(1300, 840)}) {
        window->resize(size);
        const std::string inSize =
            QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()).toStdString();
        for (const Screen screen : allScreens) {
            app.navigation().setScreen(screen);
            look(inSize + std::string(screenName(screen)));
        }
        app.navigation().setShowsSettings(true);
        look(inSize + "settings");
        app.navigation().setShowsSettings(false);
        app.navigation().setScreen(Screen::customTexts);
        QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier);
        look(inSize + "text editor");
        QTest::keyClick(window, Qt::Key_Escape);
    }
    for (const auto& text : bare) {
        ADD_FAILURE() << GetParam() << " " << text;
    }
    // The walk reaches what it is for: the long title is cut in the small window's list.
    EXPECT_TRUE(std::ranges::any_of(offered, [](const std::string& text) {
        return text.starts_with("900x620 customTexts: \"The whole of a long title");
    }));
}

INSTANTIATE_TEST_SUITE_P(InEveryInterfaceLanguage, ElidedTexts, ::testing::Values("en", "de", "ar"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace keystrel
