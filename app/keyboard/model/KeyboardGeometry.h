#pragma once

#include "app/keyboard/model/PlaneGeometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The five rows of an ANSI keyboard, laid out for one drawing width.
struct KeyboardGeometry {
    enum class Modifier { deleteKey, tab, capsLock, returnKey, shift, fn, control, option, command };

    struct Key {
        std::string id;
        Rect frame;
        std::optional<Modifier> modifier;

        friend bool operator==(const Key&, const Key&) = default;
    };

    double width = 0;
    std::vector<Key> keys;
    double keyHeight = 0;
    double height = 0;
    std::map<std::string, Rect> frames;

    KeyboardGeometry() = default;
    explicit KeyboardGeometry(double drawingWidth);

    [[nodiscard]] const Rect* frame(std::string_view id) const;

    friend bool operator==(const KeyboardGeometry&, const KeyboardGeometry&) = default;
};

// The English text, which is also the key of its translations.
[[nodiscard]] std::string_view legend(KeyboardGeometry::Modifier modifier);

} // namespace keystrel
