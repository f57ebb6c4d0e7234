/*
 * Cleans a text for one practice language and picks out its important words. The text passes as
 * whole code points through a fixed chain of steps: compatibility filter, normalization,
 * punctuation mapping, white space, allowed characters. The order matters, since each step counts
 * on the form the one before it leaves. The steps that drop characters note them in one shared
 * report, which ends up in the result. The rules come from a JSON resource and are looked up by
 * lowercased language code.
 */
#include "texts/TextPipeline.h"

#include "core/DecodingError.h"
#include "core/Utf16.h"
#include "texts/ResourceBundle.h"
#include "texts/TextResourceError.h"
#include "texts/UnicodeText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unordered_set>

namespace keystrel {

namespace {

using Scalars = std::u32string;

// U16_NEXT moves the index by one or two units, so a surrogate pair becomes one element and later
// steps cannot split it.
Scalars scalarsOf(std::u16string_view units) {
    Scalars scalars;
    scalars.reserve(units.size());
    size_t i = 0;
    while (i < units.size()) {
        UChar32 c;
        U16_NEXT(units.data(), i, units.size(), c);
        scalars.push_back(static_cast<char32_t>(c));
    }
    return scalars;
}

std::u16string unitsOf(const Scalars& scalars) {
    const auto string = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(scalars.data()),
                                                      static_cast<int32_t>(scalars.size()));
    return std::u16string(string.getBuffer(), static_cast<size_t>(string.length()));
}

// ICU owns both instances, so they must not be deleted.
struct Normalizers {
    const icu::Normalizer2* nfkc;
    const icu::Normalizer2* nfd;
};

const Normalizers& normalizers() {
    static const Normalizers instances = [] {
        UErrorCode status = U_ZERO_ERROR;
        const auto* nfkc = icu::Normalizer2::getNFKCInstance(status);
        const auto* nfd = icu::Normalizer2::getNFDInstance(status);
        // ICU functions do nothing when handed a status that already failed, so one test covers
        // both calls. After a throw, the next call tries to load again.
        if (U_FAILURE(status)) {
            throw std::runtime_error(std::string("Loading the Unicode normalization data failed: ") +
                                     u_errorName(status));
        }
        return Normalizers{nfkc, nfd};
    }();
    return instances;
}

icu::UnicodeString normalized(const icu::Normalizer2& normalizer, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    auto result = normalizer.normalize(text, status);
    // A failed normalization falls back to the text as it was.
    return U_FAILURE(status) ? text : result;
}

// Typographic quotes and dashes become characters found on a keyboard. Without this the
// allowed-character filter would drop them wherever the rules do not list them. A replacement can
// be longer than one character, hence the string values.
const std::unordered_map<char32_t, std::u32string_view>& punctuationTable() {
    static const std::unordered_map<char32_t, std::u32string_view> table{
        {U'\u2018', U"'"},  {U'\u2019', U"'"},      {U'\u201B', U"'"}, {U'\u201C', U"\""},
        {U'\u201D', U"\""}, {U'\u201E', U"\""},     {U'\u2010', U"-"}, {U'\u2011', U"-"},
        {U'\u2012', U"-"},  {U'\u2013', U"-"},      {U'\u2014', U"-"}, {U'\u2015', U"-"},
        {U'\u2212', U"-"},  {U'\u2026', U"..."},    {U'\u00A0', U" "}, {U'\u202F', U" "},
        {U'\u2007', U" "},  {U'\u0671', U"\u0627"},
    };
    return table;
}

// U+034F is a nonspacing mark, so the test for control and format characters alone would let it
// through.
const std::unordered_set<char32_t>& invisibleCharacters() {
    static const std::unordered_set<char32_t> set{U'\u200B', U'\u200C', U'\u200D',
                                                  U'\u2060', U'\uFEFF', U'\u034F'};
    return set;
}

// These have compatibility forms, but the compatibility filter keeps them so that the punctuation table maps
// them: removing a no-break space would run the words on either side together.
bool isKeptForPunctuationTable(char32_t c) {
    return c == U'\u00A0' || c == U'\u2007' || c == U'\u202F' || c == U'\u2011' || c == U'\u2026';
}

// Decides only whether a removed character is worth showing, not whether it is removed: marks,
// spaces and controls have nothing visible to show on their own.
bool isSilent(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
        return true;
    default:
        return false;
    }
}

bool isControlOrFormat(char32_t c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR;
}

