#include "app/leaderboard/style/LeaderboardCardStyle.h"
#include "app/leaderboard/style/StyleCaseNames.h"
#include "core/JsonWriter.h"

#include <stdexcept>
#include <string>

namespace keystrel {

namespace {

// The text itself when the writer takes it, else the empty text: the style's text must always be written,
// and the writer refuses text that is not UTF-8 only after it started writing.
std::string_view writable(std::string_view text) {
    try {
        JsonWriter probe;
        probe.string(text);
        return text;
    } catch (const std::invalid_argument&) {
        return {};
    }
}

void optionalMember(JsonWriter& writer, std::string_view key, const std::optional<std::string>& value) {
    if (value) {
        writer.key(key);
        writer.string(writable(*value));
    }
}

// The case name with its first letter in upper case, as the service's other clients write it.
template <class Enumeration> void caseMember(JsonWriter& writer, std::string_view key, Enumeration value) {
    std::string written(caseName(value));
    written.front() = static_cast<char>(written.front() - 'a' + 'A');
    writer.key(key);
    writer.string(written);
}

void writeTextStyle(JsonWriter& writer, const LeaderboardCardStyle::TextStyle& style) {
    writer.beginObject();
    optionalMember(writer, "fontId", style.fontID);
    caseMember(writer, "weight", style.weight);
    caseMember(writer, "style", style.style);
    caseMember(writer, "case", style.textCase);
    caseMember(writer, "colorMode", style.colorMode);
    optionalMember(writer, "gradientId", style.gradientID);
    optionalMember(writer, "solidColorId", style.solidColorID);
    writer.endObject();
}

void writeAccent(JsonWriter& writer, const LeaderboardCardStyle::AccentStyle& accent) {
    writer.beginObject();
    optionalMember(writer, "accentId", accent.accentID);
    optionalMember(writer, "colorId", accent.colorID);
    writer.key("thickness");
    writer.integer(accent.thickness);
    caseMember(writer, "size", accent.size);
    writer.endObject();
}

} // namespace

std::string LeaderboardCardStyle::jsonText() const {
    JsonWriter writer;
    writer.beginObject();
    writer.key("name");
    writeTextStyle(writer, name);
    writer.key("accent");
    writeAccent(writer, accent);
    writer.key("speed");
    writeTextStyle(writer, speed);
    optionalMember(writer, "themeId", themeID);
    writer.key("schemaVersion");
    writer.integer(1);
    writer.endObject();
    return std::move(writer).take();
}

} // namespace keystrel
