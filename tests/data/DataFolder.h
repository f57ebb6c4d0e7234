#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace keystrel {

// Points $XDG_DATA_HOME at a fresh folder for the life of a test, and removes it afterwards.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "keystrel-data-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    }
    ~DataFolder() {
        ::unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] std::filesystem::path keystrel() const { return root_ / "Keystrel"; }
    [[nodiscard]] std::filesystem::path file(const std::string& name) const {
        return keystrel() / (name + ".sqlite");
    }

private:
    std::filesystem::path root_;
};

} // namespace keystrel
