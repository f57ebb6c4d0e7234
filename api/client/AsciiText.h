#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// Lower-cases A-Z only: ids, codes and host names, whatever the process's locale.
[[nodiscard]] inline std::string asciiLowerCased(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

} // namespace keystrel
