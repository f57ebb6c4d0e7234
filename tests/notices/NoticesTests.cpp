/*
 * Exercises the notices from plain conversion functions up to the model that loads them. The first
 * tests hand made-up server records to the filtering, link and dismissal functions and compare the
 * results. The fixture then joins a model to a scripted loader, a clock the test can move and a
 * queue that holds jobs until the test runs them, so order and age are decided by the test instead
 * of by threads. A load therefore takes two steps, a call on the model and a run of the queue, and
 * nothing arrives before the second.
 */
#include "api/APIError.h"
#include "app/notices/session/NoticeValues.h"
#include "app/notices/session/NoticesModel.h"
#include "support/HeldWork.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

const Date now = Date(std::chrono::sys_days(std::chrono::year(2025) / 3 / 1));

// Pads the number with zeros to the twelve digits of the last group, so id(12) ends in
// 000000000012. The number must not be negative: a minus sign is no hexadecimal digit, and the
// parsed result is dereferenced without a check.
Uuid id(int number) {
    return *Uuid::parse("00000000-0000-4000-8000-" + std::string(12 - std::to_string(number).size(), '0') +
                        std::to_string(number));
}

ServerAlert alert(int number, std::optional<std::string> text = "Maintenance tonight") {
    ServerAlert made;
    made.id = id(number);
    made.text = std::move(text);
    return made;
}

TEST(Notices, AlertsShowOnlyInsideTheirWindowWithATextAndNotClosed) {
    std::vector<ServerAlert> fetched;
    fetched.push_back(alert(1));
    fetched.push_back(alert(2, " \n\t"));
    fetched.push_back(alert(3, std::nullopt));
    ServerAlert noID = alert(4);
    noID.id.reset();
    fetched.push_back(noID);
    // The window includes its start and excludes its end: an alert starting exactly now is shown,
    // one ending exactly now is not, and one ending a millisecond later still is.
    ServerAlert startsNow = alert(5);
    startsNow.startDate = now;
    fetched.push_back(startsNow);
    ServerAlert endsNow = alert(6);
    endsNow.endDate = now;
    fetched.push_back(endsNow);
    ServerAlert future = alert(7);
    future.startDate = now + 1s;
    fetched.push_back(future);
    ServerAlert endsLater = alert(8, "  Later  ");
    endsLater.endDate = now + 1ms;
    fetched.push_back(endsLater);
    fetched.push_back(alert(9));

    std::vector<Uuid> shown;
    for (const AppAlert& visible : visibleAlerts(fetched, {id(9)}, now)) {
        shown.push_back(visible.id);
    }
    EXPECT_EQ(shown, (std::vector<Uuid>{id(1), id(5), id(8)}));
    // Alerts keep the fetched order, so with nothing closed the third one is still alert 8, its
    // text trimmed of the spaces around it.
    EXPECT_EQ(visibleAlerts(fetched, {}, now)[2].text, "Later");
}

TEST(Notices, SeverityAndLinksAreReadCautiously) {
    // Case does not matter but surrounding spaces do: ERROR counts as an error, while the same
    // word after a space falls back to info, as do unknown and absent words.
    const std::vector<std::pair<std::optional<std::string>, AlertSeverity>> severities{
        {"ERROR", AlertSeverity::error},
        {"Warning", AlertSeverity::warning},
        {" error", AlertSeverity::info},
        {"critical", AlertSeverity::info},
        {std::nullopt, AlertSeverity::info}};
    for (const auto& [text, severity] : severities) {
        EXPECT_EQ(alertSeverity(text), severity) << text.value_or("none");
    }
    // A link needs http or https and a host. Spaces around the address are tolerated, a space
    // inside the host is not, and an address without a scheme is refused instead of completed.
    const std::vector<std::pair<std::string, bool>> addresses{{" https://keystrel.com/news ", true},
                                                              {"HTTP://keystrel.com", true},
                                                              {"mailto:team@keystrel.com", false},
                                                              {"file:///etc/passwd", false},
                                                              {"https:///path", false},
                                                              {"javascript:alert(1)", false},
                                                              {"keystrel.com", false},
                                                              {"https://exa mple.com", false}};
    for (const auto& [address, usable] : addresses) {
        EXPECT_EQ(NoticeLink::make("Read more", address).has_value(), usable) << address;
    }
    EXPECT_FALSE(NoticeLink::make("  ", "https://keystrel.com").has_value());
    EXPECT_EQ(NoticeLink::make(" Read ", "https://keystrel.com")->title, "Read");
}

