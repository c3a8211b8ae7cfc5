#pragma once
// Test helpers: a game scene with a board in it, and boards written as small text pictures.
//
// A picture lists the grid's rows from the top row down, one line per row, cells separated by
// blanks (indent the shifted rows if you like; only the order of the cells counts):
//
//     r r b . g
//      b y+51 19/g 10
//     b b
//
// Cells: "." empty; b r y g p k for blue, red, yellow, green, purple (69), pink (70); or an
// identifier ("10" metal, "63" cloud). "/v" gives the inner value (a lock's colour: "19/g"),
// "+s" the overlay kind ("r+51" is a red bubble carrying a kit). The bottom line is grid row 0.
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/BubbleBoard.h"
#include "board/BubblePrefabManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "content/BubbleTemplates.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Prefab.h"
#include "play/GameplayController.h"
#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "rules/MapData.h"
#include "Recorders.h"

namespace boardtest {

inline int CellValue(std::string_view s) {
  if (s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0]))) {
    switch (s[0]) {
      case 'b': return BubbleIds::BLUE;
      case 'r': return BubbleIds::RED;
      case 'y': return BubbleIds::YELLOW;
      case 'g': return BubbleIds::GREEN;
      case 'p': return BubbleIds::PURPLE;
      case 'k': return BubbleIds::PINK;
      default: break;
    }
  }
  return std::stoi(std::string(s));
}

inline std::string CellName(int v) {
  switch (v) {
    case BubbleIds::BLUE: return "b";
    case BubbleIds::RED: return "r";
    case BubbleIds::YELLOW: return "y";
    case BubbleIds::GREEN: return "g";
    case BubbleIds::PURPLE: return "p";
    case BubbleIds::PINK: return "k";
    default: return std::to_string(v);
  }
}

inline std::vector<std::vector<std::string>> Rows(std::string_view picture) {
  // Blank lines before and after the picture are not rows; a line of "." is an empty row.
  std::vector<std::vector<std::string>> rows;
  std::vector<bool> blank;
  std::istringstream lines{std::string(picture)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::vector<std::string> row;
    std::string cell;
    while (cells >> cell) row.push_back(cell);
    blank.push_back(row.empty());
    while (!row.empty() && row.back() == ".") row.pop_back();
    rows.push_back(row);
  }
  while (!rows.empty() && blank.front()) {
    rows.erase(rows.begin());
    blank.erase(blank.begin());
  }
  while (!rows.empty() && blank.back()) {
    rows.pop_back();
    blank.pop_back();
  }
  return rows;
}

// The picture with blanks and trailing empty cells normalised: what PictureOf writes.
inline std::string NormalizePicture(std::string_view picture) {
  std::string out;
  for (const auto& row : Rows(picture)) {
    if (!out.empty()) out += '\n';
    for (size_t i = 0; i < row.size(); ++i) out += (i ? " " : "") + row[i];
  }
  return out;
}

// A playable level holding the picture's bubbles; no cannons, no random colours unless given.
inline MapData MapFromPicture(std::string_view picture, std::vector<std::vector<int>> randomlist = {}) {
  MapData map;
  map.isPlayable = true;
  map.fileName = "picture";
  map.moves = 30;
  map.targets = {100, 200, 300};
  map.canon.assign(MapData::CANNON_ENTRIES, {0, 0});
  map.randomlist = std::move(randomlist);
  auto rows = Rows(picture);
  int top = static_cast<int>(rows.size()) - 1;
  for (int r = 0; r <= top; ++r) {
    int y = top - r;
    for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
      std::string cell = rows[r][x];
      if (cell == ".") continue;
      int sub = -1, inner = -1;
      if (auto plus = cell.find('+'); plus != std::string::npos) {
        sub = std::stoi(cell.substr(plus + 1));
        cell.resize(plus);
      }
      if (auto slash = cell.find('/'); slash != std::string::npos) {
        inner = CellValue(cell.substr(slash + 1));
        cell.resize(slash);
      }
      map.bubbleData.push_back({x, y, CellValue(cell), sub, inner});
      if (sub == 51) ++map.target;
      if (y > map.mapSizeY) map.mapSizeY = y;
    }
  }
  return map;
}

// The board's grid as a picture, top array row first, down to the lowest row holding a bubble.
inline std::string PictureOf(const BubbleBoard& board) {
  std::string out;
  int last = -1;
  for (int row = 0; row < board.lengthY; ++row)
    for (int x = 0; x < BubbleBoard::COLUMNS; ++x)
      if (board._bubblesArray[row * BubbleBoard::COLUMNS + x]) last = row;
  for (int row = 0; row <= last; ++row) {
    std::vector<std::string> cells;
    for (int x = 0; x < BubbleBoard::COLUMNS; ++x) {
      const Bubble* b = board._bubblesArray[row * BubbleBoard::COLUMNS + x].get();
      if (!b) {
        cells.push_back(".");
        continue;
      }
      std::string cell = CellName(b->ID);
      if ((b->ID >= 16 && b->ID <= 21) || (b->ID >= 35 && b->ID <= 40) || (b->ID >= 44 && b->ID <= 49))
        cell += "/" + CellName(b->dataValue);
      if (b->subID == 14 || b->subID == 15 || b->subID == 51 || b->subID == 62) cell += "+" + std::to_string(b->subID);
      cells.push_back(cell);
    }
    while (!cells.empty() && cells.back() == ".") cells.pop_back();
    if (!out.empty()) out += '\n';
    for (size_t i = 0; i < cells.size(); ++i) out += (i ? " " : "") + cells[i];
  }
  return out;
}

// A game scene as far as the board needs it: the controller on "GameSceneController", the booster
// bar, the catalogue with the content's templates, and a board from the puzzle-board template.
struct BoardScene {
  engine::Harness harness;
  testsupport::RecordingController* controller = nullptr;
  BoosterManager* booster = nullptr;
  BubblePrefabManager* catalogue = nullptr;
  BubbleBoard* board = nullptr;

  explicit BoardScene(std::uint64_t seed = 1) : harness(seed) {
    GlobalData::Reset();
    Bubble::BUBBLE_RADIUS = 0.43f;
    Bubble::BUBBLE_SCALE = 1.0f;
    GameplayController::LeftWall = -2.15f;
    GameplayController::RightWall = 2.2f;
    harness.Build([&] {
      controller = engine::GameObject::Create("GameSceneController")->AddComponent<testsupport::RecordingController>();
      booster = engine::GameObject::Create("BoosterBar")->AddComponent<BoosterManager>();
      controller->booster = booster;
      catalogue = engine::GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>();
      content::FillBubbleCatalogue(*catalogue);
    });
  }
  ~BoardScene() { GlobalData::Reset(); }

  // Stores the level under its number, makes it current and builds a fresh board from it.
  BubbleBoard* Build(MapData map, int level = 1) {
    GlobalData::PreloadedMapData[level] = std::move(map);
    GlobalData::SetCurrentLevel(level);
    harness.Build([&] {
      board = engine::Instantiate(content::PuzzleBoardPrefab())->GetComponent<BubbleBoard>();
    });
    board->InitBubbleBoard();
    return board;
  }
  BubbleBoard* BuildPicture(std::string_view picture, std::vector<std::vector<int>> randomlist = {}, int level = 1) {
    return Build(MapFromPicture(picture, std::move(randomlist)), level);
  }
};

}  // namespace boardtest
