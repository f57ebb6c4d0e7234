/*
 * Computes the frame of each key for one drawing width and supplies the labels of the modifier
 * keys. A table of weighted slots describes the four upper rows; the constructor turns weights
 * into widths so that a row and its gaps span the drawing, then places Space and divides what
 * remains of the fifth row among the modifiers. Results go both into an ordered key list and into
 * a map by id, which frame() searches.
 */
#include "app/keyboard/model/KeyboardGeometry.h"

#include <array>

namespace keystrel {

namespace {

// A key before layout. Its weight is relative to its own row: 2.5 is two and a half times as wide
// as a letter key there.
struct Slot {
    std::string id;
    double weight = 1.0;
    std::optional<KeyboardGeometry::Modifier> modifier;
};

using Row = std::vector<Slot>;
using Modifier = KeyboardGeometry::Modifier;

void addLetters(Row& row, std::string_view letters) {
    for (char letter : letters) {
        row.push_back({std::string("Key") + letter, 1.0, std::nullopt});
    }
}

// The four rows above Space; each fills the whole width.
std::array<Row, 4> makeRows() {
    Row number{{"Backquote", 1.0, std::nullopt}};
    for (char digit : std::string_view("1234567890")) {
        number.push_back({std::string("Digit") + digit, 1.0, std::nullopt});
    }
    number.push_back({"Minus", 1.0, std::nullopt});
    number.push_back({"Equal", 1.0, std::nullopt});
    number.push_back({"Backspace", 2.5, Modifier::deleteKey});

    // These weights sum to 14.3, against 15.5 in the other three rows, so a letter key comes out
    // slightly wider here.
    Row top{{"Tab", 1.2, Modifier::tab}};
    addLetters(top, "QWERTYUIOP");
    top.push_back({"BracketLeft", 1.0, std::nullopt});
    top.push_back({"BracketRight", 1.0, std::nullopt});
    top.push_back({"Backslash", 1.1, std::nullopt});

    Row home{{"CapsLock", 2.0, Modifier::capsLock}};
    addLetters(home, "ASDFGHJKL");
    home.push_back({"Semicolon", 1.0, std::nullopt});
    home.push_back({"Quote", 1.0, std::nullopt});
    home.push_back({"Enter", 2.5, Modifier::returnKey});

    Row bottom{{"ShiftLeft", 2.5, Modifier::shift}};
    addLetters(bottom, "ZXCVBNM");
    bottom.push_back({"Comma", 1.0, std::nullopt});
    bottom.push_back({"Period", 1.0, std::nullopt});
    bottom.push_back({"Slash", 1.0, std::nullopt});
    bottom.push_back({"ShiftRight", 3.0, Modifier::shift});
    return {number, top, home, bottom};
}

// Built on the first call and shared by later geometries, since weights do not depend on the
// drawing width.
const std::array<Row, 4>& rows() {
    static const auto table = makeRows();
    return table;
}

double totalWeight(const Row& row) {
    double sum = 0;
    for (const auto& slot : row) {
        sum += slot.weight;
    }
    return sum;
}

struct Side {
    double from = 0;
    double to = 0;
    std::vector<Slot> slots;
};

} // namespace

KeyboardGeometry::KeyboardGeometry(double drawingWidth, KeyboardForm keyboardForm) : form(keyboardForm) {
    // A negative or NaN width fails the comparison too and gives a geometry of zero-sized keys.
    width = drawingWidth > 0 ? drawingWidth : 0;
    auto gap = width * 0.002173913043478261;
    const auto& table = rows();
    auto firstCount = static_cast<double>(table[0].size());
    // The number row sets one height for all five rows. At width 460 the gap is 1, its unit is
    // (460 - 13) / 15.5 = 28.84, and keys are 29.99 high.
    keyHeight = 1.04 * (width - (firstCount - 1) * gap) / totalWeight(table[0]);
    // Fills the list and the map together, so that both hold the same keys and frames.
    auto add = [&](const std::string& id, Rect frame, std::optional<Modifier> modifier) {
        keys.push_back({id, frame, modifier});
        frames.emplace(id, frame);
    };
    auto y = gap / 2;
    for (const auto& row : table) {
        // Gaps are taken off before the division, so rows with different key counts still end at
        // the right edge.
        auto unit = (width - (static_cast<double>(row.size()) - 1) * gap) / totalWeight(row);
        double x = 0;
        for (const auto& slot : row) {
            Rect frame{x, y, slot.weight * unit, keyHeight};
            if (slot.id == "ShiftLeft" && form.hasIsoKey) {
                // The ISO key takes the right end of left Shift; every other key of the row stays put.
                Rect iso{frame.maxX() - unit, y, unit, keyHeight};
                add(slot.id, {x, y, frame.width - unit - gap, keyHeight}, slot.modifier);
                add("IntlBackslash", iso, std::nullopt);
            } else {
                add(slot.id, frame, slot.modifier);
            }
            // Advances by the slot's full weight even when left Shift was split, which keeps the
            // keys after it in place.
            x += slot.weight * unit + gap;
        }
        y += keyHeight + gap;
    }

    // Space keeps the frame it has on a keyboard whose bottom row is seven keys of total weight 11.5, four
    // of weight 4.25 before it: the thumbs rest there. The PC modifiers share what is left on each side.
    auto unit = (width - 6 * gap) / 11.5;
    // The loop left y at the top of the fifth row. At width 460 the unit is 39.48, so Space starts
    // at 171.78 and is 197.39 wide.
    Rect space{4.25 * unit + 4 * gap, y, 5.0 * unit, keyHeight};
    std::vector<Side> sides{{0,
                             space.minX() - gap,
                             {{"ControlLeft", 1.25, Modifier::control},
                              {"MetaLeft", 1.0, Modifier::super},
                              {"AltLeft", 1.0, Modifier::alt}}},
                            {space.maxX() + gap,
                             width,
                             {{"AltRight", 1.0, form.hasAltGr ? Modifier::altGr : Modifier::alt},
                              {"ControlRight", 1.0, Modifier::control}}}};
    for (std::size_t s = 0; s < sides.size(); ++s) {
        // Space goes in between the two sides so that the key list stays in left-to-right order.
        if (s == 1) {
            add("Space", space, std::nullopt);
        }
        const auto& side = sides[s];
        auto count = static_cast<double>(side.slots.size());
        double weights = 0;
        for (const auto& slot : side.slots) {
            weights += slot.weight;
        }
        // Each side has its own unit: at width 460 the left one is (170.78 - 2) / 3.25 = 51.93,
        // the right one 44.41.
        auto sideUnit = (side.to - side.from - (count - 1) * gap) / weights;
        auto x = side.from;
        for (const auto& slot : side.slots) {
            add(slot.id, {x, y, slot.weight * sideUnit, keyHeight}, slot.modifier);
            x += slot.weight * sideUnit + gap;
        }
    }
    // With the half gap above the first row, this totals five key heights and five gaps.
    height = y + keyHeight + gap / 2;
}

// Null for an id this form lacks, such as "IntlBackslash" without the ISO key. The pointer refers
// into this object's map and must not outlive it.
const Rect* KeyboardGeometry::frame(std::string_view id) const {
    auto found = frames.find(std::string(id));
    return found == frames.end() ? nullptr : &found->second;
}

std::string_view legend(KeyboardGeometry::Modifier modifier) {
    switch (modifier) {
    case Modifier::deleteKey:
        return "Backspace";
    case Modifier::tab:
        return "Tab";
    case Modifier::capsLock:
        return "Caps Lock";
    case Modifier::returnKey:
        return "Enter";
    case Modifier::shift:
        return "Shift";
    case Modifier::control:
        return "Ctrl";
    case Modifier::super:
        return "Super";
    case Modifier::alt:
        return "Alt";
    case Modifier::altGr:
        return "AltGr";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace keystrel
