#include "StorefrontFixture.h"

#include <array>
#include <cstdio>

namespace keystrel::testing {
namespace {

constexpr int albumCount = 30;
constexpr int folderCount = 3;

constexpr std::array titles{"Home Row Heroes", "Speed Sprints",   "Poems to Type",  "Code Snippets",
                            "World Capitals",  "Famous Speeches", "Short Stories",  "Science Facts",
                            "Kitchen Words",   "Travel Diary",    "Number Drills",  "Punctuation Party",
                            "Rhythm and Flow", "Quiet Keys",      "Letter Ladders", "Night Owl Notes"};
constexpr std::array practiceLines{
    "asdf jkl; asdf jkl; fall lads ask dad", "the quick brown fox jumps over the lazy dog",
    "a journey of a thousand miles begins with a single step", "practice makes progress every day",
    "quiet keys and steady hands type the fastest lines"};
constexpr std::array categories{"Beginner", "Speed", "Literature", "Programming", "Geography", "History"};
constexpr std::array colours{std::pair{"#ff6b6b", "#5f27cd"}, std::pair{"#1dd1a1", "#2e86de"},
                             std::pair{"#feca57", "#ff6b6b"}, std::pair{"#54a0ff", "#5f27cd"},
                             std::pair{"#ff9ff3", "#f368e0"}, std::pair{"#48dbfb", "#0abde3"},
                             std::pair{"#ff9f43", "#ee5253"}, std::pair{"#10ac84", "#01a3a4"}};

std::string numberedId(const char* kind, int index) {
    char text[40];
    std::snprintf(text, sizeof text, "5%07x-0000-4000-8000-%012x", kind[0] == 'a' ? 0xa1b : 0xf01, index + 1);
    return text;
}

std::string albumTitle(int index) {
    const std::string title = titles[static_cast<std::size_t>(index) % titles.size()];
    return index < static_cast<int>(titles.size()) ? title
                                                   : title + " " + std::to_string(index / titles.size() + 1);
}

nlohmann::json album(int index, const std::string& pictures) {
    static constexpr std::array reviews{0, 1, 12, 1234};
    static constexpr std::array ratings{0.0, 5.0, 4.3, 4.26};
    const auto position = static_cast<std::size_t>(index);
    return {{"id", numberedId("album", index)},
            {"title", albumTitle(index)},
            {"coverImageUrl", pictures + "/covers/album-" + std::to_string(index) + ".svg"},
            {"description",
             "Texts that build up your speed one step at a time, with a little more asked of you in "
             "every step."},
            {"category", categories[position % categories.size()]},
            {"albumType", index % 2},
            {"difficulty", index % 3},
            {"pricingType", 0},
            {"textsCount", 5},
            {"reviewsCount", reviews[position % reviews.size()]},
            {"averageRating", ratings[position % ratings.size()]},
            {"purchasesCount", index * index * 97}};
}

nlohmann::json folder(int index, const std::string& pictures) {
    static constexpr std::array names{"Start Here", "Classics", "For the Fast"};
    nlohmann::json covers = nlohmann::json::array();
    for (int cover = 0; cover < 4; ++cover) {
        covers.push_back(pictures + "/covers/album-" + std::to_string(index * 4 + cover) + ".svg");
    }
    return {{"id", numberedId("folder", index)},
            {"name", names[static_cast<std::size_t>(index)]},
            {"description", "Albums picked for the first weeks of touch typing."},
            {"albumsCount", 4},
            {"coverImageUrls", covers}};
}

nlohmann::json section(const std::string& name, int layout, int first, int count,
                       const std::string& pictures) {
    nlohmann::json items = nlohmann::json::array();
    for (int index = first; index < first + count; ++index) {
        items.push_back({{"type", 0}, {"album", album(index % albumCount, pictures)}});
    }
    return {{"name", name}, {"layout", layout}, {"items", items}};
}

} // namespace

nlohmann::json StorefrontFixture::content(const std::string& picturesURL) {
    enum Layout { shelf, spotlight, grid, rail, folders };
    nlohmann::json featured = section("Featured", spotlight, 0, 3, picturesURL);
    featured["items"].push_back({{"type", 1}, {"folder", folder(0, picturesURL)}});
    nlohmann::json folderRow = {
        {"name", "Collections"}, {"layout", folders}, {"items", nlohmann::json::array()}};
    for (int index = 0; index < folderCount; ++index) {
        folderRow["items"].push_back({{"type", 1}, {"folder", folder(index, picturesURL)}});
    }
    nlohmann::json content;
    content["api/v2/albums/storefront"] = {
        {"sections",
         {featured, section("New This Week", grid, 3, 6, picturesURL),
          section("Popular", rail, 8, 10, picturesURL), section("Classics", shelf, 18, 7, picturesURL),
          section("Short Texts", shelf, 4, 3, picturesURL), section("Poems", shelf, 12, 4, picturesURL),
          folderRow, section("Popular", rail, 20, 6, picturesURL)}}};
    for (int index = 0; index < folderCount; ++index) {
        nlohmann::json albums = nlohmann::json::array();
        for (int cover = 0; cover < 4; ++cover) {
            albums.push_back(album(index * 4 + cover, picturesURL));
        }
        content["api/v2/albums/folders/" + numberedId("folder", index)] = {
            {"folder", folder(index, picturesURL)}, {"albums", albums}};
    }
    for (int index = 0; index < albumCount; ++index) {
        nlohmann::json metadata = album(index, picturesURL);
        metadata["owner"] = {{"id", "5eed0000-0000-4000-8000-000000000001"}, {"name", "Keystrel Team"}};
        metadata["tags"] = {"typing"};
        metadata["language"] = {{"code", "en"}, {"name", "English"}};
        nlohmann::json texts = nlohmann::json::array();
        for (int step = 0; step < 5; ++step) {
            texts.push_back(
                {{"id", numberedId("album", 1000 + index * 10 + step)},
                 {"title", "Text " + std::to_string(step + 1)},
                 {"sequence", step + 1},
                 {"conditions", {{"minimumAttempts", 0}, {"minimumWpm", 0}, {"minimumAccuracy", 0}}}});
        }
        nlohmann::json typingTexts = nlohmann::json::array();
        for (nlohmann::json text : texts) {
            text["text"] = practiceLines[static_cast<std::size_t>(index + text["sequence"].get<int>()) %
                                         practiceLines.size()];
            text["author"] = "Keystrel";
            text["languageCode"] = "en";
            text["timeInSeconds"] = 0;
            text["isSingleWord"] = false;
            text["isForUser"] = false;
            text["isDeleted"] = false;
            text["createdAt"] = "2025-03-01T10:00:00Z";
            typingTexts.push_back(text);
        }
        content["api/v1/albums/" + numberedId("album", index) + "/metadata"] = {
            {"metadata", metadata}, {"isOwned", false}, {"texts", texts}};
        content["api/v1/albums/" + numberedId("album", index)] = {{"metadata", metadata},
                                                                  {"typingTexts", typingTexts}};
    }
    return content;
}

std::vector<std::pair<std::string, std::string>> StorefrontFixture::covers() {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (int index = 0; index < albumCount; ++index) {
        const auto& [first, second] = colours[static_cast<std::size_t>(index) % colours.size()];
        const char letter = albumTitle(index).front();
        pictures.emplace_back(
            "covers/album-" + std::to_string(index) + ".svg",
            std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
                        "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
                        "<stop offset=\"0\" stop-color=\"") +
                first + "\"/><stop offset=\"1\" stop-color=\"" + second +
                "\"/></linearGradient></defs><rect width=\"320\" height=\"320\" fill=\"url(#g)\"/>"
                "<text x=\"160\" y=\"205\" font-family=\"sans-serif\" font-weight=\"bold\" font-size=\"150\" "
                "fill=\"white\" text-anchor=\"middle\">" +
                std::string(1, letter) + "</text></svg>");
    }
    return pictures;
}

} // namespace keystrel::testing