// Collects the characters dropped while one text is cleaned, each once and in the order of first
// removal. One list holds them all, the other only those that can be seen. The take functions move
// the lists out, so they are called once, after the last step.
class RemovalReport {
public:
    void remove(char32_t c) {
        if (!removed_.insert(c).second) {
            return;
        }
        auto character = toText(unitsOf(Scalars(1, c)));
        if (!isSilent(c)) {
            // Copied here because the line below moves the same string into the other list.
            reported_.push_back(character);
        }
        leftOut_.push_back(std::move(character));
    }

    [[nodiscard]] std::vector<std::string> takeReported() { return std::move(reported_); }
    [[nodiscard]] std::vector<std::string> takeLeftOut() { return std::move(leftOut_); }

private:
    std::unordered_set<char32_t> removed_;
    std::vector<std::string> reported_;
    std::vector<std::string> leftOut_;
};

// Drops characters that normalization would otherwise replace by different ones: the ligature
// U+FB01 would turn into "fi", so it is removed and reported. It has to run before normalize,
// after which such characters can no longer be recognized.
Scalars filterCompatibility(const Scalars& text, RemovalReport& report) {
    const auto& [nfkc, nfd] = normalizers();
    Scalars kept;
    kept.reserve(text.size());
    for (const char32_t c : text) {
        const icu::UnicodeString single(static_cast<UChar32>(c));
        // ASCII is unchanged by every normalization form, so it skips the costly comparison.
        bool keep = c < 0x80 || isKeptForPunctuationTable(c);
        if (!keep) {
            const auto compatible = normalized(*nfkc, single);
            // The second comparison keeps characters that differ from their NFKC form only
            // canonically. The Angstrom sign U+212B becomes U+00C5, and both decompose to A with a
            // ring, so it stays.
            keep = compatible == single || normalized(*nfd, compatible) == normalized(*nfd, single);
        }
        if (keep) {
            kept.push_back(c);
        } else {
            report.remove(c);
        }
    }
    return kept;
}

// Works on the whole text, since composition joins neighbours: e followed by U+0301 becomes the
// single U+00E9, which one entry of the allowed set can match. NFKC also turns a no-break space
// into a space and U+2011 into U+2010, which the punctuation table then maps to a hyphen.
Scalars normalize(const Scalars& text) {
    const auto units = unitsOf(text);
    const auto result =
        normalized(*normalizers().nfkc, icu::UnicodeString(units.data(), static_cast<int32_t>(units.size())));
    return scalarsOf(std::u16string_view(result.getBuffer(), static_cast<size_t>(result.length())));
}

Scalars mapPunctuation(const Scalars& text) {
    const auto& table = punctuationTable();
    Scalars mapped;
    mapped.reserve(text.size());
    for (const char32_t c : text) {
        const auto found = table.find(c);
        if (found == table.end()) {
            mapped.push_back(c);
        } else {
            mapped.append(found->second);
        }
    }
    return mapped;
}

Scalars unifyWhiteSpace(const Scalars& text, RemovalReport& report) {
    const auto& invisible = invisibleCharacters();
    Scalars result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        // This test must come first: tabs and line breaks are control characters too, and the
        // branch below would remove them and join the words on either side.
        if (u_isUWhiteSpace(static_cast<UChar32>(c))) {
            result.push_back(U' ');
        } else if (!isControlOrFormat(c) && !invisible.contains(c)) {
            result.push_back(c);
        } else {
            report.remove(c);
        }
    }
    return result;
}

