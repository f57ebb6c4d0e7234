#pragma once

#include "app/keyboard/model/PlaneGeometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// What of a PC keyboard a layout needs beyond the keys every layout has.
struct KeyboardForm {
    // The ISO key beside left Shift ("IntlBackslash"), which types < > | on German and Spanish keyboards.
    bool hasIsoKey = false;
    // The right Alt key chooses the third level and is labelled AltGr.
    bool hasAltGr = false;

    friend bool operator==(const KeyboardForm&, const KeyboardForm&) = default;
};

// The five rows of a PC keyboard without arrows and number pad, laid out for one drawing width.
struct KeyboardGeometry {
    enum class Modifier { deleteKey, tab, capsLock, returnKey, shift, control, super, alt, altGr };

    struct Key {
        std::string id;
        Rect frame;
        std::optional<Modifier> modifier;

        friend bool operator==(const Key&, const Key&) = default;
    };

    double width = 0;
    KeyboardForm form;
    std::vector<Key> keys;
    double keyHeight = 0;
    double height = 0;
    std::map<std::string, Rect> frames;

    KeyboardGeometry() = default;
    explicit KeyboardGeometry(double drawingWidth, KeyboardForm form = {});

    [[nodiscard]] const Rect* frame(std::string_view id) const;

    friend bool operator==(const KeyboardGeometry&, const KeyboardGeometry&) = default;
};

// The English text, which is also the key of its translations.
[[nodiscard]] std::string_view legend(KeyboardGeometry::Modifier modifier);

} // namespace keystrel
