#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace keystrel::testing {

// A storefront with every kind of store block, for looking at the store tab against the fake service: a
// spotlight with its grid, a rail, three shelves, a row of folders and a rail whose name repeats an earlier
// section's. Its covers are pictures drawn here, served from `picturesURL`.
struct StorefrontFixture {
    // Request paths and the data their reads answer: the storefront, every folder, every album page and
    // every album's download.
    [[nodiscard]] static nlohmann::json content(const std::string& picturesURL);
    // The pictures the content names, as (path below the pictures address, SVG text).
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> covers();
};

} // namespace keystrel::testing
