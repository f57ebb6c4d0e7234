/*
 * Turns two JSON texts, avatar descriptors and display names, into the list of avatars a user can
 * pick and the picture names to draw them with. The constructor reads the names first, then the
 * descriptors, fills staticAssets_ with the static avatars whose two pictures exist, and builds
 * options_ with the help of that map, so its two passes must keep this order. The lookups
 * afterwards only read these members. A DecodingError in either text leaves that text's result
 * empty and does not reach the caller.
 */
#include "AvatarCatalog.h"

#include "api/client/ServiceCoding.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace keystrel {

namespace {

AvatarDescriptor descriptor(const nlohmann::json& element) {
    const auto& object = requireObject(element, "avatar");
    AvatarDescriptor entry;
    entry.id = stringMember(object, "id");
    entry.kind = stringMember(object, "kind");
    entry.tier = optionalStringMember(object, "tier");
    entry.asset = optionalStringMember(object, "asset");
    entry.nameKey = optionalStringMember(object, "nameKey");
    entry.category = optionalStringMember(object, "category");
    entry.sort = optionalIntegerMember(object, "sort");
    // An absent member leaves tags unset, while an empty array sets it to an empty list; the
    // catalogue later treats both as no tags.
    if (const auto* tags = presentMember(object, "tags")) {
        std::vector<std::string> list;
        for (const auto& tag : requireArray(*tags, "tags")) {
            list.push_back(stringValue(tag, "tags"));
        }
        entry.tags = std::move(list);
    }
    return entry;
}

// Splits before every character that Unicode calls upper case.
std::string wordsOf(const std::string& piece) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(piece);
    icu::UnicodeString words;
    // Steps by whole code points, so a character stored as two UTF-16 units is not cut. Index 0
    // gets no space, hence "NightOwl" gives "Night Owl", and a run such as "ABC" gives "A B C".
    for (int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1)) {
        const UChar32 character = text.char32At(index);
        if (index > 0 && u_isUUppercase(character)) {
            words.append(u' ');
        }
        words.append(character);
    }
    std::string result;
    words.toUTF8String(result);
    return result;
}

} // namespace

std::vector<AvatarDescriptor> readAvatarDescriptors(std::string_view json) {
    try {
        const auto document = parseDocument(json, "avatars");
        std::vector<AvatarDescriptor> entries;
        for (const auto& element : requireArray(document, "avatars")) {
            entries.push_back(descriptor(element));
        }
        return entries;
    } catch (const DecodingError&) {
        return {};
    }
}

std::map<std::string, std::string> readAvatarNames(std::string_view json) {
    try {
        const auto document = parseDocument(json, "avatar-names");
        std::map<std::string, std::string> names;
        for (const auto& [key, value] : requireObject(document, "avatar-names").items()) {
            names[key] = stringValue(value, key);
        }
        return names;
    } catch (const DecodingError&) {
        return {};
    }
}

std::string avatarDisplayName(const std::map<std::string, std::string>& names,
                              const std::optional<std::string>& nameKey, const std::string& id) {
    if (!nameKey) {
        return id;
    }
    if (const auto found = names.find(*nameKey); found != names.end()) {
        return found->second;
    }
    std::string last;
    std::size_t start = 0;
    // Once no "_" is left, find gives npos and min turns that into the key's length, so the final
    // piece is still taken and start then passes the end, which stops the loop. Empty pieces do
    // not replace last: "avatar_nightOwl_" yields "nightOwl", while a key of nothing but "_"
    // leaves last empty and the id is returned.
    while (start <= nameKey->size()) {
        const std::size_t end = std::min(nameKey->find('_', start), nameKey->size());
        if (end > start) {
            last = nameKey->substr(start, end - start);
        }
        start = end + 1;
    }
    return last.empty() ? id : wordsOf(last);
}

AvatarCatalog::AvatarCatalog(std::string_view avatarsJson, std::string_view namesJson,
                             const std::function<bool(const std::string&)>& hasPicture)
    : names_(readAvatarNames(namesJson)) {
    const auto descriptors = readAvatarDescriptors(avatarsJson);
    // If an id occurs twice, the asset of the later usable entry replaces the earlier one.
    for (const auto& entry : descriptors) {
        if (entry.kind == "static" && entry.asset && hasPicture(*entry.asset + "_sm") &&
            hasPicture(*entry.asset + "_bg")) {
            staticAssets_[entry.id] = *entry.asset;
        }
    }
    // Dynamic entries need no picture to be listed; an entry of another kind gets in only if the
    // first pass stored its id.
    for (const auto& entry : descriptors) {
        if (entry.kind != "dynamic" && !staticAssets_.contains(entry.id)) {
            continue;
        }
        // A tier other than "earned", a missing one included, counts as free, and a missing sort
        // counts as 0.
        options_.push_back({entry.id, displayName(entry.nameKey, entry.id),
                            entry.tier == "earned" ? AvatarTier::earned : AvatarTier::free,
                            entry.category.value_or(""), entry.sort.value_or(0),
                            entry.tags.value_or(std::vector<std::string>{})});
    }
    std::stable_sort(options_.begin(), options_.end(),
                     [](const AvatarOption& a, const AvatarOption& b) { return a.sort < b.sort; });
}

// The pointer leads into options_, so it is valid only as long as the catalogue lives. It is null
// for an unlisted id, the default one included when the avatars text gave no entries.
const AvatarOption* AvatarCatalog::option(const std::optional<std::string>& id) const {
    const std::string wanted = id.value_or(defaultAvatarID);
    const auto found = std::find_if(options_.begin(), options_.end(),
                                    [&](const AvatarOption& option) { return option.id == wanted; });
    return found == options_.end() ? nullptr : &*found;
}

// The default is known by its id alone, even if the avatars text could not be read.
bool AvatarCatalog::isKnown(const std::optional<std::string>& id) const {
    return !id || *id == defaultAvatarID || staticAssets_.contains(*id);
}

std::string AvatarCatalog::imageName(const std::optional<std::string>& id, ui::SpeedLevel level,
                                     bool large) const {
    // An id without a stored asset falls through to the tyre. For the asset "owl" the result is
    // "owl_bg" or "owl_sm", the two names the constructor checked.
    if (id) {
        if (const auto found = staticAssets_.find(*id); found != staticAssets_.end()) {
            return found->second + (large ? "_bg" : "_sm");
        }
    }
    return "tyre_" + std::string(speedClassName(level)) + (large ? "_large" : "_small");
}

std::string_view AvatarCatalog::speedClassName(ui::SpeedLevel level) {
    switch (level) {
    case ui::SpeedLevel::slow:
        return "slow";
    case ui::SpeedLevel::belowAverage:
        return "below-average";
    case ui::SpeedLevel::average:
        return "average";
    case ui::SpeedLevel::aboveAverage:
        return "above-average";
    case ui::SpeedLevel::fast:
        return "fast";
    case ui::SpeedLevel::veryFast:
        return "very-fast";
    case ui::SpeedLevel::extremelyFast:
        return "extremely-fast";
    }
    // Reached only by a value that none of the cases names.
    return "average";
}

} // namespace keystrel
