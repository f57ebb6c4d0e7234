#include "app/keyboard/model/KeyboardGeometry.h"

#include <array>

namespace keystrel {

namespace {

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

std::array<Row, 5> makeRows() {
    Row number{{"Backquote", 1.0, std::nullopt}};
    for (char digit : std::string_view("1234567890")) {
        number.push_back({std::string("Digit") + digit, 1.0, std::nullopt});
    }
    number.push_back({"Minus", 1.0, std::nullopt});
    number.push_back({"Equal", 1.0, std::nullopt});
    number.push_back({"Backspace", 2.5, Modifier::deleteKey});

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

    Row space{{"Fn", 1.0, Modifier::fn},
              {"ControlLeft", 1.0, Modifier::control},
              {"OptionLeft", 1.0, Modifier::option},
              {"CommandLeft", 1.25, Modifier::command},
              {"Space", 5.0, std::nullopt},
              {"CommandRight", 1.25, Modifier::command},
              {"OptionRight", 1.0, Modifier::option}};
    return {number, top, home, bottom, space};
}

const std::array<Row, 5>& rows() {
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

} // namespace

KeyboardGeometry::KeyboardGeometry(double drawingWidth) {
    width = drawingWidth > 0 ? drawingWidth : 0;
    auto gap = width * 0.002173913043478261;
    const auto& table = rows();
    auto firstCount = static_cast<double>(table[0].size());
    keyHeight = 1.04 * (width - (firstCount - 1) * gap) / totalWeight(table[0]);
    auto y = gap / 2;
    for (const auto& row : table) {
        auto unit = (width - (static_cast<double>(row.size()) - 1) * gap) / totalWeight(row);
        double x = 0;
        for (const auto& slot : row) {
            Rect frame{x, y, slot.weight * unit, keyHeight};
            keys.push_back({slot.id, frame, slot.modifier});
            frames.emplace(slot.id, frame);
            x += slot.weight * unit + gap;
        }
        y += keyHeight + gap;
    }
    height = y - gap / 2;
}

const Rect* KeyboardGeometry::frame(std::string_view id) const {
    auto found = frames.find(std::string(id));
    return found == frames.end() ? nullptr : &found->second;
}

std::string_view legend(KeyboardGeometry::Modifier modifier) {
    switch (modifier) {
    case Modifier::deleteKey:
        return "delete";
    case Modifier::tab:
        return "tab";
    case Modifier::capsLock:
        return "caps lock";
    case Modifier::returnKey:
        return "return";
    case Modifier::shift:
        return "shift";
    case Modifier::fn:
        return "fn";
    case Modifier::control:
        return "control";
    case Modifier::option:
        return "option";
    case Modifier::command:
        return "command";
    }
    return "";
}

} // namespace keystrel
