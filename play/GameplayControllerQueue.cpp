// The player's bubbles: the reserve, the waiting, loaded and post-waiting slots, colour upkeep and
// the swap.
#include <algorithm>

#include "board/BubbleBoard.h"
#include "board/GameManager.h"
#include "bubble/BoosterManager.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleDisplay.h"
#include "engine/GameObject.h"
#include "play/ArrowController.h"
#include "play/GameplayController.h"
#include "play/tutorial/TutorialController.h"
#include "rules/BubbleIds.h"
#include "services/audio/AudioClipManager.h"

using engine::Vector3;

namespace {

Vector3 PositionOf(const engine::Ref<engine::GameObject>& point) {
  return point ? point->transform().position() : Vector3::zero();
}

// Takes from the back and discards empty references on the way, so the list can shrink by more
// than one. Null means no live bubble was left and the list is now empty.
Bubble* TakeLast(std::vector<engine::Ref<Bubble>>& list) {
  while (!list.empty()) {
    Bubble* b = list.back().get();
    list.pop_back();
    if (b) return b;
  }
  return nullptr;
}

}  // namespace

bool GameplayController::IsBubbleQueue() const { return booster && booster->IsBubbleQueue(); }

// Slot bubbles follow the board's scale on screen: on a board scaled to 0.5 they are half of
// BUBBLE_SCALE. Without a board the factor is 1.
float GameplayController::BubbleSlotScale() const {
  float boardScale = Board() ? Board()->transform().lossyScale().x : 1.0f;
  return boardScale * Bubble::BUBBLE_SCALE;
}

void GameplayController::SetOnBubbleMove(Bubble* bubble) {
  if (!bubble) return;
  // The callback holds a reference that it tests on each call instead of a bare this, so a bubble
  // that outlives the controller gets 0 back.
  engine::Ref<GameplayController> self(this);
  bubble->motionDelegate = [self](Vector3 position, Bubble* b) {
    GameplayController* gc = self.get();
    return gc ? gc->onBubbleMove(position, b) : 0;
  };
}

void GameplayController::InitPoolingBubble() {
  if (BUBBLE_SHOOT <= 0) return;
  lstQueueBubble.clear();
  for (int i = 0; i < BUBBLE_SHOOT; ++i) CreateQueueBubble();
}

// Adds one hidden bubble to the reserve. Returns null, with the reserve unchanged, when the prefab
// is missing or has no Bubble component.
Bubble* GameplayController::CreateQueueBubble() {
  if (!BubblePrefab.valid()) return nullptr;
  engine::GameObject* obj = engine::Instantiate(BubblePrefab, PositionOf(WaitingPosition), {0, 0, 0});
  obj->transform().localScale = {Bubble::BUBBLE_SCALE, Bubble::BUBBLE_SCALE, 1};
  Bubble* b = obj->GetComponent<Bubble>();
  if (!b) {
    engine::Destroy(obj);
    return nullptr;
  }
  b->gameplayController = this;
  if (BoardAttachPoint) obj->transform().SetParent(&BoardAttachPoint->transform(), true);
  obj->SetActive(false);  // colourless until it leaves the reserve
  lstQueueBubble.emplace_back(b);
  return b;
}

// Moves one bubble from the reserve into the waiting slot. The colour is settled first, in order:
// the level's two forced ones, the post-waiting bubble's, the endless draw, then a random colour
// from the board. The argument is not used.
void GameplayController::CreateBubbleBullet(int) {
  GameManager* gm = GameManager::currentInstance;
  if (!lstQueueBubble.empty()) {
    int colour;
    int left = static_cast<int>(lstQueueBubble.size());
    // The size is read before a bubble is taken. With BUBBLE_SHOOT at 20, a reserve of 20 gives
    // the first forced colour and 19 the second; from 18 down the other rules apply.
    if (left == BUBBLE_SHOOT && gm)
      colour = gm->forcedFirstBubble;
    else if (left == BUBBLE_SHOOT - 1 && gm)
      colour = gm->forcedSecondBubble;
    else if (_postWaitingBubble)
      colour = _postWaitingBubble->ID;
    else if (IsEndless())
      colour = EndlessQueueColour();
    else
      colour = _bubbleBoard ? _bubbleBoard->GetRandomColor() : 0;

    // On -1 no bubble is taken, so the reserve and the waiting slot stay as they were.
    if (colour != -1) {
      if (Bubble* b = TakeLast(lstQueueBubble)) {
        _waitingBubble = b;
        b->gameObject()->SetActive(true);
        Vector3 at = PositionOf(WaitingPosition);
        b->transform().SetPosition(at);
        SetOnBubbleMove(b);
        b->SetBubbleColor(colour);
        b->UpdateEffectID(colour);
        // The endless bomb shows the fire picture; its blast is the board's, not the lantern's.
        if (IsEndless()) b->effectID = 0;
        b->gameObject()->tag = "flyingbubble";
        b->isMoving = true;
        b->moveTo(at, 0.2f, {0, 0, 0});
        if (BoardAttachPoint) b->transform().SetParent(&BoardAttachPoint->transform(), true);
        // Applied after SetParent, so the slot's size holds whatever the change of parent did to
        // the local scale.
        float s = BubbleSlotScale();
        b->transform().localScale = {s, s, 1};
      }
    }
  }
  if (!lstQueueBubble.empty()) UpdateBarrel();
  needUpdateRemainBubble = needUpdateHUD = true;
}