// Letters get in only through allowedChars, because the switches add just digits and punctuation.
std::unordered_set<char16_t> allowedSet(const LanguageConfiguration& rules) {
    std::unordered_set<char16_t> allowed;
    for (const char16_t unit : toUnits(rules.allowedChars)) {
        allowed.insert(unit);
    }
    if (rules.allowAsciiDigits) {
        for (char16_t unit = u'0'; unit <= u'9'; ++unit) {
            allowed.insert(unit);
        }
    }
    if (rules.allowArabicIndicDigits) {
        for (char16_t unit = 0x0660; unit <= 0x0669; ++unit) {
            allowed.insert(unit);
            // Adding 0x90 leads to the second set of these digits, from U+06F0 to U+06F9.
            allowed.insert(static_cast<char16_t>(unit + 0x0090));
        }
    }
    if (rules.allowAsciiPunctuation) {
        for (char16_t unit = 0x21; unit <= 0x7E; ++unit) {
            const bool alphanumeric = (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
                                      (unit >= u'a' && unit <= u'z');
            if (!alphanumeric) {
                allowed.insert(unit);
            }
        }
    }
    // Added whatever the rules say, as without it all words would run together.
    allowed.insert(u' ');
    return allowed;
}

Scalars filterAllowed(const Scalars& text, const LanguageConfiguration& rules, RemovalReport& report) {
    const auto allowed = allowedSet(rules);
    Scalars kept;
    kept.reserve(text.size());
    for (const char32_t c : text) {
        // The range test guards the cast: U+10041 cut to 16 bits would pass as the letter A.
        // Characters above U+FFFF are therefore always removed.
        if (U_IS_BMP(c) && allowed.contains(static_cast<char16_t>(c))) {
            kept.push_back(c);
        } else {
            report.remove(c);
        }
    }
    return kept;
}

// A space is added only ahead of a further piece, so the result does not begin with one.
std::u16string collapseSpaces(std::u16string_view text) {
    std::u16string collapsed;
    collapsed.reserve(text.size());
    for (const auto piece : splitAtSpaces(text, false)) {
        if (!collapsed.empty()) {
            collapsed.push_back(u' ');
        }
        collapsed.append(piece);
    }
    return collapsed;
}

// Gives the words in text order and with the spelling of their first occurrence. Ignored words and
// repeats are compared by wordKey, not by their exact spelling, and the minimum length counts
// UTF-16 units.
std::vector<std::string> importantWords(std::u16string_view text, const LanguageConfiguration& rules) {
    std::unordered_set<std::u16string> ignored;
    for (const auto& word : rules.ignoreWords) {
        ignored.insert(wordKey(toUnits(word)));
    }
    std::unordered_set<std::u16string> taken;
    std::vector<std::string> words;
    for (const auto word : splitAtWhiteSpace(text)) {
        if (static_cast<int64_t>(word.size()) < rules.minimumCharactersCount) {
            continue;
        }
        auto key = wordKey(word);
        // The key may be moved because contains has finished with it by then. An insertion that
        // reports false means the word was already taken.
        if (ignored.contains(key) || !taken.insert(std::move(key)).second) {
            continue;
        }
        words.push_back(toText(word));
    }
    return words;
}

} // namespace

TextPipeline::TextPipeline(const std::vector<LanguageConfiguration>& configurations) {
    for (const auto& configuration : configurations) {
        // try_emplace leaves an existing entry alone, so of two codes that are equal in lower case
        // the first one counts.
        configurations_.try_emplace(toText(lowercased(toUnits(configuration.languageCode))), configuration);
    }
}

TextPipeline TextPipeline::loadDefault(const ResourceBundle& bundle) {
    // Stays outside the try block, as read already throws TextResourceError; only decoding errors
    // need to be converted to it.
    const auto document = bundle.read("LanguagePreferences", "json");
    try {
        return TextPipeline(decodeLanguageConfigurations(document));
    } catch (const DecodingError& error) {
        throw TextResourceError(std::string("The language rules LanguagePreferences.json do not decode: ") +
                                error.what());
    }
}

TextPipeline TextPipeline::loadDefault() {
    return loadDefault(ResourceBundle::texts());
}

const TextPipeline& TextPipeline::shared() {
    // Loaded on the first call and shared from then on; if loading throws, the next call tries
    // again.
    static const TextPipeline pipeline = loadDefault();
    return pipeline;
}

// A language without rules is cleaned by the English ones and still counts as a success. Only when
// those are absent too does it fail, handing back the text unchanged with an error.
TextProcessResult TextPipeline::process(std::string_view languageCode, std::string_view text) const {
    auto found = configurations_.find(toText(lowercased(toUnits(languageCode))));
    if (found == configurations_.end()) {
        found = configurations_.find("en");
    }
    if (found == configurations_.end()) {
        return TextProcessResult{.isSuccess = false,
                                 .text = std::string(text),
                                 .errors = {"No language settings for " + std::string(languageCode) + "."},
                                 .importantWords = {},
                                 .removedCharacters = {},
                                 .leftOutCharacters = {}};
    }
    const auto& rules = found->second;

    RemovalReport report;
    auto scalars = filterCompatibility(scalarsOf(toUnits(text)), report);
    scalars = normalize(scalars);
    scalars = mapPunctuation(scalars);
    scalars = unifyWhiteSpace(scalars, report);
    scalars = filterAllowed(scalars, rules, report);
    // Comes last because removals leave gaps: if the sign in "a § b" is not allowed, two spaces
    // meet and are reduced to one here.
    const auto cleaned = collapseSpaces(unitsOf(scalars));

    return TextProcessResult{.isSuccess = true,
                             .text = toText(cleaned),
                             .errors = {},
                             .importantWords = importantWords(cleaned, rules),
                             .removedCharacters = report.takeReported(),
                             .leftOutCharacters = report.takeLeftOut()};
}

} // namespace keystrel
