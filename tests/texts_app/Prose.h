#pragma once

#include <QString>

namespace keystrel::testing {

// Words and single spaces, one paragraph exactly `units` UTF-16 units long.
inline QString prose(int units) {
    static const char* const words[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog"};
    QString text;
    for (int index = 0; text.size() < units; ++index) {
        text += QString::fromLatin1(words[index % 8]) + QLatin1Char(' ');
    }
    text.truncate(units);
    return text;
}

} // namespace keystrel::testing
