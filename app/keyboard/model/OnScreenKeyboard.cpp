/*
 * Works out how large the on-screen keyboard is drawn, which keys it lights, which rows to repaint
 * and what is spoken for a guide. The layout gives the form of the keyboard; the guide then picks
 * keys by id, from the geometry for lighting and from the layout for the spoken parts. An id that
 * is not found adds nothing. No state is kept apart from the aspect ratio, which is computed on
 * the first call.
 */
#include "app/keyboard/model/OnScreenKeyboard.h"

#include <algorithm>

namespace keystrel {

double keyboardWidthFraction(double sizePercent) {
    return keyboardSizeRange.clamped(sizePercent) / 100;
}

double keyboardAspectRatio() {
    static const double ratio = 1000 / KeyboardGeometry(1000).height;
    return ratio;
}

double legendSize(double keyHeight) {
    const double size = std::max(keyHeight * legendSizeFactor, legibleLegendSize);
    return size * legendRowsHeight <= keyHeight ? size : 0;
}

KeyboardForm keyboardForm(const KeyboardLayout& layout) {
    KeyboardForm form;
    form.hasIsoKey = layout.keys.contains("IntlBackslash");
    for (const auto& [id, key] : layout.keys) {
        for (const auto& variant : key.variants) {
            if (std::find(variant.modifiers.begin(), variant.modifiers.end(), "AltGr") !=
                variant.modifiers.end()) {
                form.hasAltGr = true;
            }
        }
    }
    return form;
}

std::vector<KeyboardGeometry::Key> litKeys(const KeyboardGeometry& geometry, const KeyGuide& guide) {
    std::vector<std::string> ids;
    if (guide.isCorrecting) {
        ids.emplace_back("Backspace");
    } else {
        if (guide.keyID) {
            ids.push_back(*guide.keyID);
        }
        if (guide.shift == ShiftSide::left) {
            ids.emplace_back("ShiftLeft");
        } else if (guide.shift == ShiftSide::right) {
            ids.emplace_back("ShiftRight");
        }
    }
    std::vector<KeyboardGeometry::Key> keys;
    for (const auto& id : ids) {
        auto found = std::find_if(geometry.keys.begin(), geometry.keys.end(),
                                  [&](const auto& key) { return key.id == id; });
        if (found != geometry.keys.end()) {
            keys.push_back(*found);
        }
    }
    return keys;
}

RowBand litKeysRowBand(const std::vector<Rect>& before, const std::vector<Rect>& after, double height) {
    if (before == after) {
        return {};
    }
    // Starts inside out so that the first key sets both edges: keys from 10 to 50 and from 60 to
    // 100 give a band from 9 to 101.
    RowBand band{height, 0};
    for (const auto* keys : {&before, &after}) {
        for (const auto& key : *keys) {
            band.top = std::min(band.top, key.minY() - 1);
            band.bottom = std::max(band.bottom, key.maxY() + 1);
        }
    }
    // The extra point can reach past the drawing, as for a key whose top is at 0.
    band.top = std::max(band.top, 0.0);
    band.bottom = std::min(band.bottom, height);
    return band.isEmpty() ? RowBand{} : band;
}

std::vector<std::string> guideDescriptionParts(const KeyboardLayout& layout, const KeyGuide& guide,
                                               const TextTranslator& translate) {
    if (guide.isCorrecting) {
        return {translate("KeyboardGuide", "Delete the mistake")};
    }
    if (!guide.keyID) {
        return {};
    }
    auto key = layout.keys.find(*guide.keyID);
    // An unknown key drops the finger and the Shift side too, so they are never spoken without a
    // legend.
    if (key == layout.keys.end()) {
        return {};
    }
    std::vector<std::string> parts{key->second.originalChar};
    if (guide.finger) {
        parts.push_back(spokenName(*guide.finger, translate));
    }
    if (guide.shift == ShiftSide::left) {
        parts.push_back(translate("KeyboardGuide", "with left Shift"));
    } else if (guide.shift == ShiftSide::right) {
        parts.push_back(translate("KeyboardGuide", "with right Shift"));
    }
    return parts;
}

} // namespace keystrel
