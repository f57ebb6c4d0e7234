#include "api/client/ReadingStop.h"

#include "core/Cancelled.h"

#include <system_error>
#include <thread>

namespace keystrel {

namespace {

thread_local ReadingStop* current = nullptr;

} // namespace

ReadingStop::ReadingStop(std::stop_token stop) : stop_(std::move(stop)), outer_(current) {
    current = this;
}

ReadingStop::~ReadingStop() {
    current = outer_;
}

void ReadingStop::check() {
    if (current != nullptr && current->stop_.stop_requested()) {
        throw Cancelled();
    }
}

void releaseElsewhere(nlohmann::json value) {
    if (!value.is_structured() || value.empty()) {
        return;
    }
    try {
        std::thread([held = std::move(value)] {}).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the value is freed here after all.
    }
}

} // namespace keystrel
