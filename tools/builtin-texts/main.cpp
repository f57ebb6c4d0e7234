// Builds the built-in texts resource from the hand-written sources: each text is checked against its
// language's cleaning rules and given the sectors, important words and time allowance that the application
// computes for a user's own text, so the shipped figures always match the project's own preparation code.
// The languages, their order and their names are those of the practice language table; each one needs
// SOURCES/<code>.json with enough texts in each word-count range of the practice picker (`spreadRule`).
//
// Usage: builtin-texts OUTPUT.json SOURCES

#include "core/Utf16.h"
#include "texts/BuiltInContent.h"
#include "texts/CustomTextValidator.h"
#include "texts/PracticeLanguage.h"
#include "texts/SectorBoundaries.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

using namespace keystrel;

namespace {

struct WordRange {
    int64_t lower;
    int64_t upper;
};

// The word-count ranges of the practice picker; each language needs several texts in each.
constexpr std::array<WordRange, 5> pickerRanges{{{1, 13}, {14, 26}, {27, 50}, {51, 100}, {101, INT64_MAX}}};
constexpr size_t leastTextsPerRange = 6;
constexpr size_t leastTextsPerLanguage = 40;

nlohmann::json readJson(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return nlohmann::json::parse(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int64_t wordCount(const std::string& text) {
    return static_cast<int64_t>(splitAtSpaces(toUnits(text), false).size());
}

// Checks one source text and returns its shipped form.
nlohmann::ordered_json prepare(const nlohmann::json& source, const std::string& languageCode,
                               const TextPipeline& pipeline) {
    const auto title = source.at("title").get<std::string>();
    const auto text = source.at("text").get<std::string>();
    if (source.at("source").get<std::string>().empty()) {
        throw std::runtime_error("\"" + title + "\" names no source");
    }
    const auto cleaned = pipeline.process(languageCode, text);
    if (!cleaned.isSuccess || cleaned.text != text) {
        std::string removed;
        for (const auto& character : cleaned.removedCharacters) {
            removed += " '" + character + "'";
        }
        throw std::runtime_error("\"" + title + "\" does not come out of the " + languageCode +
                                 " rules unchanged; removed:" + removed + "\n  cleaned: " + cleaned.text);
    }
    nlohmann::ordered_json shipped;
    shipped["id"] = source.at("id").get<std::string>();
    shipped["title"] = title;
    shipped["author"] = source.at("author").get<std::string>();
    shipped["text"] = text;
    shipped["languageCode"] = languageCode;
    shipped["sectors"] = SectorBoundaries::compute(text);
    shipped["importantWords"] = cleaned.importantWords;
    shipped["allowedTimeInSeconds"] = CustomTextValidator::allowedTime(text);
    return shipped;
}

// The rule the spread of a language's texts must follow, as the contributor reads it in an error.
std::string spreadRule() {
    std::string ranges;
    for (const auto& range : pickerRanges) {
        ranges += (ranges.empty() ? "" : ", ") + std::to_string(range.lower) +
                  (range.upper == INT64_MAX ? " or more" : "-" + std::to_string(range.upper));
    }
    return "each language needs at least " + std::to_string(leastTextsPerLanguage) + " texts, at least " +
           std::to_string(leastTextsPerRange) + " of them in each word-count range of the practice picker (" +
           ranges + " words)";
}

void checkSpread(const std::string& languageCode, const std::vector<int64_t>& counts) {
    if (counts.size() < leastTextsPerLanguage) {
        throw std::runtime_error(languageCode + " has only " + std::to_string(counts.size()) + " texts; " +
                                 spreadRule());
    }
    std::cout << languageCode << ":";
    for (const auto& range : pickerRanges) {
        const auto inRange = static_cast<size_t>(std::ranges::count_if(
            counts, [&](int64_t count) { return count >= range.lower && count <= range.upper; }));
        std::cout << " " << range.lower << "+: " << inRange;
        if (inRange < leastTextsPerRange) {
            throw std::runtime_error(languageCode + " has only " + std::to_string(inRange) + " texts of " +
                                     std::to_string(range.lower) + " words or more in its range; " +
                                     spreadRule());
        }
    }
    std::cout << " (" << counts.size() << " texts)\n";
}

int run(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "Usage: builtin-texts OUTPUT.json SOURCES\n";
        return 2;
    }
    const auto& pipeline = TextPipeline::shared();
    nlohmann::ordered_json languages = nlohmann::ordered_json::array();
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    std::set<std::string> ids;
    for (const auto& language : practiceLanguages()) {
        const std::string code(language.code);
        const auto path = std::filesystem::path(argv[2]) / (code + ".json");
        if (!std::filesystem::exists(path)) {
            throw std::runtime_error("the practice language " + code + " has no texts: write " +
                                     path.string() + "; " + spreadRule());
        }
        const auto source = readJson(path.string());
        languages.push_back({{"code", code}, {"name", std::string(language.name)}});
        std::vector<int64_t> counts;
        for (const auto& text : source.at("texts")) {
            auto shipped = prepare(text, code, pipeline);
            if (!ids.insert(shipped["id"].get<std::string>()).second) {
                throw std::runtime_error("the id " + shipped["id"].get<std::string>() + " is used twice");
            }
            counts.push_back(wordCount(shipped["text"].get<std::string>()));
            texts.push_back(std::move(shipped));
        }
        checkSpread(code, counts);
    }
    nlohmann::ordered_json file;
    file["languages"] = languages;
    file["texts"] = texts;
    const auto document = file.dump(2, ' ', false) + "\n";
    // The application must read back exactly what was written.
    if (BuiltInContent::decode(document).texts.size() != texts.size()) {
        throw std::runtime_error("the written texts do not read back");
    }
    std::ofstream output(argv[1], std::ios::binary);
    output << document;
    if (!output) {
        throw std::runtime_error(std::string("cannot write ") + argv[1]);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "Writing the built-in texts failed: " << error.what() << "\n";
        return 1;
    }
}