// Fills the post-waiting slot, but only while the bubble queue is on, the slot is empty and the
// reserve is not. The HUD flags go up even when no bubble moves.
void GameplayController::UpdateBarrel() {
  if (IsBubbleQueue() && !lstQueueBubble.empty() && !_postWaitingBubble) {
    if (Bubble* b = TakeLast(lstQueueBubble)) {
      _postWaitingBubble = b;
      int colour = -1;
      // The board may answer -1 for no colour, so it is asked up to 100 times. The limit keeps a
      // board that never gives one from hanging the game, and colour 0 is then used.
      for (int tries = 0; colour == -1 && tries < 100; ++tries) colour = _bubbleBoard ? _bubbleBoard->GetRandomColor() : 0;
      if (colour == -1) colour = 0;
      b->gameObject()->SetActive(true);
      b->transform().SetPosition(PositionOf(PosWaitingPosition));
      float s = BubbleSlotScale();
      b->transform().localScale = {s, s, 1};
      SetOnBubbleMove(b);
      b->SetBubbleColor(colour);
      b->UpdateEffectID(colour);
    }
  }
  needUpdateRemainBubble = needUpdateHUD = true;
}

// Moves the waiting bubble up to be thrown and refills the place behind it. With the bubble queue
// on and a reserve left, the post-waiting bubble moves up and the barrel replaces it; otherwise
// the waiting slot is filled straight from the reserve.
void GameplayController::LoadBubbleBullet() {
  if (!_waitingBubble) return;
  if (IsBubbleQueue() && !lstQueueBubble.empty()) {
    _loadedBubble = _waitingBubble;
    _loadedBubble->moveTo(PositionOf(LoadedPosition), 0.2f, {0, 2.5f, 0});
    _waitingBubble = nullptr;
    if (_postWaitingBubble) {
      _waitingBubble = _postWaitingBubble;
      _waitingBubble->moveTo(PositionOf(WaitingPosition), 0.2f, {0, 0, 0});
      // Must be emptied before UpdateBarrel, which fills the slot only when nothing is in it.
      _postWaitingBubble = nullptr;
      UpdateBarrel();
    }
  } else {
    _loadedBubble = _waitingBubble;
    _loadedBubble->moveTo(PositionOf(LoadedPosition), 0.3f, {0, 2.5f, 0});
    _waitingBubble = nullptr;
    if (!lstQueueBubble.empty()) {
      CreateBubbleBullet(-1);
    } else if (_postWaitingBubble) {
      // The reserve is used up, but a bubble from the queue may still be in the third slot; it
      // moves up so that it can be thrown too.
      _waitingBubble = _postWaitingBubble;
      _waitingBubble->moveTo(PositionOf(WaitingPosition), 0.2f, {0, 0, 0});
      _postWaitingBubble = nullptr;
    }
  }
  if (_shootArrow && _loadedBubble) _shootArrow->UpdateDotColor(_loadedBubble->ID, _loadedBubble->effectID);
  needUpdateBullet = true;
}

// Recolours slot bubbles whose colour has left the board, so the player isn't given one that
// matches nothing. An empty board returns early, as it has no colours to compare with.
void GameplayController::UpdateBulletBubbles() {
  needUpdateBullet = false;
  IBubbleBoard* board = Board();
  if (!board || !board->GetBubbleList() || board->GetBubbleList()->empty()) return;
  for (Bubble* b : {_postWaitingBubble.get(), _waitingBubble.get(), _loadedBubble.get()}) {
    // The endless wildcard and bomb are never on the board; they stay what they are.
    if (b && IsEndless() && !BubbleIds::IsNormalID(b->ID)) continue;
    if (b && !ExistInBubbleBoard(b->ID)) b->SetBubbleColor(board->GetRandomColor());
  }
  if (_shootArrow && _loadedBubble) _shootArrow->UpdateDotColor(_loadedBubble->ID, _loadedBubble->effectID);
}

bool GameplayController::ExistInBubbleBoard(int ID) {
  IBubbleBoard* board = Board();
  if (!board || !board->GetBubbleList()) return false;
  for (auto& ref : *board->GetBubbleList()) {
    Bubble* b = ref.get();
    if (!b) continue;
    // A locked bubble also counts through its dataValue, so a colour found only inside a lock
    // still keeps slot bubbles of that colour from being changed.
    if (b->ID == ID || (b->IsLock() && b->dataValue == ID)) return true;
  }
  return false;
}

void GameplayController::SwapShowingPartChild(engine::GameObject* obj, Bubble* loaded) {
  if (!obj || !loaded || !loaded->ShowingPart) return;
  // The local scale is put back after the change of parent, and the position is reset to centre
  // the part on its new owner.
  Vector3 keep = obj->transform().localScale;
  obj->transform().SetParent(&loaded->ShowingPart->transform(), false);
  obj->transform().localPosition = Vector3::zero();
  obj->transform().localScale = keep;
}

