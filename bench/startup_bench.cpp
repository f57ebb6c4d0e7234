// Launches Keystrel as a user would start it, under a display server of its own, and times how long the
// main window takes to be mapped and to swap its first frame, with the peak memory of the process. The app
// reports each start-up step through a named pipe (KEYSTREL_STARTUP_PROBE) and quits after its first frame.
//
// KEYSTREL_STARTUP_APP names the program to launch (the installed keystrel); scripts/measure-startup.sh
// installs a Release build and runs this. Each iteration is a warm start: the user's folders already hold
// the database and settings from an untimed first launch.
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& variable : environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("Starting " + arguments[0] + " failed");
    }
    return pid;
}

// A display server for the whole run, with a connection that watches top-level windows being mapped.
class Display {
public:
    Display() {
        for (number_ = 140; number_ < 240; ++number_) {
            const std::string number = std::to_string(number_);
            if (!std::filesystem::exists(std::string("/tmp/.X11-unix/X").append(number)) &&
                !std::filesystem::exists(std::string("/tmp/.X").append(number).append("-lock"))) {
                break;
            }
        }
        server_ = spawn({"/usr/bin/Xvfb", name(), "-screen", "0", "1300x840x24", "-nolisten", "tcp"},
                        {"PATH=/usr/bin:/bin"});
        for (int attempt = 0; attempt < 200 && connection_ == nullptr; ++attempt) {
            usleep(20'000);
            xcb_connection_t* connection = xcb_connect(name().c_str(), nullptr);
            if (xcb_connection_has_error(connection) != 0) {
                xcb_disconnect(connection);
                continue;
            }
            connection_ = connection;
        }
        if (connection_ == nullptr) {
            throw std::runtime_error("Starting Xvfb failed");
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }
    ~Display() {
        xcb_disconnect(connection_);
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    [[nodiscard]] std::string name() const { return std::string(":").append(std::to_string(number_)); }

    // The moment the next top-level window was mapped, if one was before the process ended.
    std::optional<std::int64_t> takeMapTime() {
        std::optional<std::int64_t> mapped;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->override_redirect == 0) {
                    mapped = monotonicNanoseconds();
                }
            }
            std::free(event);
        }
        return mapped;
    }

    [[nodiscard]] int descriptor() const { return xcb_get_file_descriptor(connection_); }

private:
    int number_ = 140;
    pid_t server_ = 0;
    xcb_connection_t* connection_ = nullptr;
};

struct Launch {
    std::int64_t started = 0;
    std::optional<std::int64_t> mapped;
    std::map<std::string, std::int64_t> steps;
    long peakKilobytes = 0;
    // The app's own processor time, user and system, which other work on the machine disturbs less.
    double cpuMilliseconds = 0;
    bool exitedCleanly = false;
};

class StartupRun {
public:
    StartupRun() {
        const char* app = std::getenv("KEYSTREL_STARTUP_APP");
        if (app == nullptr || !std::filesystem::exists(app)) {
            throw std::runtime_error("KEYSTREL_STARTUP_APP must name the keystrel program to launch");
        }
        app_ = app;
        // Under TMPDIR when it is set, as mktemp(1) makes its folders.
        std::string pattern = (std::filesystem::temp_directory_path() / "keystrel-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("Making a folder like " + pattern + " failed");
        }
        home_ = pattern;
        for (const char* folder : {"data", "config", "runtime"}) {
            std::filesystem::create_directories(home_ / folder);
        }
        std::filesystem::permissions(home_ / "runtime", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(home_ / "config" / "Keystrel");
        // A returning user: the welcome tour was seen.
        std::ofstream(home_ / "config" / "Keystrel" / "Keystrel.conf")
            << "[General]\nwelcome.tourSeen=true\n";
        probe_ = home_ / "probe";
        mkfifo(probe_.c_str(), 0600);
    }
    ~StartupRun() {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    Launch launch(const std::vector<std::string>& extraEnvironment) {
        const int reader = open(probe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::vector<std::string> environment{
            "DISPLAY=" + display_.name(),
            "HOME=" + home_.string(),
            "XDG_DATA_HOME=" + (home_ / "data").string(),
            "XDG_CONFIG_HOME=" + (home_ / "config").string(),
            "XDG_RUNTIME_DIR=" + (home_ / "runtime").string(),
            "PATH=/usr/bin:/bin",
            "LANG=C.UTF-8",
            "LP_NUM_THREADS=2",
            "KEYSTREL_STARTUP_PROBE=" + probe_.string(),
        };
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        display_.takeMapTime();
        Launch result;
        result.started = monotonicNanoseconds();
        const pid_t pid = spawn({app_}, environment);

        std::string lines;
        int status = 0;
        rusage usage{};
        while (true) {
            char buffer[4096];
            for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;) {
                lines.append(buffer, static_cast<std::size_t>(got));
            }
            if (auto mapped = display_.takeMapTime(); mapped && !result.mapped) {
                result.mapped = mapped;
            }
            if (wait4(pid, &status, WNOHANG, &usage) == pid) {
                break;
            }
            usleep(200);
        }
        char buffer[4096];
        for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;) {
            lines.append(buffer, static_cast<std::size_t>(got));
        }
        close(reader);
        std::istringstream parsed(lines);
        std::string step;
        std::int64_t at = 0;
        while (parsed >> step >> at) {
            result.steps[step] = at;
        }
        result.peakKilobytes = usage.ru_maxrss;
        result.cpuMilliseconds = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        result.exitedCleanly =
            WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.steps.contains("frame");
        return result;
    }

private:
    Display display_;
    std::string app_;
    std::filesystem::path home_;
    std::filesystem::path probe_;
};

StartupRun& run() {
    static StartupRun shared;
    return shared;
}

double milliseconds(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / 1e6;
}

// Backend 0 lets Keystrel choose from what the machine has; 1 forces OpenGL.
void BM_WarmStart(benchmark::State& state) {
    const std::vector<std::string> backend =
        state.range(0) == 0 ? std::vector<std::string>{} : std::vector<std::string>{"QSG_RHI_BACKEND=opengl"};
    if (std::getenv("KEYSTREL_STARTUP_APP") == nullptr) {
        state.SkipWithError("KEYSTREL_STARTUP_APP names no program: run scripts/measure-startup.sh");
        return;
    }
    // The untimed first launch creates the database and warms the file cache.
    run().launch(backend);
    std::map<std::string, double> stepTotals;
    double mappedTotal = 0;
    double peakTotal = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        const Launch launch = run().launch(backend);
        if (!launch.exitedCleanly || !launch.mapped) {
            state.SkipWithError("Keystrel did not show its first frame and quit");
            return;
        }
        state.SetIterationTime(milliseconds(launch.started, launch.steps.at("frame")) / 1e3);
        mappedTotal += milliseconds(launch.started, *launch.mapped);
        peakTotal += static_cast<double>(launch.peakKilobytes) / 1024;
        cpuTotal += launch.cpuMilliseconds;
        for (const auto& [step, at] : launch.steps) {
            stepTotals[step] += milliseconds(launch.started, at);
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["mapped_ms"] = mappedTotal / iterations;
    state.counters["peak_rss_MiB"] = peakTotal / iterations;
    state.counters["app_cpu_ms"] = cpuTotal / iterations;
    // When each step ended, from the launch on.
    for (const auto& [step, total] : stepTotals) {
        state.counters[step + "_ms"] = total / iterations;
    }
}

BENCHMARK(BM_WarmStart)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("opengl")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace
