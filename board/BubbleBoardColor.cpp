// Which bubbles count as colours, the colour dealt to the queue, and the level's random bubbles.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/BubbleIds.h"
#include "rules/MapData.h"

bool BubbleBoard::IsNormalID(int id) { return BubbleIds::IsNormalID(id); }

bool BubbleBoard::isRandomID(int value) const {
  return std::find(RandomRange.begin(), RandomRange.end(), value) != RandomRange.end();
}

// The marker's place in RandomRange selects the list to draw from: the third marker draws from
// randomlist[2]. A list that names a colour twice makes it twice as likely.
int BubbleBoard::GetRandomNormalBubble(int value) {
  auto it = std::find(RandomRange.begin(), RandomRange.end(), value);
  size_t i = static_cast<size_t>(it - RandomRange.begin());
  if (it == RandomRange.end() || !mapData || i >= mapData->randomlist.size() || mapData->randomlist[i].empty()) {
    // The loader refuses such levels; a board built another way falls back to an ordinary colour.
    engine::Debug::LogError("BubbleBoard: no random-colour list for random bubble " + std::to_string(value) +
                            "; using an ordinary colour");
    return engine::Random::Range(0, 4);
  }
  const auto& list = mapData->randomlist[i];
  return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

std::vector<Bubble*> BubbleBoard::GetNormalList() const {
  std::vector<Bubble*> list;
  for (const auto& ref : _bubbleList) {
    Bubble* b = ref.get();
    if (!b) continue;
    // A locked bubble counts by the colour it holds in dataValue, so it keeps that colour in the
    // draw.
    if (IsNormalID(b->ID) || (BubbleIds::IsLockID(b->ID) && IsNormalID(b->dataValue))) list.push_back(b);
  }
  return list;
}

// Draws a bubble and takes its colour, so colours that are common on the board come up more often.
// An empty list gives 0.
int BubbleBoard::GetRandomColor() {
  std::vector<Bubble*> list = GetNormalList();
  int c = -1;
  if (!list.empty()) {
    for (int draw = 0; draw < 10; ++draw) {
      Bubble* b = list[engine::Random::Range(0, static_cast<int>(list.size()))];
      c = BubbleIds::IsLockID(b->ID) ? b->dataValue : b->ID;
      // count is 0 after a colour is first dealt, 1 after the second time and 2 after the third.
      // From then on the same colour is drawn again, up to ten draws in all, so a fourth in a row
      // comes only if every draw repeats it.
      if (c != oldId || count < 2) break;
    }
  }
  if (c == oldId) {
    ++count;
  } else {
    oldId = c;
    count = 0;
  }
  return c == -1 ? 0 : c;
}
