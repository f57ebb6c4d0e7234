#pragma once

#include <QString>
#include <span>
#include <string>

namespace keystrel {

// The shipped avatars' names in the interface language (context "AvatarName" of this feature's catalogue).
// Only the names of the shipped names file are looked up; any other text is returned as it is.
[[nodiscard]] QString translatedAvatarName(const std::string& name);
// The English names the catalogue holds.
[[nodiscard]] std::span<const char* const> cataloguedAvatarNames();

} // namespace keystrel
