#pragma once

#include "sync/SingleFlight.h"

#include <functional>
#include <future>
#include <optional>
#include <stop_token>

namespace keystrel {

// What every synchroniser offers: its requests, served by the single-flight scheme on a worker of its own,
// and its passes, which each synchroniser defines. A synchroniser's destructor must `stop` before its own
// members go, since its passes use them.
template <class Report> class Synchroniser {
public:
    virtual ~Synchroniser() { flight_.stop(); }

    Synchroniser(const Synchroniser&) = delete;
    Synchroniser& operator=(const Synchroniser&) = delete;

    // A pass that pulls; a pass that only pushes. Each gives the run that serves it.
    std::shared_future<Report> sync() { return flight_.sync(); }
    std::shared_future<Report> push() { return flight_.push(); }
    [[nodiscard]] std::optional<std::shared_future<Report>> running() const { return flight_.running(); }
    void whenFinished(std::function<void()> done) { flight_.whenFinished(std::move(done)); }
    // Ends the run in progress at its next cancellation point and joins the worker.
    void stop() { flight_.stop(); }
    // Hears each pass's report, on the worker.
    void setPassEnded(std::function<void(const Report&)> passEnded) {
        flight_.setPassEnded(std::move(passEnded));
    }

protected:
    Synchroniser() = default;

    // One pass, on the worker; it never throws.
    virtual typename SingleFlight<Report>::Pass pass(bool pull, std::stop_token stop) = 0;

private:
    SingleFlight<Report> flight_{
        [this](bool pull, std::stop_token stop) { return pass(pull, std::move(stop)); }};
};

} // namespace keystrel
