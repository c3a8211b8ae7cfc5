#pragma once
// The 300 shipped level files, read once with simdjson and checked against the level file
// format: every key present, every value a string that converts as the loader converts it.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace content_test {

constexpr int LEVEL_COUNT = 300;

std::string DataDir();
std::string LevelPath(int level);
std::string ReadFile(const std::string& path);

struct Record {
    int typeID = 0, subType = 0, x = 0, y = 0, dataValue = 0;
};

struct ShippedLevel {
    int number = 0;
    std::vector<std::string> errors;      // format faults, each naming the key
    std::map<std::string, std::string> values;  // every "@" key of "Level" as written
    std::vector<Record> bubbles;
    int mapSizeY = 0;
    std::array<float, 4> fills{};  // bombFill, horzFill, snakeFill, fireFill
    std::vector<std::vector<int>> randomList;
    std::array<std::vector<int>, 6> cannons;  // range, freq, colours...
};

// Parsed once per test program.
const std::vector<ShippedLevel>& ShippedLevels();

std::vector<std::string> SplitText(const std::string& s, char sep);

}  // namespace content_test