// Exchanges the slots first and moves the pictures after a short wait, so other code sees the new
// order at once. Effects stay with the loaded place: they pass from the bubble going down to the
// one coming up.
engine::Sequence GameplayController::SwappingBubble() {
  bool super = IsBubbleQueue() && (!lstQueueBubble.empty() || _postWaitingBubble);
  engine::Ref<Bubble> demoted;
  // All three slots rotate: loaded A, waiting B and post-waiting C become B, C and A. Without a
  // post-waiting bubble only A and B trade places, and super is cleared so the matching moves are
  // chosen below.
  if (super && _postWaitingBubble) {
    demoted = _loadedBubble;
    _loadedBubble = _waitingBubble;
    _waitingBubble = _postWaitingBubble;
    _postWaitingBubble = demoted;
  } else {
    super = false;
    demoted = _loadedBubble;
    _loadedBubble = _waitingBubble;
    _waitingBubble = demoted;
  }
  co_await zeroPointTwo;

  Bubble* down = demoted.get();
  Bubble* up = _loadedBubble.get();
  if (down && down->ShowingPart) {
    // A loaded bubble with an effect has its plain picture switched off, as at the end of this
    // sequence. Going down, it shows that picture again and hides the effect parts attached to it.
    BubbleDisplay::SetRendererEnabled(down->ShowingPart.get(), true);
    for (engine::Transform* child : down->ShowingPart->transform().children()) child->gameObject()->SetActive(false);
  }
  if (super) {
    if (_waitingBubble) _waitingBubble->moveTo(PositionOf(WaitingPosition), 0.2f, {0, 0, 0});
    if (up) up->moveTo(PositionOf(LoadedPosition), 0.2f, {0, 2.5f, 0});
    if (down) down->moveTo(PositionOf(PosWaitingPosition), 0.2f, {0, -2.5f, 0});
  } else {
    if (down) down->moveTo(PositionOf(WaitingPosition), 0.12f, {0, -2.5f, 0});
    if (up) up->moveTo(PositionOf(LoadedPosition), 0.12f, {0, 2.5f, 0});
  }
  Sound(&AudioClipManager::Swap);
  // The two scales are exchanged in two steps: down takes up's size now, and up gets the
  // remembered one after the moves.
  Vector3 remembered = down ? down->transform().localScale : Vector3::one();
  if (down && up) down->transform().localScale = up->transform().localScale;
  co_await zeroPointTwentyFive;

  // Read again because either bubble may have been destroyed during the wait.
  down = demoted.get();
  up = _loadedBubble.get();
  if (up) up->transform().localScale = remembered;
  if (down && up) {
    engine::GameObject* visible = down->ShowingPart.get();
    // Hands each effect part that isn't down's visible picture over to up: it is shown again,
    // reattached and stored in up's matching field. Down's field then points to its own
    // ShowingPart, which the test below skips on a later swap.
    for (engine::Ref<engine::GameObject>* part : {&down->waterPart, &down->firePart, &down->vinePart, &down->sunPart}) {
      engine::GameObject* p = part->get();
      if (!p || p == visible) continue;
      p->SetActive(true);
      SwapShowingPartChild(p, up);
      engine::Ref<engine::GameObject>* mine = part == &down->waterPart  ? &up->waterPart
                                              : part == &down->firePart ? &up->firePart
                                              : part == &down->vinePart ? &up->vinePart
                                                                        : &up->sunPart;
      *part = down->ShowingPart;
      *mine = p;
    }
    // The same handover for the two remaining parts.
    for (engine::Ref<engine::GameObject>* part : {&down->rainbowPart, &down->dragonPart}) {
      engine::GameObject* p = part->get();
      if (!p || p == visible) continue;
      p->SetActive(true);
      SwapShowingPartChild(p, up);
      engine::Ref<engine::GameObject>* mine = part == &down->rainbowPart ? &up->rainbowPart : &up->dragonPart;
      *part = down->ShowingPart;
      *mine = p;
    }
    // The effect moves along with its parts. If down had none, up keeps the effect it already has.
    if (down->effectID != 0) {
      up->effectID = down->effectID;
      down->effectID = 0;
    }
  }
  if (up) {
    if (_shootArrow) _shootArrow->UpdateDotColor(up->ID, up->effectID);
    // The plain picture is switched off while an effect is loaded; the next swap switches it back
    // on when this bubble goes down.
    if (up->effectID != 0 && up->ShowingPart) BubbleDisplay::SetRendererEnabled(up->ShowingPart.get(), false);
    if (isSuperAim && booster)
      booster->UpdateColor(up->ID, up->ShowingPart ? up->ShowingPart->name : std::string(), up->effectID);
  }
  // Cleared last and outside the tests above, so the swap counts as finished even when one of the
  // bubbles has gone.
  bubbleSwapping = false;
  if (TutorialController* tut = TutorialController::instance) tut->isWaitingSwap = false;
}
