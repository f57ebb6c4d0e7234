#include "texts/ResourceBundle.h"

#include "texts/TextResourceError.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace keystrel {

namespace {

std::filesystem::path executableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

// How far below the top of the build tree its deepest program lies (app/practice/views/preview/…).
constexpr int buildTreeDepth = 4;

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

ResourceBundle ResourceBundle::locate(std::string_view name) {
    const auto executable = executableFolder();
    if (!executable.empty()) {
        // Installed, the program is in <prefix>/bin; in the build tree, up to a few folders below its top.
        auto prefix = executable.parent_path();
        for (int level = 0; level <= buildTreeDepth; ++level) {
            if (const auto candidate = prefix / "share" / "keystrel" / name; isFolder(candidate)) {
                return ResourceBundle(candidate);
            }
            if (prefix == prefix.parent_path()) {
                break;
            }
            prefix = prefix.parent_path();
        }
        if (const auto beside = executable / name; isFolder(beside)) {
            return ResourceBundle(beside);
        }
    }
    throw TextResourceError("unable to find bundle named " + std::string(name));
}

const ResourceBundle& ResourceBundle::texts() {
    static const ResourceBundle bundle = locate("KeystrelCore_KeystrelTexts");
    return bundle;
}

std::optional<std::filesystem::path> ResourceBundle::resource(std::string_view name,
                                                              std::string_view extension) const {
    auto path = folder_ / (std::string(name) + "." + std::string(extension));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

std::string ResourceBundle::read(std::string_view name, std::string_view extension) const {
    const auto fileName = std::string(name) + "." + std::string(extension);
    const auto path = resource(name, extension);
    if (!path) {
        throw TextResourceError("The resource " + fileName + " is missing from " + folder_.string());
    }
    std::ifstream file(*path, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.is_open() || file.bad()) {
        throw TextResourceError("Reading " + path->string() + " failed");
    }
    return contents;
}

} // namespace keystrel
