#include "HeicDecoderModule.h"

#include "ProfileLog.h"
#include "core/TrustedFile.h"

#include <QString>
#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <string>
#include <system_error>

namespace keystrel {

namespace {

const std::filesystem::path moduleFile = std::filesystem::path(KEYSTREL_MODULE_DIR) / "libkeystrel_heic.so";

// How far below the top of the build tree its deepest program lies (app/practice/views/preview/…).
constexpr int buildTreeDepth = 4;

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
        const std::string failure = load();
        if (!failure.empty()) {
            qCWarning(pictureLog).noquote()
                << QStringLiteral("Loading the HEIC decoder failed: %1").arg(QString::fromLocal8Bit(failure));
        }
    });
    return decode_;
}

std::string HeicDecoderModule::load() const {
    if (file_.empty()) {
        return "the program's folder is unknown";
    }
    // Code is loaded only from a file nobody but this user or root can have put or changed there, and the
    // file checked is the one loaded: through its open descriptor, never its path again.
    const auto module = TrustedFile::open(file_, TrustedFile::Kind::file);
    if (!module.isOpen()) {
        refused_ = module.isDistrusted();
        return module.refusal();
    }
    const std::string opened = "/proc/self/fd/" + std::to_string(module.descriptor());
    void* library = dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        return file_.string() + ": " + (error != nullptr ? error : "it cannot be loaded");
    }
    // Kept open for the process: libheif keeps its decoders registered and may keep threads.
    decode_ = reinterpret_cast<keystrel_heic_decode_function>(dlsym(library, KEYSTREL_HEIC_DECODE_NAME));
    if (decode_ == nullptr) {
        dlclose(library);
        return file_.string() + " has no " KEYSTREL_HEIC_DECODE_NAME;
    }
    return {};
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
