/*
 * Loads the leaderboard's QML components into an offscreen window and checks what they show and
 * where it stands. Tests of single cards pass a row made from an entry; tests of the page pass the
 * fixture's model and steer it through the scripted board. Inner items are found by objectName and
 * read through their properties, so renaming either in the QML breaks these tests. settle() lets
 * the model's held work finish and settleWindow() lets the window catch up, so a page test calls
 * them in that order before it looks at the result.
 */
#include "KeystrelQmlPlugins.h"
#include "LeaderboardTestSupport.h"
#include "app/ui/Appearance.h"
#include "app/ui/Palette.h"
#include "support/OffscreenViews.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTranslator>
#include <functional>

namespace keystrel::testing {
namespace {

// The leaderboard's QML views in an offscreen window, over a model with a scripted board.
class LeaderboardViewsTest : public LeaderboardModelTest {
protected:
    static void SetUpTestSuite() {
        // The application has to exist first, and both settings below have to be made before the
        // first control is loaded and the first window is drawn. The software renderer needs no
        // graphics hardware.
        LeaderboardModelTest::SetUpTestSuite();
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // A view of the module, made with these properties, in the window and laid out.
    QQuickItem* make(const QString& file, const QVariantMap& properties, qreal width = 700,
                     qreal height = 0) {
        return views.make(file, properties, width, height);
    }

    void settleWindow() { views.settle(); }

    static QQuickItem* child(QQuickItem* root, const char* name) {
        // Searches all descendants by QObject parent, not by visual parent, and gives null when no
        // objectName matches. Calls are nested to search inside one part, such as the picker of
        // one filter, and the outer call must then have found its item.
        return root->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    static QVariant row(LeaderboardEntry entry) {
        // The views take their racer as a RacerRow in a QVariant, so the entry goes through the
        // same LeaderboardRow::make that LeaderboardRowTests.cpp checks.
        return QVariant::fromValue(
            RacerRow(std::make_shared<const LeaderboardRow>(LeaderboardRow::make(entry))));
    }

    // The popover test relies on this size: its cards stand near the edges of a window 1100 wide
    // and 900 high. `views` comes before the two references because they are bound to its members.
    OffscreenViews views{QStringLiteral("Leaderboard"), QSize(1100, 900)};
    QQmlEngine& engine = views.engine;
    QQuickWindow& window = views.window;
};

TEST_F(LeaderboardViewsTest, APlainRowWithoutACountryDrawsNoAccentAndNoFlagAndKeepsTheNameInItsColumn) {
    auto plain = boardEntry(7);
    // With no country and no card style, the row has neither a flag nor an accent to draw.
    plain.country = "";
    auto* card = make("LeaderboardItemCard.qml", {{"row", row(plain)}});
    ASSERT_TRUE(card);
    EXPECT_FALSE(child(card, "name")->property("showsAccent").toBool());
    EXPECT_FALSE(child(child(card, "flag"), "flagPicture")->isVisible());
    EXPECT_EQ(card->property("Accessible.name"), QVariant());
    auto styled = boardEntry(8, R"({"accent":{"accentId":"wave"},"name":{"solidColorId":"gold"}})");
    auto* styledCard = make("LeaderboardItemCard.qml", {{"row", row(styled)}});
    EXPECT_TRUE(child(styledCard, "name")->property("showsAccent").toBool());
    EXPECT_TRUE(child(child(styledCard, "flag"), "flagPicture")->isVisible());
    settleWindow();
    // The flag's place stays reserved when there is no picture, so names line up down the list.
    // Both x values are read after settleWindow(), once the layout has run.
    EXPECT_EQ(child(card, "name")->x(), child(styledCard, "name")->x());
}

// The racer's speed title comes from the leaderboard's own catalogue; the popover's card mirrors with the
// interface, though a popup stands outside the window's mirrored content.
TEST_F(LeaderboardViewsTest, TheProfileCardSpeaksTheInterfacesLanguageAndSide) {
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(":/i18n/leaderboard_ar.qm")));
    // Installed before the card is made, so that its texts are translated as they are first
    // evaluated. The direction is set early for the same reason.
    QCoreApplication::installTranslator(&arabic);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    auto* card = make("LeaderboardItemCard.qml", {{"row", row(boardEntry(1))}});
    ASSERT_TRUE(card);
    // A popup is a QObject but not a QQuickItem, so child() cannot find it; its visible content is
    // reached through contentItem.
    auto* popover = card->findChild<QObject*>(QStringLiteral("profilePopover"));
    ASSERT_TRUE(popover);
    auto* profile = popover->property("contentItem").value<QQuickItem*>();
    EXPECT_EQ(child(profile, "speedLevel")->property("text").toString(), QStringLiteral("بسرعة البرق!"));
    // LayoutMirroring is an attached property, which QObject::property() does not resolve.
    // QQmlProperty finds it with the help of the item's QML context.
    EXPECT_TRUE(QQmlProperty(profile, QStringLiteral("LayoutMirroring.enabled"), qmlContext(profile))
                    .read()
                    .toBool());
    // The direction and the translator belong to the whole application and would carry over into
    // the tests that follow.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::removeTranslator(&arabic);
}

// A card low in the window opens its profile above itself, so that the popover never covers the card it
// belongs to (nor points into another); wherever the window's edge pushes it, the arrow points at the card.
TEST_F(LeaderboardViewsTest, TheProfilePopoverOpensAgainstItsOwnCard) {
    struct Case {
        const char* file;
        QPointF at;
        qreal width;
        bool above;
    };
    // At y 20 there is room below the card; at y 800 just 100 points are left in the window, so
    // the profile must open upwards. The podium cards stand close to the right edge (880 + 200 of
    // 1100) and to the left one, where a popover can be pushed sideways and its arrow has to make
    // up for it.
    for (const auto& [file, at, width, above] :
         std::vector<Case>{{"LeaderboardItemCard.qml", {20, 20}, 700, false},
                           {"LeaderboardItemCard.qml", {20, 800}, 700, true},
                           {"LeaderboardPodiumCard.qml", {880, 30}, 200, false},
                           {"LeaderboardPodiumCard.qml", {10, 600}, 200, true}}) {
        QVariantMap properties{{"row", row(boardEntry(4))}};
        // Only the podium card is given a place; the list's card is made with its row alone.
        if (std::string_view(file) == "LeaderboardPodiumCard.qml") {
            properties.insert(QStringLiteral("place"), 2);
        }
        auto* card = make(file, properties, width);
        ASSERT_TRUE(card);
        // The card is moved before its popover opens, so that the side is chosen for the final
        // position.
        card->setPosition(at);
        auto* popover = card->findChild<QObject*>(QStringLiteral("profilePopover"));
        ASSERT_TRUE(popover);
        QMetaObject::invokeMethod(popover, "open");
        settleWindow();
        // `opened` turns true once the popup is fully open, after any entrance transition, so the
        // geometry read below is the final one.
        ASSERT_TRUE(popover->property("opened").toBool()) << file;
        EXPECT_EQ(popover->property("opensAbove").toBool(), above) << file << " at " << at.y();
        // The popover's y counts from the card's top: a bottom edge at or above 0 clears the card
        // upwards, and a top edge at or past the card's height clears it downwards.
        const qreal top = popover->property("y").toReal();
        const qreal height = popover->property("height").toReal();
        if (above) {
            EXPECT_LE(top + height, 0) << "above the card, not over it";
        } else {
            EXPECT_GE(top, card->height()) << "below the card, not over it";
        }
        auto* background = popover->property("background").value<QQuickItem*>();
        auto* arrow = child(background, "arrow");
        const QPointF point = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
        EXPECT_NEAR(point.x(), card->mapToScene(QPointF(card->width() / 2, 0)).x(), 1) << file;
        // The middle of the arrow is expected 10 points outside the edge that faces the popover.
        // Growth of 2 % about the middle moves either edge by 1 % of the height, so a card 200
        // points high gets a tolerance of 3 + 2 = 5.
        const qreal cardEdge = card->mapToScene(QPointF(0, above ? 0 : card->height())).y();
        // A podium card under the pointer grows by 2 % about its middle, and its popover with it.
        EXPECT_NEAR(point.y(), cardEdge + (above ? -10 : 10), 3 + card->height() * 0.01)
            << "the arrow stands on the card's side";
        QMetaObject::invokeMethod(popover, "close");
        settleWindow();
    }
}

// A name cut with an ellipsis gives its tooltip the whole name; a name shown whole gives it none.
TEST_F(LeaderboardViewsTest, ACutNameGivesItsTooltipTheWholeName) {
    const std::string longName = "Aurelio Buendía de la Montaña y Fernández de Córdoba";
    struct Case {
        const char* file;
        const char* name;
        qreal width;
        std::string displayName;
        bool cut;
    };
    // The same long name is tried at 360, 240 and 300 points, one width for each kind of card, and
    // the short names show that a fitting name is not reported as cut.
    for (const auto& [file, name, width, displayName, cut] :
         std::vector<Case>{{"LeaderboardItemCard.qml", "name", 360, longName, true},
                           {"LeaderboardItemCard.qml", "name", 700, "Ada Swift", false},
                           {"LeaderboardPodiumCard.qml", "name", 240, longName, true},
                           {"LeaderboardPodiumCard.qml", "name", 240, "Ada", false},
                           {"UserProfileCard.qml", "profileName", 300, longName, true}}) {
        // The style gives the name a font of its own, so the cut is judged on styled text and not
        // on the default font.
        auto entry =
            boardEntry(5, R"({"name":{"fontId":"chango","colorMode":"Solid","solidColorId":"cyan"}})");
        entry.displayName = displayName;
        auto* view = make(file, {{"row", row(entry)}}, width);
        ASSERT_TRUE(view);
        auto* text = child(view, name);
        auto* tip = child(text, "wholeText");
        ASSERT_TRUE(tip) << file;
        EXPECT_EQ(text->property("elided").toBool(), cut) << file << " " << displayName;
        EXPECT_EQ(tip->property("elided").toBool(), cut) << file << " " << displayName;
        // The tooltip's text is the full name in the cut and the uncut cases alike; its `elided`
        // property is what tells them apart.
        EXPECT_EQ(tip->property("text").toString(), QString::fromStdString(displayName));
    }
}

TEST_F(LeaderboardViewsTest, PodiumCardsShowTheirPlace) {
    struct Case {
        int place;
        bool medal;
        qreal avatar;
        qreal padding;
    };
    // First place gets the larger avatar and padding, and the others share one size. Place 4 is
    // the first without a medal.
    for (const auto& [place, medal, avatar, padding] :
         std::vector<Case>{{1, true, 110, 24}, {2, true, 90, 16}, {3, true, 90, 16}, {4, false, 90, 16}}) {
        auto* card =
            make("LeaderboardPodiumCard.qml", {{"row", row(boardEntry(place))}, {"place", place}}, 260);
        ASSERT_TRUE(card);
        EXPECT_EQ(child(card, "medal")->isVisible(), medal) << place;
        EXPECT_EQ(child(card, "avatar")->width(), avatar) << place;
        EXPECT_EQ(card->property("topPadding").toReal(), padding) << place;
    }
}

TEST_F(LeaderboardViewsTest, TheAvatarCentresThePictureInTheRing) {
    auto* avatar = make("RacerAvatar.qml", {{"name", "Ada"}, {"size", 60}}, 60);
    ASSERT_TRUE(avatar);
    auto* picture = child(avatar, "picture");
    // 40 points of picture in an avatar of 60 leave (60 - 40) / 2 = 10 on either side. The ring's
    // room is kept even though no ring shows here.
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->x(), 10);
    EXPECT_EQ(avatar->height(), 60);
    EXPECT_FALSE(child(avatar, "ring")->isVisible());
}

TEST_F(LeaderboardViewsTest, APrivateProfileHidesItsFiguresOnly) {
    auto hidden = boardEntry(3);
    hidden.isPublic = false;
    auto* card = make("UserProfileCard.qml", {{"row", row(hidden)}}, 300);
    ASSERT_TRUE(card);
    EXPECT_FALSE(child(card, "figures")->isVisible());
    EXPECT_TRUE(child(card, "private")->isVisible());
    // The title depends on the speed, 117 WPM for racer 3, and stays visible when the figures are
    // hidden.
    EXPECT_EQ(child(card, "speedLevel")->property("text").toString(), "Lightning Speed!");
    auto* open = make("UserProfileCard.qml", {{"row", row(boardEntry(4))}}, 300);
    EXPECT_TRUE(child(open, "figures")->isVisible());
    EXPECT_FALSE(child(open, "private")->isVisible());
}

// Each of the seven figures stands beside its label, as the row's figures give it.
TEST_F(LeaderboardViewsTest, AnOpenProfileShowsEachFigureBesideItsLabel) {
    const auto shown = row(boardEntry(4));
    auto* card = make("UserProfileCard.qml", {{"row", shown}}, 300);
    ASSERT_TRUE(card);
    // The texts in the order the layout holds them.
    QStringList texts;
    // Walks the visual tree depth first and keeps the text of any item that has such a property,
    // empty ones included. It is a std::function because a lambda cannot call itself by name
    // otherwise.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->metaObject()->indexOfProperty("text") >= 0) {
            texts.append(item->property("text").toString());
        }
        for (auto* inner : item->childItems()) {
            collect(inner);
        }
    };
    collect(child(card, "figures"));
    // The expected values come from the very row the card shows, so the test holds in whatever
    // locale the figures are formatted.
    const auto figures = shown.value<RacerRow>().profileFigures();
    const std::pair<const char*, QString> expected[] = {{"Joined", figures.joined},
                                                        {"Ranked Sessions", figures.rankedSessions},
                                                        {"Practice Sessions", figures.practiceSessions},
                                                        {"Total Sessions", figures.totalSessions},
                                                        {"Best Ranked WPM", figures.bestRankedWpm},
                                                        {"Best Practice WPM", figures.bestPracticeWpm},
                                                        {"Words Typed", figures.wordsTyped}};
    for (const auto& [label, value] : expected) {
        // A value is the text right after its label. Both bounds are asserted before texts[at + 1]
        // is read, and an empty value is refused because it could match an empty text by accident.
        const auto at = texts.indexOf(QString::fromLatin1(label));
        ASSERT_GE(at, 0) << label;
        ASSERT_LT(at + 1, texts.size()) << label;
        EXPECT_FALSE(value.isEmpty()) << label;
        EXPECT_EQ(texts[at + 1], value) << label;
    }
}

