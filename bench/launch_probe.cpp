// Starts a program on the display named by DISPLAY and prints how long its first top-level window took to
// be mapped, how long until that window first showed something other than the empty screen it was mapped
// over (its first frame drawn), and, with --hold, its resident memory that many seconds after the start;
// then ends it. Used by bench/compare-peers.sh to time Keystrel, the minimal Qt Quick window and other
// programs the same way, from outside, since only Keystrel reports its own steps.
//
//   launch-probe [--hold SECONDS] -- COMMAND [ARGS...]
//
// Prints "mapped_ms 123.4 frame_ms 150.2 rss_kib 45678" (rss_kib only with --hold). The display should show
// nothing else that maps windows or draws while it runs. The first frame is seen by reading rows of the
// window's rectangle from the screen every half millisecond and comparing them with the screen before the
// start: a window mapped with no background shows the screen under it until the program draws, so the first
// rows that differ are its first frame.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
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

std::optional<long> residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return std::nullopt;
}

// The screen as it was before the program started, and sixteen rows of a window's rectangle read from the
// screen as it is now: enough rows to meet any page's content, and few enough pixels to read every half
// millisecond without slowing the display server down.
class Screen {
public:
    Screen(xcb_connection_t* connection, const xcb_screen_t* screen)
        : connection_(connection), root_(screen->root), width_(screen->width_in_pixels),
          height_(screen->height_in_pixels), before_(read(0, 0, width_, height_)) {}

    // Whether any of the rows of the window differs from the screen before the start.
    [[nodiscard]] bool changedUnder(xcb_window_t window) const {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (geometry == nullptr) {
            return false;
        }
        const int left = std::clamp<int>(geometry->x, 0, width_);
        const int top = std::clamp<int>(geometry->y, 0, height_);
        const int right = std::clamp<int>(geometry->x + geometry->width, 0, width_);
        const int bottom = std::clamp<int>(geometry->y + geometry->height, 0, height_);
        std::free(geometry);
        if (right <= left || bottom <= top) {
            return false;
        }
        const std::size_t stride = before_.size() / height_;
        const std::size_t pixel = stride / width_;
        for (int row = 0; row < rows; ++row) {
            const int y = top + (bottom - top) * (2 * row + 1) / (2 * rows);
            const std::vector<std::uint8_t> now = read(left, y, right - left, 1);
            const auto* was = before_.data() + y * stride + left * pixel;
            if (now.size() != (right - left) * pixel || !std::equal(now.begin(), now.end(), was)) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr int rows = 16;

    [[nodiscard]] std::vector<std::uint8_t> read(int x, int y, int width, int height) const {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(height), ~0U),
            nullptr);
        if (reply == nullptr) {
            return {};
        }
        const std::uint8_t* data = xcb_get_image_data(reply);
        std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
        std::free(reply);
        return pixels;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    int width_;
    int height_;
    std::vector<std::uint8_t> before_;
};

// Asks the program to quit, and ends it if it has not after two seconds.
void end(pid_t pid) {
    kill(pid, SIGTERM);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    double holdSeconds = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--hold") == 0 && first + 1 < argc) {
            holdSeconds = std::strtod(argv[++first], nullptr);
        } else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: launch-probe [--hold SECONDS] -- COMMAND [ARGS...]\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "Connecting to the display failed\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    // A round trip, so that the server selects the events before the program can map its window.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const Screen shown(connection, screen);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::int64_t started = monotonicNanoseconds();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[first], &actions, nullptr, argv + first, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "Starting %s failed: %s\n", argv[first], std::strerror(failed));
        return 1;
    }

    std::optional<std::int64_t> mapped;
    xcb_window_t window = XCB_WINDOW_NONE;
    std::optional<std::int64_t> drawn;
    const std::int64_t giveUp = started + 30'000'000'000LL;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!mapped && monotonicNanoseconds() < giveUp) {
        poll(&watched, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped && map->override_redirect == 0) {
                mapped = monotonicNanoseconds();
                window = map->window;
            }
            std::free(event);
        }
        if (!mapped && waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s exited before it showed a window\n", argv[first]);
            return 1;
        }
    }
    while (mapped && !drawn && monotonicNanoseconds() < giveUp) {
        // The frame was there by the time the rows came back, and not when the last rows were read, half
        // a millisecond and a read earlier.
        if (shown.changedUnder(window)) {
            drawn = monotonicNanoseconds();
        } else if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s exited before it drew its window\n", argv[first]);
            return 1;
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    xcb_disconnect(connection);
    if (!drawn) {
        end(pid);
        std::fprintf(stderr, "%s %s in 30 s\n", argv[first],
                     mapped ? "drew nothing in its window" : "showed no window");
        return 1;
    }
    std::printf("mapped_ms %.1f frame_ms %.1f", static_cast<double>(*mapped - started) / 1e6,
                static_cast<double>(*drawn - started) / 1e6);
    if (holdSeconds > 0) {
        const auto until = started + static_cast<std::int64_t>(holdSeconds * 1e9);
        if (const auto left = until - monotonicNanoseconds(); left > 0) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(left));
        }
        std::printf(" rss_kib %ld", residentKilobytes(pid).value_or(0));
    }
    std::printf("\n");
    end(pid);
    return 0;
}
