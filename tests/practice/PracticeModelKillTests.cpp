#include "PracticeTestSupport.h"

#include <QThreadPool>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

// Names the pipe on which the child says that the last key was typed.
constexpr const char* reportVariable = "KEYSTREL_LAST_KEY_REPORT";
constexpr const char* databaseName = "killed-runs";

std::string textOfLength(size_t length) {
    static const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog"};
    std::string text;
    for (size_t word = 0; text.size() < length; ++word) {
        text += text.empty() ? "" : " ";
        text += words[word % std::size(words)];
    }
    return text;
}

int64_t finishedRuns() {
    const auto database = AppDatabase::open(databaseName);
    return database->read([](Connection& db) {
        return db.row("SELECT COUNT(*) AS n FROM typingRace WHERE status = 3")->get<int64_t>("n");
    });
}

// The child of the test below: the practice model with the real clock, timers and background work over the
// database file types a text to the end while the shared background work is taken by a load that outlasts
// the kill, as on a busy computer, then says so and waits to be killed.
TEST(PracticeModelKilledChild, TypesATextToTheEndWhileTheSharedWorkIsBusy) {
    const char* report = std::getenv(reportVariable);
    if (report == nullptr) {
        GTEST_SKIP() << "runs in a process of its own";
    }
    ensureGuiApplication();
    const auto database = AppDatabase::open(databaseName);
    const TypingText text = practiceText("Long", textOfLength(700));
    database->insertMissingTexts({text});
    PracticeServices services;
    services.database = database;
    services.content.languages = {{"en", "English"}};
    services.defaults = std::make_shared<InMemoryPreferences>();
    services.defaults->setValue("practice.language", std::string("en"));
    services.telemetry = quietTelemetry();
    services.preferredLanguages = {"en"};
    services.interfaceLocale = "en_US";
    PracticeModel model(std::move(services));
    model.beginText(text);
    runEventsFor(300ms);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->start([] { std::this_thread::sleep_for(5s); });
    QString box;
    for (const QChar unit : QString::fromStdString(text.text)) {
        box = model.handleInput(box + unit);
    }
    ASSERT_EQ(model.phase(), PracticeModel::Phase::finished);
    const char typed = 1;
    ASSERT_EQ(::write(std::atoi(report), &typed, 1), 1);
    runEventsFor(10s);
}

// A kill -9 a tenth of a second after the last key: the run is stored in every round.
TEST(PracticeModelKill, ARunKilledATenthOfASecondAfterItsLastKeyIsKeptInEveryRound) {
    DataFolder folder;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int64_t round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            variables.emplace_back(*variable);
        }
        variables.push_back(std::string(reportVariable) + "=" + std::to_string(report[1]));
        std::vector<char*> environment;
        for (std::string& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        std::string filter = "--gtest_filter=PracticeModelKilledChild.*";
        char* arguments[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, report[0]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environment.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(report[1]);
        ASSERT_EQ(spawned, 0);
        pollfd waiting{report[0], POLLIN, 0};
        char typed = 0;
        const bool reported = ::poll(&waiting, 1, 60'000) == 1 && ::read(report[0], &typed, 1) == 1;
        ::close(report[0]);
        if (reported) {
            std::this_thread::sleep_for(100ms);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(reported) << "the child typed no run to its end";
        ASSERT_EQ(finishedRuns(), round);
    }
}

} // namespace
} // namespace keystrel::testing