TEST_F(LeaderboardViewsTest, TheFiltersStandInARowFrom640Points) {
    // The page keeps 56 points of its width outside the column, and the break is measured on the
    // column: a page of 696 leaves 640 and puts the filters in a row, one of 695 leaves 639 and
    // stacks them.
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 640 + 56);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->property("filtersInline").toBool());
    page->setWidth(639 + 56);
    settleWindow();
    EXPECT_FALSE(page->property("filtersInline").toBool());
    page->setWidth(2000);
    settleWindow();
    EXPECT_TRUE(page->property("filtersInline").toBool());
    // The column stops growing: a page of 2000 points still gets 1016 - 56 = 960.
    EXPECT_EQ(page->property("columnWidth").toReal(), 1016 - 56);
}

TEST_F(LeaderboardViewsTest, TheTitleStandsWhereTheOtherScreensTitlesStand) {
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 900);
    ASSERT_TRUE(page);
    auto* title = child(page, "title");
    ASSERT_TRUE(title);
    // Positions are mapped to the page, since x and y of a nested item count from its own parent.
    EXPECT_EQ(title->mapToItem(page, QPointF()).y(), 28);
    EXPECT_GE(child(page, "filters")->mapToItem(page, QPointF()).y(),
              title->mapToItem(page, QPointF(0, title->height())).y() + 20);
}

