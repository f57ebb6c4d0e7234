/*
 * Checks how work leaves the main thread and how its result returns. The first tests use the
 * default executor and run the event loop until the delivery arrives. The last one runs the job
 * inline, so the result waits in the event queue while the test makes it stale or destroys its
 * receiver.
 */
#include "app/support/BackgroundWork.h"
#include "support/QtTestApplication.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace keystrel {
namespace {

class BackgroundWorkTest : public ::testing::Test {
protected:
    // Deliveries pass through Qt's event loop, so the application object must exist before the
    // first test runs.
    static void SetUpTestSuite() { testing::ensureApplication(); }

    BackgroundWork work;
};

TEST_F(BackgroundWorkTest, RunsTheCallElsewhereAndDeliversOnTheMainThread) {
    QObject model;
    QThread* callThread = nullptr;
    QThread* deliveryThread = nullptr;
    // The callbacks write to these locals by reference, so the test has to wait for the delivery
    // before they go out of scope.
    std::optional<int> delivered;
    work.run(
        &model,
        [&] {
            callThread = QThread::currentThread();
            return 42;
        },
        [&](WorkResult<int> result) {
            deliveryThread = QThread::currentThread();
            delivered = result.value();
        });
    // Waiting for the value also means that both thread pointers have been set. The assertion
    // stops the test before an empty optional is read.
    ASSERT_TRUE(testing::runEventsUntil([&] { return delivered.has_value(); }));
    EXPECT_EQ(*delivered, 42);
    EXPECT_NE(callThread, QThread::currentThread());
    EXPECT_EQ(deliveryThread, QThread::currentThread());
}

TEST_F(BackgroundWorkTest, HandsBackWhatTheCallThrewWithItsType) {
    QObject model;
    std::optional<std::string> caught;
    work.run(
        &model, []() -> std::string { throw std::invalid_argument("not a finite figure"); },
        [&](WorkResult<std::string> result) {
            EXPECT_FALSE(result.succeeded());
            EXPECT_EQ(describeFailure(result.error()), "not a finite figure");
            try {
                (void)result.value();
            } catch (const std::invalid_argument& error) {
                // Reading the value of a failed result throws the original exception again. This
                // is filled only if its type survived the change of thread.
                caught = error.what();
            }
        });
    ASSERT_TRUE(testing::runEventsUntil([&] { return caught.has_value(); }));
    EXPECT_EQ(*caught, "not a finite figure");
}

// Runs each job at once on the caller's thread, so a test decides when the delivery is handled.
class InlineExecutor final : public WorkExecutor {
public:
    void execute(std::function<void()> job) override { job(); }
};

TEST_F(BackgroundWorkTest, DropsTheResultWhenTheGenerationMovedOnOrTheModelIsGone) {
    const BackgroundWork held(std::make_shared<InlineExecutor>());
    auto model = std::make_unique<QObject>();
    Generation generation;
    std::vector<int> delivered;
    held.run(
        model.get(), generation, [] { return 1; },
        [&](WorkResult<int> r) { delivered.push_back(r.value()); });
    // The first result is already queued under the old generation, so moving on makes it stale.
    // The second run starts under the new one, and only 2 arrives.
    generation.advance();
    held.run(
        model.get(), generation, [] { return 2; },
        [&](WorkResult<int> r) { delivered.push_back(r.value()); });
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, std::vector<int>{2});

    // This run takes no generation, so only the loss of the model can stop its delivery.
    held.run(
        model.get(), [] { return 3; }, [&](WorkResult<int> r) { delivered.push_back(r.value()); });
    // The job has finished by now, but the model goes before the queued delivery is handled, so 3
    // never arrives.
    model.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, std::vector<int>{2});
}

} // namespace
} // namespace keystrel
