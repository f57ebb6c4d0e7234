/*
 * Loads the profile's QML views into an offscreen window and checks them through the properties of
 * items found by object name. The fixture builds an achievements model and a customization model
 * on one in-memory database and one queue of held work. A test writes figures to the database,
 * calls a model or sets a property, lets settle() run what is waiting, and then reads the items;
 * read earlier, they may still show the old state. Translator, default locale and appearance hold
 * for the whole process, so the code that changes them also puts them back.
 */
#include "KeystrelQmlPlugins.h"
#include "ProfileTestSupport.h"
#include "app/account/session/Wearer.h"
#include "app/profile/model/PictureCrop.h"
#include "app/profile/session/ShippedCatalogs.h"
#include "app/ui/Appearance.h"
#include "support/OffscreenViews.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>

namespace keystrel::testing {
namespace {

// The profile's views in an offscreen window over models of an in-memory database. With KEYSTREL_GALLERY
// set to a folder, each view is saved there in both appearances, for looking at.
class ProfileViews : public ProfileTest {
protected:
    // Style and graphics API have to be chosen before the first control is loaded and the first
    // window is built, because Qt Quick does not switch them afterwards. The software renderer
    // lets the window be drawn and grabbed without a GPU.
    static void SetUpTestSuite() {
        ensureGuiApplication();
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // Both models take their work from the same held queue, so what they start waits until
    // settle() releases it. The toast callbacks capture the fixture and use the base class's
    // queue, which is built before the models and outlives them.
    ProfileViews() {
        installAvatarRings();
        AchievementsModel::Services services;
        services.database = database;
        services.catalog = shippedAchievements();
        services.showToast = [this](Toast toast) { toasts.show(std::move(toast)); };
        services.findToast = [this](const std::string& key) { return toasts.findToast(key); };
        services.work = background();
        services.telemetry = telemetry;
        achievements = std::make_unique<AchievementsModel>(std::move(services));
        CustomizationModel::Services customizing;
        customizing.database = database;
        customizing.isKnownAvatar = [](const std::optional<std::string>& id) {
            return shippedAvatarCatalog().isKnown(id);
        };
        customizing.work = background();
        customizing.telemetry = telemetry;
        customization = std::make_unique<CustomizationModel>(std::move(customizing));
    }

    QQuickItem* make(const QString& file, const QVariantMap& properties, qreal width, qreal height = 0) {
        return views.make(file, properties, width, height);
    }

    // The models go in as plain pointers inside the variants, so the fixture keeps owning them and
    // they must outlive the page. The size equals that of the offscreen window.
    QQuickItem* achievementsPage() {
        return make("AchievementsView.qml",
                    {{"model", QVariant::fromValue(achievements.get())},
                     {"customization", QVariant::fromValue(customization.get())},
                     {"wearer", wearer()}},
                    1000, 860);
    }

    // Hides ProfileTest::settle(), which `views` receives as a callback below. That callback has
    // to name the base class: unqualified, it would resolve to this method again.
    void settle() { views.settle(); }

    // Does nothing unless the gallery folder is set, so tests may call it at any point. The
    // picture is cut from the window's top left corner, which is where the item is expected to
    // lie.
    void keep(QQuickItem* item, const QString& name) {
        const QString gallery = qEnvironmentVariable("KEYSTREL_GALLERY");
        if (gallery.isEmpty()) {
            return;
        }
        // The new appearance reaches the items through their bindings, so each pass settles before
        // it grabs the window; otherwise the picture could still have the colours of the pass
        // before.
        for (const bool dark : {false, true}) {
            Appearance::instance()->setDark(dark);
            window.setColor(dark ? QColor(30, 30, 32) : QColor(242, 242, 247));
            settle();
            // Taking the larger of the actual and the implicit height keeps the whole content in
            // the picture when an item is lower than its content asks for.
            const QSizeF size(item->width(), std::max(item->height(), item->implicitHeight()));
            window.grabWindow()
                .copy(0, 0, static_cast<int>(size.width()), static_cast<int>(size.height()))
                .save(gallery + QLatin1Char('/') + name +
                      (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
        }
        // The appearance is a single shared instance, so it goes back to light for the rest of the
        // test and for the tests that follow.
        Appearance::instance()->setDark(false);
    }

    // Searched through the visual tree, which also holds what repeaters and loaders made.
    static QQuickItem* child(QQuickItem* root, const QString& name) {
        // Depth first: an item is compared before its own children, and the first match in tree
        // order wins when several items share a name, as the tiles' "applyButton" may. The root
        // itself is not compared and must not be null. Without a match the result is null.
        for (QQuickItem* item : root->childItems()) {
            if (item->objectName() == name) {
                return item;
            }
            if (QQuickItem* found = child(item, name)) {
                return found;
            }
        }
        return nullptr;
    }

    // One fixed, valid person for the views that show an avatar or a name. The picture URL stays
    // empty, so there is no picture to load.
    static QVariant wearer() {
        return QVariant::fromValue(Wearer{.isValid = true,
                                          .name = QStringLiteral("Ada"),
                                          .countryCode = QStringLiteral("de"),
                                          .pictureURL = {}});
    }

    // Members are destroyed in reverse order, so these go after the views that point at them and
    // before the base class's database, work queue and toasts that they use.
    std::unique_ptr<AchievementsModel> achievements;
    std::unique_ptr<CustomizationModel> customization;
    // After the models, so that the views go first.
    OffscreenViews views{QStringLiteral("Profile"), QSize(1000, 860), [this] { ProfileTest::settle(); }};
    // Has to stay below `views`, since members are initialized in the order of their declaration
    // and this one refers into it.
    QQuickWindow& window = views.window;
};

// A name of two words that needs both lines shows whole, in the interface language.
TEST_F(ProfileViews, ThePickersNamesTakeTwoLinesBeforeTheyAreCut) {
    // Installed before the sheet is made, so its texts are German from the start.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/profile_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Opens directly on the earned tier, where the "week-on-fire" choice is listed.
    auto* sheet = make("AvatarPickerSheet.qml",
                       {{"model", QVariant::fromValue(customization.get())},
                        {"achievements", QVariant::fromValue(achievements.get())},
                        {"wearer", wearer()},
                        {"tier", QStringLiteral("earned")}},
                       640);
    ASSERT_TRUE(sheet);
    auto* name = child(child(sheet, "choice_week-on-fire"), "name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("Woche in Flammen"));
    // Both checks are needed: a name cut at the end of its second line would also count two lines,
    // and only `truncated` tells the two cases apart.
    EXPECT_EQ(name->property("lineCount").toInt(), 2);
    EXPECT_FALSE(name->property("truncated").toBool());
    QCoreApplication::removeTranslator(&german);
}

TEST_F(ProfileViews, TheAchievementAndAvatarCountsUseTheInterfaceLanguagesDigits) {
    setStats(9);
    // A default-constructed QLocale is a copy of the current default, kept here to be restored at
    // the end. The default changes before the page is made, so the page formats its numbers with
    // it from the beginning.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    auto* page = achievementsPage();
    ASSERT_TRUE(page);
    settle();
    // Arabic-Indic digits: U+0669 is nine, and U+0661 U+0660 is one and zero, stored with the
    // leading digit first. No translator is installed, so the words around them stay English.
    const QString arabicNine = QStringLiteral("\u0669");
    const QString arabicTen = QStringLiteral("\u0661\u0660");
    EXPECT_EQ(child(page, "gateCount")->property("text").toString(),
              arabicNine + " of " + arabicTen + " sessions");
    // Nine sessions have earned nothing yet, so the subtitle begins with a zero, which must be in
    // the same digits.
    EXPECT_TRUE(page->property("subtitle").toString().startsWith(QStringLiteral("\u0660 of ")));
    auto* sheet = make("AvatarPickerSheet.qml",
                       {{"model", QVariant::fromValue(customization.get())},
                        {"achievements", QVariant::fromValue(achievements.get())},
                        {"wearer", wearer()}},
                       640);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(child(sheet, "tier_free")->property("text").toString(), QStringLiteral("Free \u0661\u0660"));
    QLocale::setDefault(before);
}

TEST_F(ProfileViews, TheGateCardShowsUntilTheTenthSessionAndAnEarnedTileIsWorn) {
    // One session short of the gate: the card shows 9 of 10 and the bar stands at 9 / 10 = 0.9,
    // compared with a tolerance because it is a floating-point value.
    setStats(9);
    auto* page = achievementsPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(child(page, "gateCard")->isVisible());
    EXPECT_EQ(child(page, "gateCount")->property("text").toString(), QStringLiteral("9 of 10 sessions"));
    EXPECT_NEAR(child(page, "gateBar")->property("value").toDouble(), 0.9, 1e-9);
    keep(page, "achievements-gate");

    // Writing the figures does not change the page by itself. The model has to grant from them,
    // and settle() has to run that work before the gate card can be gone.
    setStats(10, {{"en", 64}}, 8);
    achievements->grantNewlyEarned();
    settle();
    EXPECT_FALSE(child(page, "gateCard")->isVisible());
    // The search returns the first button in tree order, which belongs to "first-ten", as the
    // avatar worn after the click shows.
    auto* apply = child(page, "applyButton");
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->property("text").toString(), QStringLiteral("Apply"));
    QMetaObject::invokeMethod(apply, "clicked");
    settle();
    EXPECT_EQ(customization->avatarID(), "first-ten");
    // Looked up again instead of reusing `apply`, since the tile may have been built anew after
    // the change.
    EXPECT_EQ(child(page, "applyButton")->property("text").toString(), QStringLiteral("Selected"));
    keep(page, "achievements-earned");

    achievements->setFilter(AchievementsModel::Filter::earned);
    // setStats() replaces the earlier rows, so the speed and the streak are gone while ten
    // sessions remain. The stored entitlements are deleted separately, and reload() follows
    // instead of grantNewlyEarned(), which could grant again from those ten sessions.
    setStats(10);
    database->write([](Connection& db, Date) { db.execute("DELETE FROM userEntitlement", {}); });
    achievements->reload();
    settle();
    EXPECT_TRUE(child(page, "emptyState")->isVisible());
    EXPECT_EQ(child(page, "emptyState")->property("title").toString(), QStringLiteral("Nothing earned yet"));
}

// One avatar needs no message, as the title says it all; with several, the title changes and the
// message carries their number, here 3.
TEST_F(ProfileViews, TheUnlockToastWordsOneAndSeveral) {
    auto* one =
        make("AchievementToast.qml", {{"achievements", QStringList{"first-ten"}}, {"wearer", wearer()}}, 320);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->property("title").toString(), QStringLiteral("Avatar unlocked"));
    EXPECT_EQ(one->property("message").toString(), QString());
    EXPECT_EQ(one->property("actionTitle").toString(), QStringLiteral("View Achievement"));
    keep(one, "toast-one");
    // The first toast is removed so that it cannot appear in the picture of the second, which is
    // cut from the same corner. Deleting it and dropping its pointer belong together, or the list
    // would keep a dangling one.
    delete views.made.back();
    views.made.pop_back();
    auto* three = make(
        "AchievementToast.qml",
        {{"achievements", QStringList{"first-ten", "week-on-fire", "quick-fingers"}}, {"wearer", wearer()}},
        320);
    EXPECT_EQ(three->property("title").toString(), QStringLiteral("Achievement unlocked"));
    EXPECT_EQ(three->property("message").toString(), QStringLiteral("You have unlocked 3 avatars"));
    keep(three, "toast-three");
}

TEST_F(ProfileViews, ASearchThatLeavesOnlyEarnedAvatarsMovesToThatTier) {
    auto* sheet = make("AvatarPickerSheet.qml",
                       {{"model", QVariant::fromValue(customization.get())},
                        {"achievements", QVariant::fromValue(achievements.get())},
                        {"wearer", wearer()},
                        {"canChangeProfilePicture", true}},
                       640);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(child(sheet, "tier_free")->property("text").toString(), QStringLiteral("Free 10"));
    // Nothing has been chosen in this test, so this is the avatar worn by default.
    EXPECT_EQ(child(sheet, "choice_speed-dynamic")->property("isWorn").toBool(), true);
    keep(sheet, "picker");
    // The word occurs in the avatar's unlock condition, "Keep a 7-day streak", and not in its id.
    // No free avatar matches, so the free tier counts 0 and the sheet moves to the earned one.
    sheet->setProperty("query", QStringLiteral("streak"));
    settle();
    EXPECT_EQ(sheet->property("tier").toString(), QStringLiteral("earned"));
    EXPECT_EQ(child(sheet, "tier_free")->property("text").toString(), QStringLiteral("Free 0"));
    auto* locked = child(sheet, "choice_week-on-fire");
    ASSERT_TRUE(locked);
    // No figures were written, so the progress reads 0 of the 7 days and the choice cannot be
    // clicked.
    EXPECT_EQ(locked->property("lockedReason").toString(),
              QStringLiteral("Keep a 7-day streak \u00B7 0 / 7"));
    EXPECT_FALSE(locked->isEnabled());
    keep(sheet, "picker-search");
    sheet->setProperty("query", QStringLiteral("zebra"));
    settle();
    EXPECT_EQ(sheet->property("tier").toString(), QStringLiteral("earned")) << "no match keeps the tier";
    EXPECT_TRUE(child(sheet, "noResults")->isVisible());
}

TEST_F(ProfileViews, TheEditorSegmentsAndItsPreview) {
    auto* editor = make("CardStyleEditor.qml",
                        {{"model", QVariant::fromValue(customization.get())}, {"wearer", wearer()}}, 720);
    ASSERT_TRUE(editor);
    EXPECT_FALSE(child(editor, "resetButton")->isEnabled()) << "the default style";
    keep(editor, "editor-name");
    // The editor has been pictured on its opening tab, so only the other two follow. The loop
    // checks no values; it builds both tabs and saves them when a gallery is set.
    for (const auto* tab : {"speed", "theme"}) {
        editor->setProperty("tab", QString::fromLatin1(tab));
        settle();
        keep(editor, QStringLiteral("editor-") + QString::fromLatin1(tab));
    }
}

TEST_F(ProfileViews, ThePictureEditorEmptyCroppingAndRefusing) {
    auto* editor = make("ProfilePictureEditor.qml", {}, 440);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(child(editor, "emptyState")->isVisible());
    EXPECT_TRUE(child(editor, "connectionBanner")->isVisible()) << "no account";
    EXPECT_FALSE(child(editor, "saveButton")->isEnabled());
    keep(editor, "picture-empty");

    QTemporaryDir folder;
    // Wider than high by 1.6 to 1, so that fitting its height to the circle leaves some width
    // over. The space in the file name has to survive the trip through the URL, which the check of
    // `fileName` covers.
    QImage photo(1600, 1000, QImage::Format_RGB32);
    photo.fill(QColor("#3B82F6"));
    photo.save(folder.filePath("Summer Trip.png"));
    auto* frame = editor->property("frame").value<QObject*>();
    QMetaObject::invokeMethod(frame, "load",
                              Q_ARG(QUrl, QUrl::fromLocalFile(folder.filePath("Summer Trip.png"))));
    // Loading finishes later through the event loop, so the test waits for the photo instead of
    // reading the state straight after the call.
    ASSERT_TRUE(runEventsUntil([&] { return frame->property("hasPhoto").toBool(); }));
    settle();
    EXPECT_TRUE(child(editor, "cropState")->isVisible());
    EXPECT_EQ(frame->property("fileName").toString(), QStringLiteral("Summer Trip.png"));
    // A wide photo fills the circle's height and overhangs it sideways.
    const auto* framed = child(editor, "framedPhoto");
    ASSERT_TRUE(framed);
    // The height equals the circle's diameter, 224, and the width follows from the photo's
    // proportions: 224 * 1600 / 1000 = 358.4.
    EXPECT_NEAR(framed->width(), 358.4, 1e-6);
    EXPECT_NEAR(framed->height(), PictureCrop::circleDiameter, 1e-6);
    keep(editor, "picture-crop");

    // The name says JPEG but the content is plain text, so the refusal has to come from reading
    // the data. Closing the file writes it out before the editor opens it.
    QFile text(folder.filePath("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a photo");
    text.close();
    QMetaObject::invokeMethod(frame, "load", Q_ARG(QUrl, QUrl::fromLocalFile(folder.filePath("notes.jpg"))));
    ASSERT_TRUE(runEventsUntil([&] { return !frame->property("errorMessage").toString().isEmpty(); }));
    settle();
    EXPECT_TRUE(child(editor, "errorBanner")->isVisible());
    EXPECT_TRUE(child(editor, "cropState")->isVisible()) << "the photo before stays";
    keep(editor, "picture-error");
}

} // namespace
} // namespace keystrel::testing
