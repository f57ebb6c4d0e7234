#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keystrel {

// Reading a resource that the bundle located failed.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the application's resource files (keyboard layouts, sound clips) are read from. The Qt
// application reads them from its compiled-in resources; tests and tools read a folder.
class KeyboardResources {
public:
    virtual ~KeyboardResources() = default;
    // The location of "name.extension", absent when the bundle has no such file.
    [[nodiscard]] virtual std::optional<std::string> locate(std::string_view name,
                                                            std::string_view extension) const = 0;
    // The whole file at a location given by locate; throws ResourceError.
    [[nodiscard]] virtual std::string read(const std::string& location) const = 0;
};

// A bundle over one folder of the file system.
class DirectoryBundle final : public KeyboardResources {
public:
    explicit DirectoryBundle(std::filesystem::path folder);
    [[nodiscard]] std::optional<std::string> locate(std::string_view name,
                                                    std::string_view extension) const override;
    [[nodiscard]] std::string read(const std::string& location) const override;

private:
    std::filesystem::path folder_;
};

} // namespace keystrel
