/*
 * Turns one finished LevelData into the JSON text of a level and works out the name of its file.
 * WriteLevel first flattens the cannon entries into comma lists, then appends the settings in a
 * fixed order and the bubble records last. Numbers go out as quoted strings too. Nothing here
 * touches the disk: both functions hand their text back to the caller.
 */
#include "LevelWriter.h"

#include <charconv>

#include "Ids.h"
#include "Schedule.h"

namespace levelgen {
namespace {

// to_chars ignores the locale, so the decimal mark is a point on every machine; 0.5 gives "0.50".
std::string Fixed2(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// The per-entry "allowed" flags of one colour, as the comma list the format wants.
template <class Entries>
std::string Flags(const Entries& entries, int colour) {
    // A flag's place in the list is the index of its entry, so an entry without the colour still
    // needs its "0". Entries {0,1} and {3} with colour 1 give "1,0"; no entries give an empty
    // string.
    std::string s;
    for (const auto& e : entries) {
        bool on = false;
        for (int c : e) on = on || c == colour;
        s += (s.empty() ? "" : ",") + std::string(on ? "1" : "0");
    }
    return s;
}

}  // namespace

std::string LevelFileName(int level) {
    return "Level_" + std::to_string(WorldOf(level)) + "_" + std::to_string(StageOf(level)) + ".json";
}

std::string WriteLevel(const LevelData& d) {
    // All three lists are filled in the order of d.cannons, so the same place in each of them
    // belongs to the same cannon.
    std::vector<std::vector<int>> cannonColours;
    std::string range, freq;
    for (const CannonEntry& e : d.cannons) {
        cannonColours.push_back(e.colours);
        range += (range.empty() ? "" : ",") + std::to_string(e.range);
        freq += (freq.empty() ? "" : ",") + std::to_string(e.freq);
    }
    std::string o = "{\n  \"Level\": {\n";
    // Every setting ends in a comma, which is valid JSON only because the Bubble array follows
    // them. Values go in as they are, so a text value must hold no quote or backslash.
    auto key = [&](const char* k, const std::string& v) {
        o += "    \"";
        o += k;
        o += "\": \"" + v + "\",\n";
    };
    key("@star1", std::to_string(d.stars[0]));
    key("@star2", std::to_string(d.stars[1]));
    key("@star3", std::to_string(d.stars[2]));
    key("@remainingBubble", std::to_string(d.moves));
    key("@giftBubbleDatabase", d.giftDatabase);
    key("@cannonRange", range);
    key("@cannonFreq", freq);
    key("@cannonPinkChance", Flags(cannonColours, ids::PINK));
    key("@cannonPurpleChance", Flags(cannonColours, ids::PURPLE));
    key("@cannonGreenChance", Flags(cannonColours, ids::GREEN));
    key("@cannonYellowChance", Flags(cannonColours, ids::YELLOW));
    key("@cannonBlueChance", Flags(cannonColours, ids::BLUE));
    key("@cannonRedChance", Flags(cannonColours, ids::RED));
    key("@randomRedChance", Flags(d.randomLists, ids::RED));
    key("@randomBlueChance", Flags(d.randomLists, ids::BLUE));
    key("@randomGreenChance", Flags(d.randomLists, ids::GREEN));
    key("@randomYellowChance", Flags(d.randomLists, ids::YELLOW));
    key("@randomPurpleChance", Flags(d.randomLists, ids::PURPLE));
    key("@randomPinkChance", Flags(d.randomLists, ids::PINK));
    key("@bombFill", Fixed2(d.bombFill));
    key("@horzFill", Fixed2(d.horzFill));
    key("@snakeFill", Fixed2(d.snakeFill));
    key("@fireFill", Fixed2(d.fireFill));
    key("@forcedFirstBubble", std::to_string(d.forcedFirst));
    key("@forcedSecondBubble", std::to_string(d.forcedSecond));
    o += "    \"Bubble\": [\n";
    for (size_t i = 0; i < d.bubbles.size(); ++i) {
        const BubbleRecord& b = d.bubbles[i];
        o += "      {\"@typeID\": \"" + std::to_string(b.typeID) + "\", \"@normalBubbleSubType\": \"" +
             std::to_string(b.subType) + "\", \"@grid_x\": \"" + std::to_string(b.x) + "\", \"@grid_y\": \"" +
             std::to_string(b.y) + "\", \"@dataValue\": \"" + std::to_string(b.dataValue) + "\"}";
        // JSON allows no comma after the last record.
        o += i + 1 < d.bubbles.size() ? ",\n" : "\n";
    }
    o += "    ]\n  }\n}\n";
    return o;
}

}  // namespace levelgen
