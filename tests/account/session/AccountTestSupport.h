#pragma once

#include "api/ServiceTestSupport.h"
#include "app/account/session/AccountModel.h"
#include "app/account/session/AuthFlowModel.h"
#include "support/QtTestApplication.h"
#include "telemetry/TelemetryTestSupport.h"
#include "tools/fake-service/ProfileEndpoints.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <exception>
#include <functional>
#include <memory>

namespace keystrel::testing {

// The outcome of an account operation once it has reached the main thread.
struct Outcome {
    bool done = false;
    std::exception_ptr error;

    [[nodiscard]] AccountModel::Completion completion() {
        return [this](std::exception_ptr failure) {
            error = std::move(failure);
            done = true;
        };
    }
};

// An account model over a real session against the fake service, with stores in memory and a live
// telemetry client whose items stay queued for the test to read.
class AccountFixture : public SessionFixture {
protected:
    static void SetUpTestSuite() { ensureApplication<QGuiApplication>(); }

    AccountFixture() : previousTelemetry_(Telemetry::shared()) { Telemetry::setShared(telemetry); }
    ~AccountFixture() override {
        model_.reset();
        Telemetry::setShared(previousTelemetry_);
    }

    // The model over a session made now, so that the test can store an account first.
    AccountModel& model() {
        if (!model_) {
            session = std::shared_ptr<AuthSession>(makeSession());
            model_ = std::make_unique<AccountModel>(session, localUserId, BackgroundWork{}, true);
        }
        return *model_;
    }

    // Runs `start` with a completion and waits until the model has it.
    static void await(Outcome& outcome) {
        ASSERT_TRUE(runEventsUntil([&] { return outcome.done; }));
    }

    void startAndWait() {
        bool started = false;
        model().start([&] { started = true; });
        ASSERT_TRUE(runEventsUntil([&] { return started; }));
    }

    [[nodiscard]] std::vector<std::string> eventNames() const { return queuedEventNames(*telemetry); }

    // The telemetry user of the last event of that name.
    [[nodiscard]] std::string userOfEvent(const std::string& name) const {
        std::string user;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            if (envelope.data.baseData.name == name) {
                user = envelope.tags.at("ai.user.id");
            }
        }
        return user;
    }

    std::shared_ptr<Telemetry> telemetry = quietTelemetry();
    ProfileEndpoints profiles{service};
    std::shared_ptr<AuthSession> session;

private:
    std::shared_ptr<Telemetry> previousTelemetry_;
    std::unique_ptr<AccountModel> model_;
};

} // namespace keystrel::testing
