/*
 * Finds the application's resource folder at run time and reads whole files from it. The search
 * starts from the path of the running program, lists the possible folders in order of preference
 * and takes the first that exists and that TrustedFile opens. Folders that were found but refused
 * are remembered, so that the final error can say why none was taken.
 */
#include "texts/ResourceBundle.h"

#include "core/TrustedFile.h"
#include "texts/TextResourceError.h"

#include <system_error>
#include <utility>
#include <vector>

namespace keystrel {

namespace {

// Relies on Linux's /proc. On failure the path is empty, so locate has no candidates and ends in
// its exception.
std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// How far below the top of the build tree its deepest program lies (app/practice/views/preview/…).
constexpr int buildTreeDepth = 4;

// The overload with an error code does not throw, so a path that cannot be examined counts as
// absent and the search goes on.
bool isThere(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

} // namespace

ResourceBundle ResourceBundle::locate(std::string_view name) {
    const auto executable = executableFolder();
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty()) {
        // Installed, the program is in <prefix>/bin; in the build tree, up to a few folders below its top.
        auto prefix = executable.parent_path();
        // For a program in /usr/bin this lists /usr/share/keystrel/<name> and then
        // /share/keystrel/<name>. Nearer folders come first and therefore win.
        for (int level = 0; level <= buildTreeDepth; ++level) {
            candidates.push_back(prefix / "share" / "keystrel" / name);
            // The root folder is its own parent, so climbing on would only repeat the same
            // candidate.
            if (prefix == prefix.parent_path()) {
                break;
            }
            prefix = prefix.parent_path();
        }
        candidates.push_back(executable / name);
    }
    std::string refusals;
    for (const auto& candidate : candidates) {
        if (!isThere(candidate)) {
            continue;
        }
        const auto folder = TrustedFile::open(candidate, TrustedFile::Kind::folder);
        if (folder.isOpen()) {
            return ResourceBundle(candidate);
        }
        // A refusal does not end the search; a later candidate may still be taken, and then the
        // collected reasons are dropped.
        refusals += "; " + candidate.string() + " is refused: " + folder.refusal();
    }
    throw TextResourceError("unable to find bundle named " + std::string(name) + refusals);
}

const ResourceBundle& ResourceBundle::texts() {
    // If locate throws, the static stays uninitialized and the next call searches again.
    static const ResourceBundle bundle = locate("KeystrelCore_KeystrelTexts");
    return bundle;
}

std::string ResourceBundle::read(std::string_view name, std::string_view extension) const {
    const auto fileName = std::string(name) + "." + std::string(extension);
    const auto path = folder_ / fileName;
    auto contents = TrustedFile::readFile(path, maximumBytes);
    if (contents.missing) {
        throw TextResourceError("The resource " + fileName + " is missing from " + folder_.string());
    }
    if (!contents.bytes) {
        throw TextResourceError("Reading " + path.string() + " failed: " + contents.failure);
    }
    return std::move(*contents.bytes);
}

} // namespace keystrel