// Scrolled rows go out of sight a little below the title bar, not against it.
TEST_F(LeaderboardViewsTest, TheBoardScrollsBelowTheTitleBarWithRoomBetween) {
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 900);
    ASSERT_TRUE(page);
    auto* title = child(page, "title");
    // The bar is taken to be two levels above the title; another item wrapped around the title in
    // the QML would make this measure the wrong one.
    auto* titleBar = title->parentItem()->parentItem();
    const qreal barBottom = titleBar->mapToItem(page, QPointF(0, titleBar->height())).y();
    EXPECT_GE(child(page, "board")->mapToItem(page, QPointF()).y(), barBottom + 12);
    EXPECT_GE(child(page, "filters")->mapToItem(page, QPointF()).y(), barBottom + 20);
}

// A copy without a service never connects: it says so instead of promising a connection.
TEST_F(LeaderboardViewsTest, ACopyWithoutAServiceSaysItWorksOffline) {
    LeaderboardModel::Services none;
    // The model accepts a null practice model and a null board, and hasService() is then false.
    // The fixture's model has a board but is not available yet, which calls for the other notice.
    LeaderboardModel offline(nullptr, nullptr, std::move(none));
    EXPECT_FALSE(offline.hasService());
    EXPECT_TRUE(model().hasService());
    const auto notice = [&](LeaderboardModel& shown) {
        auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&shown)}}, 900);
        auto* banner = child(page, "connectionNotice");
        // Title and message are joined, so the checks do not depend on which of the two holds the
        // phrase.
        return banner->property("title").toString() + " " + banner->property("message").toString();
    };
    const QString withoutService = notice(offline);
    EXPECT_TRUE(withoutService.contains(QStringLiteral("works offline"))) << withoutService.toStdString();
    EXPECT_FALSE(withoutService.contains(QStringLiteral("can be reached"))) << withoutService.toStdString();
    EXPECT_TRUE(notice(model()).contains(QStringLiteral("can be reached")));
}

