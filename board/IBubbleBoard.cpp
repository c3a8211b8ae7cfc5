#include "board/IBubbleBoard.h"

#include "board/BubbleBoard.h"
#include "board/BubbleBoardEndless.h"
#include "board/IGameplayController.h"

// A board that cannot tell meets nothing (an answer made up for every call would be a new scene
// object each frame of every flight).
Bubble* IBubbleBoard::MeetAnyBubble(engine::Vector3, bool, Bubble*) { return nullptr; }

IBubbleBoard* IGameplayController::Board() const {
  if (BubbleBoard* puzzle = _bubbleBoard.get()) return puzzle;
  return _endlessBoard.get();
}
