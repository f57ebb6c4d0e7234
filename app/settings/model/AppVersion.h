#pragma once

#include <optional>
#include <string_view>

namespace keystrel {

// Whether a version text names a pre-release: a hyphen, "beta", "alpha" or "rc" anywhere (in any case),
// or a first numbered piece of 0.
[[nodiscard]] bool isPreRelease(std::string_view version);

// Whether `candidate` is a later release than `current`. Both are dotted whole numbers ("1.4.2") with an
// optional pre-release suffix after a hyphen ("2.0-beta"), which comes before the same numbers without it;
// missing pieces count as 0. None when either text is not of that form.
[[nodiscard]] std::optional<bool> isNewerVersion(std::string_view candidate, std::string_view current);

} // namespace keystrel