TEST_F(LeaderboardViewsTest, ThePageShowsTheNoticeTheErrorOrTheBoard) {
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 900);
    ASSERT_TRUE(page);
    const auto shown = [&](const char* name) {
        auto* item = child(page, name);
        // An item that does not exist counts as not shown, so the page may create its parts when
        // they are needed. isVisible() is also false while a parent is hidden.
        return item != nullptr && item->isVisible();
    };
    EXPECT_TRUE(shown("filters"));
    EXPECT_TRUE(shown("connectionNotice"));
    EXPECT_FALSE(shown("skeleton"));
    EXPECT_FALSE(child(page, "refresh")->isEnabled());
    // Making the page sends nothing while the model is unavailable.
    EXPECT_TRUE(board->requests.empty());

    // The failure is scripted before the model becomes available, because that starts the load.
    board->fail(1, APIError::server(500, "Boom", {}));
    model().setAvailable(true);
    // Checked before settle(): the request is still held, so this is the loading state.
    EXPECT_TRUE(shown("skeleton"));
    settle();
    settleWindow();
    EXPECT_TRUE(shown("failure"));
    EXPECT_FALSE(shown("connectionNotice"));

    board->answer(1, boardPage({}, 1, 1));
    // Emits the button's clicked signal directly, which runs its handler without a pointer event.
    // The empty page scripted above has replaced the failure by then.
    QMetaObject::invokeMethod(child(page, "tryAgain"), "clicked");
    settle();
    settleWindow();
    EXPECT_TRUE(shown("emptyBoard"));
    EXPECT_FALSE(shown("podium"));
    EXPECT_TRUE(child(page, "refresh")->isEnabled());
}

