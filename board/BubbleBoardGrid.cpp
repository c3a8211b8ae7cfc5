// Cell geometry, the cell array and the neighbour links of the board.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "bubble/Bubble.h"
#include "rules/MapData.h"

float BubbleBoard::RowPitch() const { return Bubble::BUBBLE_RADIUS + reduceY; }

bool BubbleBoard::IsShiftedRow(int y) const {
  bool startWithLeft = mapData ? mapData->isStartWithLeft : true;
  return (y % 2 == 0) != startWithLeft;
}

int BubbleBoard::ArrayRow(int y) const { return (mapData ? mapData->mapSizeY : 0) - y; }

engine::Vector3 BubbleBoard::CellLocalPosition(int x, int y) const {
  float R = Bubble::BUBBLE_RADIUS;
  float shift = IsShiftedRow(y) ? R / 2 : 0;
  return {x * R + shift, -ArrayRow(y) * RowPitch(), -0.5f};
}

engine::Vector3 BubbleBoard::IndexToPosition(int x, int y) {
  engine::Vector3 p = CellLocalPosition(x, y);
  p.z = -1;
  return p;
}

bool BubbleBoard::IsInsideArray(int x, int y) const {
  int row = ArrayRow(y);
  return x >= 0 && x < COLUMNS && row >= 0 && row < lengthY;
}

Bubble* BubbleBoard::GetBubbleAt(int x, int y) const {
  if (!IsInsideArray(x, y)) return nullptr;
  return _bubblesArray[ArrayRow(y) * COLUMNS + x].get();
}

void BubbleBoard::SetBubbleAt(int x, int y, Bubble* bubble) {
  if (!IsInsideArray(x, y)) return;
  _bubblesArray[ArrayRow(y) * COLUMNS + x] = bubble;
}

void BubbleBoard::GrowBubblesArray() {
  lengthY += 2;
  _bubblesArray.resize(static_cast<size_t>(lengthY) * COLUMNS);
}

std::array<std::pair<int, int>, 6> BubbleBoard::NeighbourCells(int x, int y) const {
  int s = IsShiftedRow(y) ? 1 : 0;
  return {{{x - 1, y}, {x + s - 1, y + 1}, {x + s, y + 1}, {x + 1, y}, {x + s, y - 1}, {x + s - 1, y - 1}}};
}

// Column 11 of a shifted row hangs half over the right edge, so nothing may be placed there.
// (Tested on the row's own shift, not on the parity of its array row: the two differ when the
// level's top row number is odd.)
bool BubbleBoard::IsValidPosition(int x, int y) {
  if (x < 0 || x > 11) return false;
  if (x == 11 && IsShiftedRow(y)) return false;
  int row = ArrayRow(y);
  if (row < 0 || row >= lengthY) return false;
  return GetBubbleAt(x, y) == nullptr;
}

void BubbleBoard::SetBubbleLinks(Bubble* bubble) {
  for (auto [nx, ny] : NeighbourCells(bubble->_positionX, bubble->_positionY))
    if (Bubble* n = GetBubbleAt(nx, ny)) AddLinkedBubbles(bubble, n);
}

void BubbleBoard::AddLinkedBubbles(Bubble* bubble, Bubble* temp) {
  bubble->linkedBubbles.emplace_back(temp);
  auto& back = temp->linkedBubbles;
  if (std::none_of(back.begin(), back.end(), [bubble](const engine::Ref<Bubble>& r) { return r.get() == bubble; }))
    back.emplace_back(bubble);
}
