// Emptying the bad bubbles and re-dealing gift bubbles from the level's gift database.
#include <string>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/BubbleIds.h"
#include "rules/LevelText.h"
#include "rules/MapData.h"

namespace {

// Cuts the text at each separator and keeps empty parts, so "a||b" gives three parts and an empty
// text gives one empty part. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

using LevelText::ParseInt;
using LevelText::Trim;

}  // namespace

void BubbleBoard::ResetBadBubbles(int typeID, int ID) {
  for (size_t i = _bubbleList.size(); i-- > 0;) {
    Bubble* b = _bubbleList[i].get();
    if (!b) continue;
    // typeID 1 compares subID and typeID 0 compares ID; with another value no bubble is reset.
    bool match = (typeID == 1 && b->subID == ID) || (typeID == 0 && b->ID == ID);
    if (match) b->ResetBadBubble();
  }
}

void BubbleBoard::ResetGiftBubble(Bubble* b) {
  if (!b || !mapData || !BubbleIds::IsGiftID(b->ID)) return;
  std::vector<std::string_view> sections = Split(mapData->gift, ':');
  // Gift identifiers count from 65, so 67 reads index 2, the third section. An identifier below 65
  // would wrap to a huge index and be turned away by the size test.
  size_t index = static_cast<size_t>(b->ID - 65);
  if (index >= sections.size()) {
    engine::Debug::LogError("BubbleBoard: level " + mapData->fileName + " has no gift section " +
                            std::to_string(index + 1) + " for gift bubble " + std::to_string(b->ID));
    return;
  }
  GetRandomGiftBubble(b, sections[index]);
}

void BubbleBoard::GetRandomGiftBubble(Bubble* b, std::string_view section) {
  std::vector<std::pair<int, int>> kept;
  for (std::string_view entry : Split(section, ',')) {
    std::vector<std::string_view> fields = Split(entry, '|');
    // Tested before the numbers are parsed, so a switched-off entry is skipped without an error.
    // An entry with just two fields counts as enabled.
    if (fields.size() >= 3 && Trim(fields[2]) == "0") continue;
    int A = 0, B = 0;
    if (fields.size() < 2 || !ParseInt(fields[0], A) || !ParseInt(fields[1], B)) {
      engine::Debug::LogError("BubbleBoard: bad gift entry '" + std::string(entry) + "' in level " +
                              (mapData ? mapData->fileName : std::string()));
      continue;
    }
    kept.emplace_back(A, B);
  }
  if (kept.empty()) {
    engine::Debug::LogError("BubbleBoard: gift section '" + std::string(section) + "' of level " +
                            (mapData ? mapData->fileName : std::string()) + " has no enabled entry");
    return;
  }
  // Kept entries are drawn with equal chances, so a pair listed twice comes up twice as often.
  auto [A, B] = kept[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kept.size())))];
  // "2|4" sets colour 4 and hands 2 over as the fourth argument, while "2|-1" sets 2 itself.
  if (B != -1) {
    b->SetBubbleColor(B, 0, false, A, -1);
    return;
  }
  if (BubbleIds::IsPowerID(A)) b->transform().localScale = engine::Vector3::one();
  b->SetBubbleColor(A, 0, false, 0, -1);
  b->UpdateEffectID(A);
}
