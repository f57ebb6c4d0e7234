/*
 * Checks the object that tells a script callback the state of notification access and opens the
 * desktop's settings program. Both the permission question and the program start are passed in as
 * functions, so the test decides when an answer arrives and sees which command would be started.
 */
#include "app/settings/reminder/NotificationAccess.h"
#include "support/QtTestApplication.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(NotificationAccess, AnswersOnlyWhileTheAskingRowExistsAndStartsTheSettingsProgramAsItIs) {
    testing::ensureApplication<QGuiApplication>();
    // Answers wait here, which lets the test destroy an asking object between its question and the
    // answer.
    std::vector<std::function<void(bool)>> pending;
    std::vector<ProgramCommand> started;
    const ProgramCommand settings{"/usr/bin/gnome-control-center", {"notifications"}};
    NotificationAccess access([&](std::function<void(bool)> answer) { pending.push_back(std::move(answer)); },
                              settings,
                              [&](const ProgramCommand& command) {
                                  started.push_back(command);
                                  return true;
                              },
                              true);
    QJSEngine engine;
    QJSValue sink = engine.newObject();
    // Statuses are appended, so an unwanted or repeated call would show up next to the one
    // expected "denied".
    sink.setProperty(QStringLiteral("heard"), QString());
    const QJSValue record =
        engine
            .evaluate(QStringLiteral("(function(sink) { return function(status) { sink.heard += status } })"))
            .call({sink});
    const auto heard = [&] { return sink.property(QStringLiteral("heard")).toString(); };

    QObject row;
    auto gone = std::make_unique<QObject>();
    access.query(&row, record);
    access.query(gone.get(), record);
    ASSERT_EQ(pending.size(), 2U);
    // The second asker goes before its answer comes, so pending[1] must be dropped. It is called
    // first and with the opposite value, so a leak would alter the recorded text.
    gone.reset();
    pending[1](true);
    pending[0](false);
    EXPECT_EQ(heard(), "denied");

    EXPECT_TRUE(access.canOpenSettings());
    access.openSettings();
    EXPECT_EQ(started, std::vector{settings});

    NotificationAccess without([](auto) {}, std::nullopt,
                               [&](const ProgramCommand& command) {
                                   started.push_back(command);
                                   return true;
                               },
                               false);
    // With no command there is nothing to open, and openSettings() has to return without calling
    // the starter.
    EXPECT_FALSE(without.canOpenSettings());
    without.openSettings();
    EXPECT_EQ(started.size(), 1U);
}

} // namespace
} // namespace keystrel
