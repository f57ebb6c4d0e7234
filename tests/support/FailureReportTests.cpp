/*
 * Checks that one failure report reaches the log and telemetry in the right form, or neither.
 * LoggedLines captures what Qt logs, thrown turns a value into an exception pointer, and recorded
 * reads the queued telemetry back as text. Each case sends an error through reportFailure and
 * compares both outputs, since a quiet error belongs in the log alone and a cancellation in
 * neither.
 */
#include "app/support/FailureReport.h"
#include "core/Cancelled.h"
#include "telemetry/QuietError.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// Defines the function failureTestLog, and the name in quotes is what starts each captured line.
Q_LOGGING_CATEGORY(failureTestLog, "failures")

namespace keystrel {
namespace {

// What the application's categories log while it lives: "<category> <level>: <message>".
class LoggedLines {
public:
    // Qt takes a plain function pointer, so the handler cannot capture this object and reaches the
    // lines through a static pointer. Only one instance may therefore live at a time.
    LoggedLines() {
        lines_ = &lines;
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                lines_->push_back(std::string(context.category) +
                                  (type == QtCriticalMsg ? " critical: " : " other: ") + text.toStdString());
            });
    }
    ~LoggedLines() {
        // The old handler comes back first. In the other order a message logged in between would
        // go through a null pointer.
        qInstallMessageHandler(previous_);
        lines_ = nullptr;
    }
    // A copy would restore the handler a second time and clear the pointer while the original
    // still needs it.
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    std::vector<std::string> lines;

private:
    static inline std::vector<std::string>* lines_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// An error that is expected in normal use, as a lost connection is.
class NoConnection : public std::runtime_error, public QuietError {
public:
    // Quietness is a second base class beside the runtime error, so the message is still available
    // for the log.
    NoConnection() : std::runtime_error("Could not connect to the server") {}
    [[nodiscard]] bool isQuiet() const noexcept override { return true; }
};

// Throwing and catching is what gives the pointer the error's own type, and it works for values
// such as 42 too. The pointer keeps the exception alive after the handler ends.
template <class Error> std::exception_ptr thrown(Error error) {
    try {
        throw error;
    } catch (...) {
        return std::current_exception();
    }
}

// The exception items queued, each as "<Context> | <message>".
std::vector<std::string> recorded(const Telemetry& telemetry) {
    std::vector<std::string> items;
    for (const auto& envelope : telemetry.queuedEnvelopes()) {
        const auto& data = envelope.data.baseData;
        // Envelopes without exceptions or properties are passed over, so other kinds of telemetry
        // do not disturb the comparison.
        if (data.exceptions && data.properties) {
            items.push_back(data.properties->at("Context") + " | " + data.exceptions->front().message);
        }
    }
    return items;
}

TEST(FailureReport, LogsAndRecordsAFailureButNotACancellationAndOnlyLogsALostConnection) {
    struct Case {
        const char* what;
        std::exception_ptr error;
        std::vector<std::string> logged;
        std::vector<std::string> recorded;
    };
    // The message joins the sentence and the error's text with a colon, while the context is the
    // sentence alone. The number 42 has no text of its own and gets a general one. A null pointer
    // means that there is nothing to report.
    const std::vector<Case> cases{
        {"a failure",
         thrown(std::runtime_error("disk I/O error")),
         {"failures critical: Saving the run failed: disk I/O error"},
         {"Saving the run failed | Saving the run failed: disk I/O error"}},
        {"something that is no std::exception",
         thrown(42),
         {"failures critical: Saving the run failed: An unknown error was thrown"},
         {"Saving the run failed | Saving the run failed: An unknown error was thrown"}},
        {"a cancellation", thrown(Cancelled()), {}, {}},
        {"a lost connection",
         thrown(NoConnection()),
         {"failures critical: Saving the run failed: Could not connect to the server"},
         {}},
        {"no error at all", nullptr, {}, {}},
    };
    for (const Case& test : cases) {
        // Telemetry and log are new for each case, so nothing carries over from the one before.
        const auto telemetry = testing::quietTelemetry();
        LoggedLines log;
        reportFailure(failureTestLog(), telemetry.get(), "Saving the run failed", test.error);
        EXPECT_EQ(log.lines, test.logged) << test.what;
        EXPECT_EQ(recorded(*telemetry), test.recorded) << test.what;
    }
}

TEST(FailureReport, TheLoggedSentenceMayNameMoreThanTelemetryIsTold) {
    const auto telemetry = testing::quietTelemetry();
    LoggedLines log;
    // The first sentence, with the id in it, goes to the log. The second is the fixed wording that
    // telemetry receives as context and as the start of its message.
    reportFailure(failureTestLog(), telemetry.get(), QStringLiteral("Deleting 5e0c failed"),
                  "Deleting a custom text failed", thrown(std::runtime_error("database is locked")));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"failures critical: Deleting 5e0c failed: database is locked"});
    EXPECT_EQ(recorded(*telemetry),
              std::vector<std::string>{
                  "Deleting a custom text failed | Deleting a custom text failed: database is locked"});

    // Without telemetry the failure is still logged.
    reportFailure(failureTestLog(), nullptr, "Loading the alerts failed", thrown(std::runtime_error("gone")));
    // The log already holds the line from the first report, so only the newest one is compared.
    EXPECT_EQ(log.lines.back(), "failures critical: Loading the alerts failed: gone");
}

} // namespace
} // namespace keystrel
