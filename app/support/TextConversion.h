#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace keystrel {

// Texts cross between the plain C++ layers and Qt as UTF-8 both ways.
[[nodiscard]] inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string stdText(const QString& text) {
    return text.toStdString();
}

} // namespace keystrel
