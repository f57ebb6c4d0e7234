#include "core/TrustedFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace keystrel {

namespace {

// A shared folder such as /tmp: root's, and sticky, so that nobody can rename or remove what another user
// made in it. Only what it holds can be trusted, and only by the checks of each folder below it.
bool isRootsStickyFolder(const struct stat& status) {
    return status.st_uid == 0 && S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
}

// Why what `status` describes, at `path`, may have been put there or changed by someone else; none when it
// could not. `passedThrough`: the folder is only walked through to a folder of its own below it.
std::optional<std::string> distrust(const struct stat& status, const std::filesystem::path& path, uid_t owner,
                                    bool passedThrough) {
    if (status.st_uid != owner && status.st_uid != 0) {
        return path.string() + " belongs to another user";
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(passedThrough && isRootsStickyFolder(status))) {
        return path.string() + " may be changed by other users";
    }
    return std::nullopt;
}

std::string inWords(int error) {
    return std::strerror(error);
}

} // namespace

TrustedFile TrustedFile::open(const std::filesystem::path& path, Kind kind, uid_t owner) {
    TrustedFile opened;
    const auto refuse = [&](std::string reason) {
        opened.refusal_ = std::move(reason);
        return std::move(opened);
    };
    if (!path.is_absolute()) {
        return refuse(path.string() + " is not an absolute path");
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) {
        const int error = errno;
        opened.missing_ = error == ENOENT || error == ENOTDIR;
        return refuse(path.string() + ": " + inWords(error));
    }
    const std::filesystem::path real(resolved.get());
    int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::filesystem::path walked = "/";
    const auto names = std::distance(real.begin(), real.end());
    auto name = real.begin();
    for (std::ptrdiff_t index = 0;; ++index) {
        if (folder < 0) {
            return refuse(walked.string() + ": " + inWords(errno));
        }
        struct stat status {};
        if (::fstat(folder, &status) != 0) {
            const int error = errno;
            ::close(folder);
            return refuse(walked.string() + ": " + inWords(error));
        }
        const bool last = index + 1 == names;
        const bool wanted = !last || kind == Kind::folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
        if (!wanted) {
            ::close(folder);
            return refuse(walked.string() +
                          (last && kind == Kind::file ? " is not a file" : " is not a folder"));
        }
        // A shared folder never holds the file or folder asked for directly, only a folder on the way to it.
        const bool passedThrough = index + (kind == Kind::file ? 2 : 1) < names;
        if (auto reason = distrust(status, walked, owner, passedThrough)) {
            ::close(folder);
            opened.distrusted_ = true;
            return refuse(std::move(*reason));
        }
        if (last) {
            opened.descriptor_ = folder;
            return opened;
        }
        ++name;
        walked /= *name;
        // The end is opened for reading, whatever it is until its status says; every folder before it only
        // to walk on from. Not blocking, so that a pipe put there cannot hold the program.
        const int flags = index + 2 == names ? O_RDONLY | O_NONBLOCK | O_NOCTTY : O_PATH | O_DIRECTORY;
        const int next = ::openat(folder, name->c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(folder);
        folder = next;
        errno = error;
    }
}

TrustedFile::TrustedFile(TrustedFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), missing_(other.missing_),
      distrusted_(other.distrusted_), refusal_(std::move(other.refusal_)) {}

TrustedFile& TrustedFile::operator=(TrustedFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        missing_ = other.missing_;
        distrusted_ = other.distrusted_;
        refusal_ = std::move(other.refusal_);
    }
    return *this;
}

TrustedFile::~TrustedFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::optional<std::string> TrustedFile::read(std::size_t maximumBytes) const {
    constexpr std::size_t chunk = 64 * 1024;
    const std::size_t wanted = maximumBytes + 1;
    std::string contents;
    while (contents.size() < wanted) {
        const std::size_t filled = contents.size();
        contents.resize(filled + std::min(chunk, wanted - filled));
        const auto read = ::read(descriptor_, contents.data() + filled, contents.size() - filled);
        if (read < 0 && errno == EINTR) {
            contents.resize(filled);
            continue;
        }
        if (read <= 0) {
            if (read < 0) {
                return std::nullopt;
            }
            contents.resize(filled);
            break;
        }
        contents.resize(filled + static_cast<std::size_t>(read));
    }
    return contents;
}

TrustedFile::Contents TrustedFile::readFile(const std::filesystem::path& path, std::size_t maximumBytes,
                                            uid_t owner) {
    Contents contents;
    const auto file = open(path, Kind::file, owner);
    if (!file.isOpen()) {
        contents.missing = file.isMissing();
        contents.failure = file.refusal();
        return contents;
    }
    auto bytes = file.read(maximumBytes);
    if (!bytes) {
        contents.failure = inWords(errno);
    } else if (bytes->size() > maximumBytes) {
        contents.tooLarge = true;
        constexpr std::size_t mebibyte = std::size_t{1} << 20U;
        contents.failure = "it is larger than " + (maximumBytes % mebibyte == 0
                                                       ? std::to_string(maximumBytes / mebibyte) + " MiB"
                                                       : std::to_string(maximumBytes / 1024) + " KiB");
    } else {
        contents.bytes = std::move(bytes);
    }
    return contents;
}

} // namespace keystrel
