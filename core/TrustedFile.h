#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace keystrel {

// A file or folder opened only where nobody but its user or root can have put or changed it: it, and every
// folder from the root down to it, is owned by `owner` or root and writable by neither its group nor others.
// A root-owned sticky shared folder such as /tmp is passed through only on the way to a folder of the user's
// (or root's) below it: nobody else can rename or replace that folder, and what it holds is checked in turn;
// it never passes as the folder asked for or as the file's own folder, since anyone may add to it. Links are
// resolved first, then the resolved path is walked one folder at a time without following links, so what is
// checked is what is opened.
class TrustedFile {
public:
    enum class Kind { file, folder };

    // `path` opened for reading (a folder as a folder); `owner` is the user whose files are trusted, besides
    // root's.
    [[nodiscard]] static TrustedFile open(const std::filesystem::path& path, Kind kind,
                                          uid_t owner = ::geteuid());

    TrustedFile(TrustedFile&& other) noexcept;
    TrustedFile& operator=(TrustedFile&& other) noexcept;
    TrustedFile(const TrustedFile&) = delete;
    TrustedFile& operator=(const TrustedFile&) = delete;
    ~TrustedFile();

    [[nodiscard]] bool isOpen() const noexcept { return descriptor_ >= 0; }
    // Nothing is there: not a refusal.
    [[nodiscard]] bool isMissing() const noexcept { return missing_; }
    // Refused because another user could have put or changed it (it, or a folder above it).
    [[nodiscard]] bool isDistrusted() const noexcept { return distrusted_; }
    // Why it is not open, in words ("/tmp/common may be changed by other users"); empty when it is open.
    [[nodiscard]] const std::string& refusal() const noexcept { return refusal_; }
    // The open descriptor (closed with this object); -1 when it is not open.
    [[nodiscard]] int descriptor() const noexcept { return descriptor_; }

    // The file's bytes from where it is to its end, or up to one byte more than `maximumBytes`, so that a
    // caller can tell a file larger than its cap without trusting a size that may change between a look and
    // a read; none when reading fails (errno says why).
    [[nodiscard]] std::optional<std::string> read(std::size_t maximumBytes = unbounded) const;

    static constexpr std::size_t unbounded = std::string::npos - 1;

    // A whole trusted file read at once: its bytes, or why there are none.
    struct Contents {
        std::optional<std::string> bytes;
        // Nothing is there: not a refusal.
        bool missing = false;
        // Larger than the cap it was read with.
        bool tooLarge = false;
        // Why there are no bytes, in words ("it is larger than 64 KiB"); empty when there are.
        std::string failure;
    };
    [[nodiscard]] static Contents readFile(const std::filesystem::path& path,
                                           std::size_t maximumBytes = unbounded, uid_t owner = ::geteuid());

private:
    TrustedFile() = default;

    int descriptor_ = -1;
    bool missing_ = false;
    bool distrusted_ = false;
    std::string refusal_;
};

} // namespace keystrel