TEST(Notices, UnusableAnnouncementsAreDroppedAndTheRestNumbered) {
    // The second record has blank texts and a picture address that is not usable, so nothing is
    // left to show and it is dropped. The third survives on its picture alone and loses its
    // action, because a mailto address makes no link. Numbering follows the dropping, hence ids 0
    // and 1 and not 0 and 2.
    const std::vector<ServerAnnouncement> records{
        {" New album ", "", std::nullopt, "Open", "https://keystrel.com/a", std::nullopt, std::nullopt},
        {" ", "\n", std::string("ftp://pictures/x.png"), std::nullopt, std::nullopt, std::nullopt,
         std::nullopt},
        {std::nullopt, std::nullopt, std::string("https://cdn.keystrel.com/x.png"), "Go", "mailto:x@y.z",
         std::nullopt, std::nullopt},
    };
    const auto converted = convertAnnouncements(records);
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted[0].id, 0);
    EXPECT_EQ(converted[0].title, "New album");
    EXPECT_EQ(converted[0].action->url, QUrl("https://keystrel.com/a"));
    EXPECT_EQ(converted[1].id, 1);
    EXPECT_TRUE(converted[1].title.isEmpty());
    EXPECT_FALSE(converted[1].action.has_value());
}

TEST(Notices, ClosingRemembersTheLastFifty) {
    std::vector<Uuid> dismissed;
    dismissed = recordDismissal(dismissed, id(1));
    dismissed = recordDismissal(dismissed, id(2));
    dismissed = recordDismissal(dismissed, id(1));
    EXPECT_EQ(dismissed, (std::vector<Uuid>{id(2), id(1)}));
    // Closing 3 to 51 would bring the list to 51 ids starting 2, 1, 3, so the oldest, 2, is pushed
    // out and 1 leads, kept longer because it was closed again. Number 52 then pushes out 1.
    for (int number = 3; number <= 51; ++number) {
        dismissed = recordDismissal(dismissed, id(number));
    }
    EXPECT_EQ(dismissed.size(), 50u);
    EXPECT_EQ(dismissed.front(), id(1));
    dismissed = recordDismissal(dismissed, id(52));
    EXPECT_EQ(dismissed.front(), id(3));
}

// Answers each call with the next scripted list, or the scripted failure.
class ScriptedLoader final : public NoticesLoading {
public:
    std::vector<std::vector<ServerAnnouncement>> announcementAnswers;
    std::vector<ServerAlert> alertAnswer;
    bool failing = false;
    int announcementCalls = 0;
    int alertCalls = 0;

    std::vector<ServerAlert> fetchAlerts(std::stop_token) override {
        ++alertCalls;
        if (failing) {
            throw APIError::invalidResponse(500);
        }
        return alertAnswer;
    }
    std::vector<ServerAnnouncement> fetchAnnouncements(std::stop_token) override {
        ++announcementCalls;
        if (failing) {
            throw APIError::invalidResponse(500);
        }
        // A failing call throws before it gets here and uses up no answer, so the script continues
        // where it stopped. More successful loads than answers make at() throw.
        return announcementAnswers.at(served++);
    }

private:
    std::size_t served = 0;
};

ServerAnnouncement titled(std::string title) {
    ServerAnnouncement record;
    record.title = std::move(title);
    return record;
}

class NoticesModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureApplication<QGuiApplication>(); }

    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    std::shared_ptr<testing::HeldWork> work = std::make_shared<testing::HeldWork>();
    Date clock = now;
    // Comes after the loader, queue and clock because its initialiser uses them, and members are
    // built in declaration order. The lambda reads the clock through the fixture, so a changed
    // clock is what the model sees the next time it asks.
    NoticesModel model{loader, [this] { return clock; }, BackgroundWork(work)};

    QString firstTitle() const { return model.shownAnnouncements().front().title; }
};

TEST_F(NoticesModelTest, TheAnnouncementLoadStartedLastWinsWhateverTheOrderTheyEnd) {
    // Answers are handed out in the order the jobs run, not the order they were asked for, so the
    // newer load, run first, gets the first of them.
    loader->announcementAnswers = {{titled("answered first")}, {titled("answered last")}};
    model.loadAnnouncements();
    model.reloadAnnouncementsNow();
    ASSERT_EQ(work->count(), 2u);
    // The newer load ends first; the older one, ending last, is dropped.
    work->run(1);
    EXPECT_EQ(firstTitle(), "answered first");
    work->run(0);
    EXPECT_EQ(firstTitle(), "answered first");
    EXPECT_EQ(loader->announcementCalls, 2);
}

