/*
 * Reads the shipped level files from the data folder into ShippedLevel records for the content
 * tests. ShippedLevels() parses them all on its first call and keeps them for the rest of the run.
 * Parse() does not stop a test on a bad file: it notes each problem in the level's errors and
 * returns what it could read. The cannon and random tables are filled only if no error came before
 * them, so a caller should look at errors before relying on them.
 */
#include "ShippedLevels.h"

#include <simdjson.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace content_test {
namespace {

const char* LEVEL_KEYS[] = {"@star1",          "@star2",           "@star3",           "@remainingBubble",
                            "@giftBubbleDatabase", "@cannonRange", "@cannonFreq",      "@cannonPinkChance",
                            "@cannonPurpleChance", "@cannonGreenChance", "@cannonYellowChance", "@cannonBlueChance",
                            "@cannonRedChance", "@randomRedChance", "@randomBlueChance", "@randomGreenChance",
                            "@randomYellowChance", "@randomPurpleChance", "@randomPinkChance", "@bombFill",
                            "@horzFill",        "@snakeFill",       "@fireFill",        "@forcedFirstBubble",
                            "@forcedSecondBubble"};
// The order matters: Parse() reads the fields into v[0] to v[4] by it and passes them on to Record
// in the same order, with the row in v[3].
const char* BUBBLE_KEYS[] = {"@typeID", "@normalBubbleSubType", "@grid_x", "@grid_y", "@dataValue"};

// The whole text must be a number: "12" passes, while "", " 12", "+12" and "12a" fail. After a
// failure out may still have changed, as "12a" leaves 12 in it, so the result must be checked.
bool ToInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// from_chars ignores the locale and takes only a point as the decimal sign, so "0,5" stops at the
// comma and fails.
bool ToFloat(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

ShippedLevel Parse(int number) {
    ShippedLevel lv;
    lv.number = number;
    // Only records the problem, with the file's path in front; whether parsing goes on is decided
    // at each call.
    auto fail = [&](const std::string& what) { lv.errors.push_back(LevelPath(number) + ": " + what); };
    std::string text = ReadFile(LevelPath(number));
    if (text.empty()) {
        fail("missing or empty");
        return lv;
    }
    // The parser owns the memory that the elements and string views point into. It has to live
    // until the end of this function, and text kept in lv is copied into std::string.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // get() returns an error code, so a true condition here and below means failure.
    if (parser.parse(text).get(root)) {
        fail("not JSON");
        return lv;
    }
    simdjson::dom::object level;
    if (root["Level"].get_object().get(level)) {
        fail("no \"Level\" object");
        return lv;
    }
    for (const char* key : LEVEL_KEYS) {
        std::string_view v;
        if (level[key].get_string().get(v)) fail(std::string("\"") + key + "\" missing or not a string");
        else lv.values[key] = std::string(v);
    }
    auto intKey = [&](const char* key) {
        int v = 0;
        // A missing key was reported above and is skipped here, so that it does not also count as
        // a malformed number.
        if (lv.values.count(key) && !ToInt(lv.values[key], v)) fail(std::string("\"") + key + "\" is not an integer");
        return v;
    };
    for (const char* k : {"@star1", "@star2", "@star3", "@remainingBubble", "@forcedFirstBubble", "@forcedSecondBubble"})
        intKey(k);
    // This order fixes the meaning of the indices in lv.fills, which the tests rely on when they
    // match lanterns to colours.
    const char* fillKeys[] = {"@bombFill", "@horzFill", "@snakeFill", "@fireFill"};
    for (int i = 0; i < 4; ++i)
        if (lv.values.count(fillKeys[i]) && !ToFloat(lv.values[fillKeys[i]], lv.fills[size_t(i)]))
            fail(std::string("\"") + fillKeys[i] + "\" is not a number with a point");

    // Cannon entries: range, frequency, then blue, red, yellow, green, purple, pink.
    const char* cannonKeys[] = {"@cannonRange", "@cannonFreq", "@cannonBlueChance", "@cannonRedChance",
                                "@cannonYellowChance", "@cannonGreenChance", "@cannonPurpleChance", "@cannonPinkChance"};
    // Goes by position with the colour keys of both tables: blue, red, yellow, green, purple,
    // pink.
    const int colourIds[] = {0, 1, 2, 3, 69, 70};
    std::vector<std::vector<std::string>> cannonLists;
    for (const char* k : cannonKeys) {
        cannonLists.push_back(SplitText(lv.values[k], ','));
        if (cannonLists.back().size() < 6) fail(std::string("\"") + k + "\" has fewer than six entries");
    }
    // No errors means that each cannon list has at least six pieces, which makes the indexing by e
    // valid.
    if (lv.errors.empty())
        for (size_t e = 0; e < 6; ++e) {
            int range = 0, freq = 0;
            if (!ToInt(cannonLists[0][e], range) || !ToInt(cannonLists[1][e], freq)) fail("cannon entry not an integer");
            // Only whether a chance is "0" matters, not its size: range 8, frequency 3 and a
            // chance for red alone give {8, 3, 1}.
            lv.cannons[e] = {range, freq};
            for (size_t c = 0; c < 6; ++c)
                if (cannonLists[2 + c][e] != "0") lv.cannons[e].push_back(colourIds[c]);
        }
    const char* randomKeys[] = {"@randomBlueChance", "@randomRedChance", "@randomYellowChance",
                                "@randomGreenChance", "@randomPurpleChance", "@randomPinkChance"};
    // The pink list sets the number of entries. Longer lists are allowed and their surplus is
    // ignored; a shorter one is an error, because it would be read past its end.
    size_t entries = SplitText(lv.values["@randomPinkChance"], ',').size();
    std::vector<std::vector<std::string>> randomLists;
    for (const char* k : randomKeys) {
        randomLists.push_back(SplitText(lv.values[k], ','));
        if (randomLists.back().size() < entries) fail(std::string("\"") + k + "\" is shorter than \"@randomPinkChance\"");
    }
    if (lv.errors.empty())
        for (size_t e = 0; e < entries; ++e) {
            lv.randomList.emplace_back();
            for (size_t c = 0; c < 6; ++c)
                if (randomLists[c][e] != "0") lv.randomList.back().push_back(colourIds[c]);
        }

    simdjson::dom::array bubbles;
    if (level["Bubble"].get_array().get(bubbles)) {
        fail("\"Bubble\" missing or not an array");
        return lv;
    }
    for (simdjson::dom::element el : bubbles) {
        simdjson::dom::object b;
        if (el.get_object().get(b)) {
            fail("a \"Bubble\" element is not an object");
            continue;
        }
        int v[5] = {};
        for (int i = 0; i < 5; ++i) {
            std::string_view s;
            if (b[BUBBLE_KEYS[i]].get_string().get(s) || !ToInt(std::string(s), v[i]))
                fail(std::string("a bubble's \"") + BUBBLE_KEYS[i] + "\" is missing or not an integer string");
        }
        // A bubble with a bad field is still stored, with 0 where the field was missing; the error
        // noted above marks the level.
        lv.bubbles.push_back({v[0], v[1], v[2], v[3], v[4]});
        // mapSizeY ends up as the highest row index in use, not as a number of rows.
        lv.mapSizeY = std::max(lv.mapSizeY, v[3]);
    }
    return lv;
}

}  // namespace

std::string DataDir() {
    // The fixtures folder sits in tests/; the shipped data in the repository's data/.
    return (std::filesystem::path(BUBBLE_FIXTURES_DIR).parent_path().parent_path() / "data").string();
}

std::string LevelPath(int level) {
    // Ten levels share the first number: level 10 gives w = 1 and "Level_1_10", level 11 gives w =
    // 2 and "Level_2_1".
    int w = (level + 9) / 10;
    return DataDir() + "/levels/json/Level_" + std::to_string(w) + "_" + std::to_string(level - 10 * (w - 1)) + ".json";
}

// A file that cannot be opened gives an empty string, which Parse() reports together with empty
// files. Binary mode leaves the line ends as they are.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Empty pieces are kept, so n separators give n + 1 pieces: "1,,2" gives three, and an empty text
// gives one empty piece, not none.
std::vector<std::string> SplitText(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t i = s.find(sep, start);
        out.push_back(s.substr(start, i == std::string::npos ? std::string::npos : i - start));
        if (i == std::string::npos) break;
        start = i + 1;
    }
    return out;
}

const std::vector<ShippedLevel>& ShippedLevels() {
    static const std::vector<ShippedLevel> levels = [] {
        std::vector<ShippedLevel> v;
        // Pushed in number order without gaps, even for files that fail to parse, so level n is at
        // index n - 1.
        for (int n = 1; n <= LEVEL_COUNT; ++n) v.push_back(Parse(n));
        return v;
    }();
    return levels;
}

}  // namespace content_test
