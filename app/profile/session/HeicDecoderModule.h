#pragma once

#include "app/profile/heic/HeicDecoderEntry.h"

#include <QByteArrayView>
#include <filesystem>
#include <mutex>
#include <string>

namespace keystrel {

// The HEIC decoder module, loaded from its file the first time a HEIC photo is decoded and kept for the
// process: libheif and its codecs stay out of the program's start.
class HeicDecoderModule {
public:
    // The module at `file`, an absolute path; nothing is searched for by name.
    explicit HeicDecoderModule(std::filesystem::path file) : file_(std::move(file)) {}
    HeicDecoderModule(const HeicDecoderModule&) = delete;
    HeicDecoderModule& operator=(const HeicDecoderModule&) = delete;

    // The module the program ships: lib/<multiarch>/keystrel/libkeystrel_heic.so beside the program's folder
    // (<prefix>/bin beside <prefix>/lib), or beside one of its parents up to the top of a build tree, which
    // is laid out the same way.
    [[nodiscard]] static const HeicDecoderModule& installed();

    // The module's decoding function, loaded on the first call (from any thread); null, and logged on the
    // first call only, when the module cannot be loaded.
    [[nodiscard]] keystrel_heic_decode_function decoder() const;
    // After `decoder`: whether the module is there but was not loaded because another user could have put or
    // changed it (its file or a folder above it).
    [[nodiscard]] bool isRefused() const noexcept { return refused_; }

private:
    // Loads the module; why it could not be loaded, else nothing.
    [[nodiscard]] std::string load() const;

    std::filesystem::path file_;
    mutable std::once_flag loaded_;
    mutable keystrel_heic_decode_function decode_ = nullptr;
    mutable bool refused_ = false;
};

// Whether a file starting with `head` (its first 64 bytes, or all of a shorter file) goes to the HEIC
// decoder: a HEIC, AVIF or other still-image HEIF "ftyp" brand libheif reads, or too short to tell, as
// libheif's own file type check answers "supported" or "maybe".
[[nodiscard]] bool isHeifFile(QByteArrayView head);

} // namespace keystrel
