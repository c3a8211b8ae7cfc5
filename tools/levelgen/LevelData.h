#pragma once
#include <array>
#include <string>
#include <vector>

namespace levelgen {

// One record of the level file's "Bubble" array.
struct BubbleRecord {
    int x = 0;
    int y = 0;
    int typeID = 0;
    int subType = 0;
    int dataValue = -1;
};

// One cannon entry: range, frequency and the colours a shot may take.
struct CannonEntry {
    int range = 0;
    int freq = 0;
    std::vector<int> colours;
};

// Everything one level file holds, before it is written as text.
struct LevelData {
    int number = 0;
    std::array<int, 3> stars{};
    int moves = 0;
    std::string giftDatabase;
    std::array<CannonEntry, 6> cannons;
    std::vector<std::vector<int>> randomLists;  // one colour list per random identifier, in order
    float bombFill = 0, horzFill = 0, snakeFill = 0, fireFill = 0;
    int forcedFirst = 0;
    int forcedSecond = 0;
    std::vector<BubbleRecord> bubbles;
};

}  // namespace levelgen
