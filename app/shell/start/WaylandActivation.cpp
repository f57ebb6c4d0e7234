/*
 * Asks the compositor for an activation token over a short-lived connection of its own, and checks
 * the form of tokens received from elsewhere. A roundtrip first lets the registry listener bind
 * the activation global; then a token request is committed and events are dispatched until the
 * token listener has filled the string or time runs out. The listeners write through raw pointers
 * to locals of the requesting function, so events may be dispatched only while it runs.
 */
#include "WaylandActivation.h"

#include "xdg-activation-v1-client.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <poll.h>
#include <wayland-client.h>

namespace keystrel {

namespace {

using namespace std::chrono_literals;

constexpr auto tokenWait = 1s;

struct Globals {
    xdg_activation_v1* activation = nullptr;
};

void announceGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (globals->activation == nullptr && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        globals->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

// The listener needs a function here, but a global that goes away is of no interest to so short a
// connection.
void removeGlobal(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registryListener{announceGlobal, removeGlobal};

// The event's string lives only as long as its dispatch, so it is copied into the caller's string.
void tokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}

constexpr xdg_activation_token_v1_listener tokenListener{tokenDone};

struct DisplayDisconnect {
    void operator()(wl_display* display) const { wl_display_disconnect(display); }
};

// Dispatches the display's events until `done` or the deadline; false when the connection failed.
template <typename Done> bool dispatchUntil(wl_display* display, Done done) {
    // One deadline covers the whole wait, so unrelated events do not extend it.
    const auto deadline = std::chrono::steady_clock::now() + tokenWait;
    while (!done()) {
        // Preparing a read fails while events are still queued, so those are dispatched first.
        // Once it succeeds, it must be followed by either a read or a cancel, which is why the
        // early returns below cancel.
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                return false;
            }
        }
        // The requests have to leave the client before it sleeps in poll, or the compositor would
        // have nothing to answer.
        if (wl_display_flush(display) < 0) {
            wl_display_cancel_read(display);
            return false;
        }
        // Rounded down to whole milliseconds: after 400.5 ms of the second 599 ms are left, and a
        // rest below 1 ms counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string requestWaylandActivationToken(const std::string& appId) {
    // Declared first, so the connection closes last, after the proxies made on it are destroyed.
    const std::unique_ptr<wl_display, DisplayDisconnect> display(wl_display_connect(nullptr));
    if (!display) {
        return {};
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &registryListener, &globals);
    std::string token;
    if (wl_display_roundtrip(display.get()) >= 0 && globals.activation != nullptr) {
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(globals.activation);
        xdg_activation_token_v1_add_listener(request, &tokenListener, &token);
        xdg_activation_token_v1_set_app_id(request, appId.c_str());
        xdg_activation_token_v1_commit(request);
        if (!dispatchUntil(display.get(), [&] { return !token.empty(); })) {
            token.clear();
        }
        xdg_activation_token_v1_destroy(request);
    }
    if (globals.activation != nullptr) {
        xdg_activation_v1_destroy(globals.activation);
    }
    wl_registry_destroy(registry);
    return token;
}

bool canBeActivationToken(std::string_view token) {
    constexpr std::size_t longest = 4096;
    // The bounds leave out space, control characters and DEL; bytes above 0x7f fail whether char
    // is signed or not.
    return !token.empty() && token.size() <= longest &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

} // namespace keystrel
