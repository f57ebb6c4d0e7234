#include "HeicDecoderModule.h"

#include "ProfileLog.h"

#include <QString>
#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace keystrel {

namespace {

const std::filesystem::path moduleFile = std::filesystem::path(KEYSTREL_MODULE_DIR) / "libkeystrel_heic.so";

// How far below the top of the build tree its deepest program lies (app/practice/views/preview/…).
constexpr int buildTreeDepth = 4;

// Code is loaded only from a file that nobody but this user or root can have put or changed there: a
// folder up the tree may be a shared one such as /tmp.
bool trustedForCode(const std::filesystem::path& file) {
    for (const auto& path : {file, file.parent_path()}) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || (status.st_uid != ::geteuid() && status.st_uid != 0) ||
            (status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            return false;
        }
    }
    return true;
}

std::filesystem::path shippedModule() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const auto prefix = executable.parent_path().parent_path();
    auto folder = prefix;
    for (int level = 0; level <= buildTreeDepth; ++level) {
        if (const auto candidate = folder / moduleFile; std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
        if (folder == folder.parent_path()) {
            break;
        }
        folder = folder.parent_path();
    }
    // Where an installed copy has it, for the error that names what is missing.
    return prefix / moduleFile;
}

} // namespace

const HeicDecoderModule& HeicDecoderModule::installed() {
    static const HeicDecoderModule module(shippedModule());
    return module;
}

keystrel_heic_decode_function HeicDecoderModule::decoder() const {
    std::call_once(loaded_, [this] {
        std::string failure;
        if (file_.empty()) {
            failure = "the program's folder is unknown";
        } else if (!file_.is_absolute()) {
            failure = file_.string() + " is not an absolute path";
        } else if (!trustedForCode(file_)) {
            failure = file_.string() + " or its folder may be changed by another user";
        } else if (void* library = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            // Kept open for the process: libheif keeps its decoders registered and may keep threads.
            decode_ =
                reinterpret_cast<keystrel_heic_decode_function>(dlsym(library, KEYSTREL_HEIC_DECODE_NAME));
            if (decode_ == nullptr) {
                failure = file_.string() + " has no " KEYSTREL_HEIC_DECODE_NAME;
                dlclose(library);
            }
        } else {
            const char* error = dlerror();
            failure = error != nullptr ? error : file_.string();
        }
        if (!failure.empty()) {
            qCWarning(pictureLog).noquote()
                << QStringLiteral("Loading the HEIC decoder failed: %1").arg(QString::fromLocal8Bit(failure));
        }
    });
    return decode_;
}

bool isHeifFile(QByteArrayView head) {
    if (head.size() < 8) {
        return true;
    }
    if (head.sliced(4, 4) != QByteArrayView("ftyp")) {
        return false;
    }
    if (head.size() < 12) {
        return true;
    }
    static constexpr std::array<QByteArrayView, 4> brands{"heic", "heix", "avif", "mif1"};
    const QByteArrayView brand = head.sliced(8, 4);
    return std::find(brands.begin(), brands.end(), brand) != brands.end();
}

} // namespace keystrel
