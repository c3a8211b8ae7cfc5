/*
 * Holds the default body that needs the full Bubble type.
 */
#include "board/IBubbleBoard.h"

#include "bubble/Bubble.h"
#include "engine/GameObject.h"

Bubble* IBubbleBoard::MeetAnyBubble(engine::Vector3, bool, Bubble*) {
  return engine::GameObject::Create("Bubble")->AddComponent<Bubble>();
}
