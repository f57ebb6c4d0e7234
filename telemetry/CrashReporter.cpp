#include "telemetry/CrashReporter.h"

#include "telemetry/PrivateFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace keystrel {

namespace {

// A handler reaches no object, so what it needs is global. Lock-free atomics are safe in signal context.
std::atomic<int> crashMarkerDescriptor{-1};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int crashSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGTRAP};

// Large enough for the handler even when the crash was a stack overflow, which leaves no room on the thread's
// own stack.
constexpr std::size_t alternateStackSize = 64 * 1024;
alignas(16) char alternateStack[alternateStackSize];

// Only async-signal-safe calls: write, sigaction and raise. Returning re-delivers the raised signal, which
// the default action then turns into the end of the process with the original signal.
void crashSignalHandler(int signal) {
    int descriptor = crashMarkerDescriptor.load(std::memory_order_relaxed);
    if (descriptor >= 0) {
        auto byte = static_cast<unsigned char>(signal & 0xFF);
        [[maybe_unused]] auto written = write(descriptor, &byte, 1);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
}

void useAlternateStack() {
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = alternateStackSize;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);
}

} // namespace

std::string signalName(int signal) {
    switch (signal) {
    case SIGILL:
        return "SIGILL";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGKILL:
        return "SIGKILL";
    case SIGBUS:
        return "SIGBUS";
    case SIGSEGV:
        return "SIGSEGV";
    default:
        return "signal " + std::to_string(signal);
    }
}

CrashReporter::CrashReporter(std::shared_ptr<Telemetry> telemetry, std::filesystem::path markerFile,
                             std::shared_ptr<Preferences> preferences, TelemetryLog log)
    : telemetry_(std::move(telemetry)), markerFile_(std::move(markerFile)),
      preferences_(std::move(preferences)), log_(std::move(log)) {}

void CrashReporter::reportPreviousCrash() {
    std::ifstream marker(markerFile_, std::ios::binary);
    if (!marker) {
        return;
    }
    char first = 0;
    if (!marker.get(first)) {
        return;
    }
    marker.close();
    std::error_code ignored;
    std::filesystem::remove(markerFile_, ignored);
    TelemetryProperties properties{
        {"Signal", signalName(static_cast<unsigned char>(first))},
        {"LastPage", preferences_ ? preferences_->stringValue("telemetry.lastPage").value_or("") : ""},
    };
    telemetry_->track(TelemetryEnvelope::EventKind{"AppCrashed", {}}, properties);
}

void CrashReporter::arm() {
    std::error_code error;
    createPrivateFolder(markerFile_.parent_path(), error);
    if (error) {
        log_.error("Opening the crash marker failed: its folder " + markerFile_.parent_path().string() +
                   " could not be made: " + error.message());
        return;
    }
    int descriptor = open(markerFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        log_.error(std::string("Opening the crash marker failed: ") + std::strerror(errno));
        return;
    }
    // A marker left by an older build may carry a wider mode; the crash record is the owner's alone.
    fchmod(descriptor, 0600);
    // Stored before the handlers are installed, so that a handler that runs finds it in place.
    int previous = crashMarkerDescriptor.exchange(descriptor);
    if (previous >= 0) {
        close(previous);
    }
    useAlternateStack();
    struct sigaction action {};
    action.sa_handler = crashSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK;
    for (int signal : crashSignals) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace keystrel