TEST_F(LeaderboardViewsTest, TheScrollBarShowsOnlyWhenThereIsMoreToScrollTo) {
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 900, 900);
    ASSERT_TRUE(page);
    settleWindow();
    auto* bar = child(page, "boardScrollBar");
    EXPECT_EQ(bar->property("policy").toInt(), Qt::ScrollBarAlwaysOff);
    // The page is long enough to need scrolling at 120 points even without racers, so no board is
    // scripted.
    page->setHeight(120);
    settleWindow();
    EXPECT_EQ(bar->property("policy").toInt(), Qt::ScrollBarAlwaysOn);
}

TEST_F(LeaderboardViewsTest, AFilterChangeReloadsAndTheEndOfAShortListAsksForMore) {
    // Three racers fill just the podium and leave the list below it empty, while the page count of
    // 2 says that more can be fetched.
    board->answer(1, boardPage(boardEntries(1, 3), 1, 2));
    board->answer(2, boardPage(boardEntries(4, 9), 2, 2));
    model().setAvailable(true);
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 900, 800);
    ASSERT_TRUE(page);
    settle();
    settleWindow();
    // The first page held only the podium; the end of the list was in view and asked for the second.
    settle();
    settleWindow();
    // An ASSERT, since requests[1] is read next. The count is exact: page 2 of 2 is the last, so
    // no third request may follow. Its racers 4 to 9 are the six other rows.
    ASSERT_EQ(board->requests.size(), 2U);
    EXPECT_EQ(board->requests[1].pageNumber, 2);
    EXPECT_EQ(model().otherRows().size(), 6U);

    // A new period starts the board over at page 1 instead of going on from page 2.
    model().setPeriodName("month");
    settle();
    EXPECT_EQ(board->requests.back().period, LeaderboardPeriod::month);
    EXPECT_EQ(board->requests.back().pageNumber, 1);
}