TEST_F(NoticesModelTest, AnnouncementsReloadWhenTenMinutesOldAndAFailureKeepsTheirAge) {
    loader->announcementAnswers = {{titled("first")}, {titled("second")}};
    model.refreshIfStale();
    work->run();
    EXPECT_EQ(model.announcementsLoadedAt(), now);

    // One second short of ten minutes queues nothing; 600 seconds does. The failed load leaves the
    // load time where it was, so the next refresh still counts as stale without moving the clock.
    clock = now + 599s;
    model.refreshIfStale();
    EXPECT_EQ(work->count(), 0u);
    clock = now + 600s;
    loader->failing = true;
    model.refreshIfStale();
    work->run();
    EXPECT_EQ(firstTitle(), "first");
    EXPECT_EQ(model.announcementsLoadedAt(), now);
    loader->failing = false;
    model.refreshIfStale();
    work->run();
    EXPECT_EQ(firstTitle(), "second");
}

TEST_F(NoticesModelTest, AFailedAlertLoadStillFiltersTheKeptAlertsAgainstTheClock) {
    ServerAlert ending = alert(1);
    ending.endDate = now + 10s;
    loader->alertAnswer = {ending, alert(2)};
    int changes = 0;
    QObject::connect(&model, &NoticesModel::alertsChanged, [&] { ++changes; });
    model.loadAlerts();
    work->run();
    EXPECT_EQ(model.alerts().size(), 2);

    clock = now + 10s;
    loader->failing = true;
    model.loadAlerts();
    work->run();
    ASSERT_EQ(model.visible().size(), 1u);
    EXPECT_EQ(model.visible()[0].id, id(2));

    model.dismissAlert(QString::fromStdString(id(2).text()));
    EXPECT_TRUE(model.alerts().isEmpty());
    // The three changes are the first load, the expiry of alert 1 found during the failed load,
    // and the dismissal. This last call finds the same empty list and announces nothing.
    model.updateVisibleAlerts();
    EXPECT_EQ(changes, 3);
}

TEST_F(NoticesModelTest, WhatFailedLoadsAgainWhenTheServiceAnswersAndWhatLoadedDoesNot) {
    loader->failing = true;
    model.loadAlerts();
    model.loadAnnouncements();
    work->run();
    work->run();
    loader->failing = false;
    loader->alertAnswer = {alert(1)};
    loader->announcementAnswers = {{titled("back")}};
    model.reloadWhatFailed();
    ASSERT_EQ(work->count(), 2u);
    work->run();
    work->run();
    EXPECT_EQ(model.alerts().size(), 1);
    EXPECT_EQ(firstTitle(), "back");

    model.reloadWhatFailed();
    EXPECT_EQ(work->count(), 0u) << "nothing failed, so nothing is asked again";
}

TEST(NoticeValues, AlertsNameTheirSeverityAndLeaveAnAbsentLinkEmpty) {
    const std::vector<std::pair<AlertSeverity, QString>> cases{
        {AlertSeverity::info, "info"}, {AlertSeverity::warning, "warning"}, {AlertSeverity::error, "error"}};
    for (const auto& [severity, name] : cases) {
        const NoticeAlertValue value(AppAlert{id(1), "Maintenance", severity, std::nullopt});
        EXPECT_EQ(value.severity(), name);
        EXPECT_EQ(value.id(), QString::fromStdString(id(1).text()));
        EXPECT_TRUE(value.linkTitle().isEmpty());
        EXPECT_TRUE(value.linkURL().isEmpty());
    }
    const AnnouncementValue bare(Announcement{3, "News", "", std::nullopt, std::nullopt});
    EXPECT_EQ(bare.id(), 3);
    EXPECT_TRUE(bare.imageURL().isEmpty());
    EXPECT_TRUE(bare.actionTitle().isEmpty());
    EXPECT_TRUE(bare.actionURL().isEmpty());
}

TEST(NoticesWithoutLoader, AskNothing) {
    testing::ensureApplication<QGuiApplication>();
    auto work = std::make_shared<testing::HeldWork>();
    // Without a loader the model can still be built and called, but starting and refreshing queue
    // no work.
    NoticesModel model(
        nullptr, [] { return now; }, BackgroundWork(work));
    model.start();
    model.refreshIfStale();
    model.reloadAnnouncementsNow();
    EXPECT_EQ(work->count(), 0u);
    EXPECT_TRUE(model.alerts().isEmpty());
}

} // namespace
} // namespace keystrel
