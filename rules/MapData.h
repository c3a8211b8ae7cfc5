#pragma once
// One puzzle level as read from its level file, with the lists the board derives from it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class MapData {
 public:
  // Fields of a bubble record in bubbleData.
  enum BubbleField { GRID_X = 0, GRID_Y = 1, TYPE_ID = 2, SUB_TYPE = 3, DATA_VALUE = 4 };
  static constexpr int CANNON_ENTRIES = 6;
  // Far above any real level; keeps a hand-edited row number from sizing a huge grid.
  static constexpr int MAX_GRID_ROW = 999;

  bool isStartWithLeft = true;
  std::array<int, 3> targets{};
  int moves = 0;
  int mapSizeY = 0;
  float bombFill = 0, horzFill = 0, snakeFill = 0, fireFill = 0;
  int forcedFirstBubble = 0, forcedSecondBubble = 0;
  int target = 0;
  std::vector<std::array<int, 5>> bubbleData;
  std::vector<std::vector<int>> canon;
  std::vector<std::vector<int>> randomlist;
  std::string gift;
  std::string cannonRange, cannonFreq, cannonPinkChance, cannonPurpleChance, cannonGreenChance,
      cannonYellowChance, cannonBlueChance, cannonRedChance;
  std::string randomRedChance, randomBlueChance, randomGreenChance, randomYellowChance, randomPurpleChance,
      randomPinkChance;

  // A level whose file is missing or broken is kept but never started; loadError says why.
  bool isPlayable = false;
  std::string loadError;
  std::string fileName;

  // Reads the level file of that number. A broken file logs one error and leaves isPlayable false.
  void LoadData(int level);
  // The same from a text already in memory; fileName only names the file in the error.
  bool LoadFromText(std::string_view text, std::string_view fileName);
  void LoadEndlessMapData();

  // Build canon and randomlist from the raw texts; false (with loadError set) when a list is too short
  // or an element does not convert.
  bool AnalysicCanonData();
  bool AnalysicRandomData();

  // "levels/json/Level_" + world + "_" + stage.
  static std::string ResourcePath(int level);

 private:
  bool Fail(std::string message);
  bool ReadDocument(std::string_view text);
  bool CheckBubbles();
};