// Below 640 points the labels stand to the left of their pickers. With KEYSTREL_GALLERY set to a folder, the
// narrow page is saved there in both appearances, for looking at.
TEST_F(LeaderboardViewsTest, BelowTheBreakTheFiltersStackWithTheirLabelsAtTheSide) {
    auto entries = boardEntries(1, 9);
    // The styled racers stand on the podium (racer 1) and in the list (racer 5), so a saved
    // picture shows both kinds of card with a style. Racer 3 has no flag, and racer 33 comes as
    // the page's userItem, outside the nine listed.
    entries[0].cardStyleJson = R"({"name":{"colorMode":"gradient","gradientId":"ocean"},"themeId":"aurora",)"
                               R"("accent":{"accentId":"wave"}})";
    entries[4].cardStyleJson = R"({"name":{"fontId":"barlow-condensed","weight":"black","case":"upper"},)"
                               R"("themeId":"ember","speed":{"colorMode":"gradient","gradientId":"lava"}})";
    entries[2].country = "";
    board->answer(1, boardPage(entries, 1, 1, boardEntry(33)));
    model().setAvailable(true);
    auto* page = make("LeaderboardView.qml", {{"model", QVariant::fromValue(&model())}}, 600, 900);
    ASSERT_TRUE(page);
    settle();
    settleWindow();
    auto* period = child(page, "periodFilter");
    auto* picker = child(period, "picker");
    EXPECT_FALSE(page->property("filtersInline").toBool());
    // The picker is centred on its filter's height and starts 76 points in, which leaves the label
    // its place on the left.
    EXPECT_EQ(picker->y(), (period->height() - picker->height()) / 2);
    EXPECT_EQ(picker->x(), 76);
    EXPECT_LT(child(page, "periodFilter")->mapToScene({}).y(),
              child(page, "boardFilter")->mapToScene({}).y());

    // An unset variable reads as an empty string, so an ordinary run ends here and writes no
    // files.
    const QString gallery = qEnvironmentVariable("KEYSTREL_GALLERY");
    if (!gallery.isEmpty()) {
        window.resize(600, 900);
        const std::unique_ptr<Palette> palette(Palette::create(&engine, nullptr));
        for (const bool dark : {false, true}) {
            // Set before the palette is read, because the window's colour is copied once and does
            // not follow the appearance by itself.
            Appearance::instance()->setDark(dark);
            window.setColor(palette->windowBackground());
            // After the sections' entrance.
            runEventsFor(std::chrono::milliseconds(800));
            settleWindow();
            window.grabWindow().save(
                gallery + (dark ? "/leaderboard-narrow-dark.png" : "/leaderboard-narrow-light.png"));
        }
        // The Appearance instance is shared and outlives this test, so it goes back to light for
        // the next one.
        Appearance::instance()->setDark(false);
    }
}

} // namespace
} // namespace keystrel::testing
