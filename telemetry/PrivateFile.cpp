/*
 * Keeps files and folders to their owner. New contents go to a temporary sibling that takes the
 * final name only once it is complete, and each failure handled on the way removes that sibling
 * before throwing.
 */
#include "telemetry/PrivateFile.h"

#include "core/PrivateFolders.h"
#include "telemetry/TelemetryError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace keystrel {

namespace {

[[noreturn]] void fail(const char* what, int error) {
    throw TelemetryError(std::string(what) + ": " + std::strerror(error));
}

} // namespace

void writePrivateFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::string temporary = file.string() + ".XXXXXX";
    // mkstemp creates the file with mode 0600.
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        fail("creating the temporary file failed", errno);
    }
    // Saves `errno` first, since `close` and `unlink` may overwrite it before the message is
    // built.
    auto abandon = [&](const char* what) {
        int error = errno;
        close(descriptor);
        unlink(temporary.c_str());
        fail(what, error);
    };
    std::size_t written = 0;
    // One `write` may take only part: if 4 of 10 bytes go out, the next turn offers the remaining
    // 6 from offset 4.
    while (written < contents.size()) {
        auto result = write(descriptor, contents.data() + written, contents.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            abandon("writing the temporary file failed");
        }
        written += static_cast<std::size_t>(result);
    }
    // Flushed before the rename, or a power loss could leave the final name on data that never
    // reached the disk.
    if (fsync(descriptor) != 0) {
        abandon("flushing the temporary file failed");
    }
    // `abandon` would close the descriptor a second time, so this failure cleans up by itself.
    if (close(descriptor) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        fail("closing the temporary file failed", error);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        fail("replacing the file failed", error);
    }
}

void createPrivateFolder(const std::filesystem::path& folder, std::error_code& error) {
    createPrivateFolders(folder, error);
    if (error) {
        return;
    }
    // Removes only group and other bits, so an existing 0755 folder becomes 0700.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::remove, error);
}

} // namespace keystrel
