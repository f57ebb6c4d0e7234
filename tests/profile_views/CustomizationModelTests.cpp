/*
 * Follows a player's avatar and card style from CustomizationModel to the database row and on to a
 * scripted service. A change is stored at once as not synced and starts a background push, which
 * is held until settle() lets it finish. sync(true) also pulls the service's copy, while
 * sync(false) pushes a waiting change. The tests look at the row between these steps, and at what
 * the service was sent.
 */
#include "ProfileTestSupport.h"

namespace keystrel::testing {
namespace {

// Holds the scripted service, which serves as the model's loader and records what reaches it. A
// second model made in the same test shares its database row, as after a restart.
class Customization : public ProfileTest {
protected:
    // With withLoader false the model has nowhere to send changes until the test calls setLoader.
    std::unique_ptr<CustomizationModel> makeModel(bool withLoader = true) {
        CustomizationModel::Services services;
        services.database = database;
        services.showToast = [this](Toast toast) { toasts.show(std::move(toast)); };
        // No avatar at all counts as known. Other ids, such as "newer-build-avatar", stand for
        // avatars that this build cannot draw.
        services.isKnownAvatar = [](const std::optional<std::string>& id) {
            return !id || *id == "speed-dynamic" || *id == "fox" || *id == "owl";
        };
        services.work = background();
        services.telemetry = telemetry;
        auto model = std::make_unique<CustomizationModel>(std::move(services));
        if (withLoader) {
            model->setLoader(service);
        }
        model->setOnPushed([this] { ++pushedCount; });
        return model;
    }

    // Reads the database on each call, so it shows what was stored and not what the model holds in
    // memory.
    [[nodiscard]] UserCustomization row() const { return database->customization(); }

    static LeaderboardCardStyle themed(const std::string& theme) {
        LeaderboardCardStyle style;
        style.themeID = theme;
        return style;
    }

    std::shared_ptr<ScriptedCustomization> service = std::make_shared<ScriptedCustomization>();
    int pushedCount = 0;
};

TEST_F(Customization, WearingAnAvatar) {
    auto model = makeModel();
    // The first is the default avatar, which a row without an avatar id already means; the second
    // is unknown and refused. Neither may mark the row as changed or start a push.
    model->setAvatar("speed-dynamic");
    model->setAvatar("newer-build-avatar");
    EXPECT_TRUE(row().isSynced) << "nothing stored";
    EXPECT_FALSE(model->isSyncing());

    model->setAvatar("fox");
    EXPECT_EQ(model->avatarID(), "fox");
    // The push is still held here, so the waiting state can be seen before settle() ends it.
    EXPECT_FALSE(row().isSynced);
    EXPECT_TRUE(model->isSyncing());
    settle();
    EXPECT_TRUE(row().isSynced);
    EXPECT_EQ(service->sent.size(), 1U);
    EXPECT_EQ(pushedCount, 1);
    EXPECT_FALSE(model->isSyncing());

    model->setAvatar("speed-dynamic");
    // The default avatar is stored as no id.
    EXPECT_EQ(row().avatarId, std::nullopt);
}

// A newer writer's members survive when only the avatar changes.
TEST_F(Customization, WearingAnAvatarKeepsTheStoredStyleTextAsItIs) {
    // "sparkle" is not a member the style is expected to know. Comparing the whole text shows that
    // it was neither parsed and written back nor reordered.
    const std::string stored = R"({"name":{"weight":"bold"},"themeId":"aurora","sparkle":{"level":3}})";
    database->saveCustomization(std::nullopt, stored);
    auto model = makeModel();
    ASSERT_TRUE(model->cardStyle());
    model->setAvatar("owl");
    EXPECT_EQ(row().cardStyleJson, stored);
    settle();
    EXPECT_EQ(service->sent.back().cardStyleJson, stored);
}

TEST_F(Customization, WearingAStyle) {
    auto model = makeModel();
    EXPECT_TRUE(model->setCardStyle(LeaderboardCardStyle{}));
    // The setter still returns true when there was nothing to change.
    EXPECT_TRUE(row().isSynced) << "the default style over no style stores nothing";
    EXPECT_TRUE(model->setCardStyle(themed("aurora")));
    EXPECT_EQ(row().cardStyleJson, themed("aurora").jsonText());
    settle();
    EXPECT_TRUE(model->setCardStyle(themed("aurora")));
    EXPECT_TRUE(row().isSynced) << "an unchanged style stores nothing";
    EXPECT_TRUE(model->setCardStyle(LeaderboardCardStyle{}));
    // Going back to the default removes the stored text instead of writing a style without
    // settings.
    EXPECT_EQ(row().cardStyleJson, std::nullopt);
    EXPECT_FALSE(model->cardStyle());
}

// The home page draws the worn name and speed from these, as the cards do.
TEST_F(Customization, TheWornStyleIsResolvedForTheViews) {
    auto model = makeModel();
    // Without a worn style the resolved values are invalid, and they become so again when the
    // default style is set at the end.
    EXPECT_FALSE(model->nameStyle().isValid());
    EXPECT_FALSE(model->speedStyle().isValid());
    EXPECT_FALSE(model->nameAccent().isValid());
    LeaderboardCardStyle style;
    style.name.solidColorID = "gold";
    style.speed.solidColorID = "cyan";
    style.accent.accentID = "line";
    ASSERT_TRUE(model->setCardStyle(style));
    ASSERT_TRUE(model->nameStyle().isValid());
    EXPECT_EQ(model->nameStyle().style()->colors, (std::vector<std::string_view>{"#FBBF24"}));
    EXPECT_EQ(model->speedStyle().style()->colors, (std::vector<std::string_view>{"#22D3EE"}));
    EXPECT_TRUE(model->nameAccent().isValid());
    ASSERT_TRUE(model->setCardStyle(LeaderboardCardStyle{}));
    EXPECT_FALSE(model->nameStyle().isValid());
}

TEST_F(Customization, ChangesDuringAPushAreSentByOneMoreRun) {
    auto model = makeModel();
    model->setAvatar("fox");
    model->setCardStyle(themed("plum"));
    model->setAvatar("owl");
    // Three changes, but one held task: the later two are noted for another run instead of
    // starting pushes of their own.
    ASSERT_EQ(work->heldCount(), 1U);
    settle();
    ASSERT_EQ(service->sent.size(), 2U);
    // The first push sends the row as it was when it started, with "fox". The run after it sends
    // the latest avatar and style together, so "plum" is not sent separately.
    EXPECT_EQ(service->sent[0].avatarId, "fox");
    EXPECT_EQ(service->sent[1].avatarId, "owl");
    EXPECT_EQ(service->sent[1].cardStyleJson, themed("plum").jsonText());
    EXPECT_EQ(model->avatarID(), "owl") << "the first answer did not overwrite the later change";
    EXPECT_TRUE(row().isSynced);
    // Changes made by the user push and do not pull.
    EXPECT_EQ(service->fetches, 0);
}

TEST_F(Customization, AFullSyncDuringAPushPullsInTheSameTask) {
    auto model = makeModel();
    model->setAvatar("fox");
    bool finished = false;
    // The push for "fox" is still held, so this request joins the running task. The task pushes
    // again if needed and then pulls.
    model->sync(true);
    model->whenFinished([&] { finished = true; });
    settle();
    EXPECT_EQ(service->sent.size(), 1U) << "the second push found the row synced";
    EXPECT_EQ(service->fetches, 1);
    EXPECT_TRUE(finished);
}

TEST_F(Customization, WithoutALoaderChangesWaitForOne) {
    auto model = makeModel(false);
    model->setAvatar("fox");
    EXPECT_FALSE(model->isSyncing());
    // No task is queued without a loader. The change is safe in the row, marked as not synced,
    // until a sync finds a loader.
    EXPECT_EQ(work->heldCount(), 0U);
    EXPECT_FALSE(row().isSynced);
    model->setLoader(service);
    model->sync(true);
    settle();
    EXPECT_EQ(service->sent.size(), 1U);
    EXPECT_TRUE(row().isSynced);
}

TEST_F(Customization, PullsTakeTheServiceCopyOnlyWhileNoChangeWaits) {
    auto model = makeModel();
    service->remote = {"owl", themed("ember").jsonText()};
    model->sync(true);
    settle();
    EXPECT_EQ(model->avatarID(), "owl");
    EXPECT_EQ(model->cardStyle(), themed("ember"));

    // A local change waits while the service's copy changes: the pull leaves the row, the push wins.
    service->saveFails = true;
    // The push fails, so "fox" stays in the row as a waiting change.
    model->setAvatar("fox");
    settle();
    service->remote = {"lion", std::nullopt};
    model->sync(true);
    settle();
    // The pull did reach the service a second time, but its "lion" was not taken because the
    // change to "fox" was still waiting.
    EXPECT_EQ(service->fetches, 2);
    EXPECT_EQ(row().avatarId, "fox");
    service->saveFails = false;
    model->sync(false);
    settle();
    EXPECT_EQ(service->remote.avatarId, "fox");
}

// An avatar of a newer build is kept, locally and on the service, and drawn as the tyre meanwhile.
TEST_F(Customization, AnAvatarThisBuildCannotDrawIsKept) {
    auto model = makeModel();
    service->remote = {"newer-build-avatar", std::nullopt};
    model->sync(true);
    settle();
    EXPECT_EQ(row().avatarId, "newer-build-avatar");
    EXPECT_TRUE(row().isSynced);
    // The pulled avatar is not sent back, and the row counts as synced.
    EXPECT_TRUE(service->sent.empty());

    // Loading an unknown avatar from the database must not replace it or mark the row as changed,
    // or the next sync would overwrite the service's copy.
    auto restarted = makeModel();
    EXPECT_EQ(restarted->avatarID(), "newer-build-avatar");
    EXPECT_TRUE(row().isSynced);
}

TEST_F(Customization, AFailedPushLeavesTheChangeForTheNextSync) {
    auto model = makeModel();
    service->saveFails = true;
    model->setAvatar("fox");
    settle();
    EXPECT_FALSE(row().isSynced);
    // The pushed callback reports successes alone. The model also stops syncing after a failure
    // and leaves the retry to the next sync.
    EXPECT_EQ(pushedCount, 0);
    EXPECT_FALSE(model->isSyncing());
    service->saveFails = false;
    model->sync(false);
    settle();
    EXPECT_TRUE(row().isSynced);
    EXPECT_EQ(pushedCount, 1);
}

TEST_F(Customization, CurrentSpeedIsTheBestLanguageRoundedHalfToEven) {
    EXPECT_EQ(makeModel()->currentWpm(), 0);
    setStats(3, {{"en", 61.4F}, {"de", 87.5F}});
    // The highest speed wins, here German. 87.5 goes up to the even 88, while 42.5 below goes down
    // to 42, where rounding halves up would give 43. Both halves are exact as floats.
    EXPECT_EQ(makeModel()->currentWpm(), 88);
    setStats(3, {{"en", 42.5F}});
    EXPECT_EQ(makeModel()->currentWpm(), 42);
}

} // namespace
} // namespace keystrel::testing
