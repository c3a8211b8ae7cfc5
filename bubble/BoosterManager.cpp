/*
 * Runs seven boosters through parallel tables in which one item number picks the button, the count
 * field and the preference key. UseBooster is the entry for a tap: it refuses while the level is
 * ending or a shot is under way, rereads the stored count, opens the store at zero, and otherwise
 * applies the effect and takes one away. Rainbow and dragon egg change the loaded bubble, super
 * swap brings in a bubble from the queue, and the three guards reset bubbles on the board.
 * UpdateColor paints the super-aim hint from the loaded bubble's colour and power, so it runs
 * again when a booster changes that power.
 */
#include "bubble/BoosterManager.h"
#include "rules/BubbleIds.h"

#include <map>

#include "board/BubbleBoard.h"
#include "rules/BubbleIds.h"
#include "board/BubblePrefabManager.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleDisplay.h"
#include "bubble/CoinManager.h"
#include "bubble/Configurations.h"
#include "bubble/Effect.h"
#include "bubble/ICartController.h"
#include "engine/PlatformPrefs.h"
#include "services/audio/AudioClipManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "board/IGameplayController.h"
#include "bubble/MovingQueue.h"

namespace Item = Configurations::BoosterItem;
namespace State = Configurations::State;

namespace {

using ButtonField = engine::Ref<engine::GameObject> BoosterManager::*;
using CountField = int BoosterManager::*;

// By booster number (Configurations::BoosterItem 0-6).
constexpr std::array<ButtonField, Item::BOOSTER_COUNT> kButtons{
    &BoosterManager::rainBow,     &BoosterManager::superAim,  &BoosterManager::superSwap,
    &BoosterManager::dragonBubble, &BoosterManager::antiZaviruz, &BoosterManager::antiDeath,
    &BoosterManager::antiLaternDrain};
// Must keep the order of kButtons and of the item numbers; a swapped pair would charge one booster
// for the use of another.
constexpr std::array<CountField, Item::BOOSTER_COUNT> kCounts{
    &BoosterManager::rainBowCount,     &BoosterManager::superAimCount,  &BoosterManager::superSwapCount,
    &BoosterManager::dragonEggCount,   &BoosterManager::antiZaviruzCount, &BoosterManager::antiDeathCount,
    &BoosterManager::antiLaternDrainCount};

void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

// An index past the last child gives null, so a button with fewer parts simply goes without them.
// The index must not be negative, as only the upper end is tested.
engine::GameObject* Child(engine::GameObject* obj, int index) {
  if (!obj || index >= obj->transform().childCount()) return nullptr;
  return obj->transform().GetChild(index)->gameObject();
}

void SetChildText(engine::GameObject* obj, int index, const std::string& text) {
  if (engine::GameObject* child = Child(obj, index))
    if (auto* t = child->GetComponent<engine::UIText>()) t->text = text;
}

void SetChildActive(engine::GameObject* obj, int index, bool active) {
  if (engine::GameObject* child = Child(obj, index)) child->SetActive(active);
}

// The count test keeps an object without children from asking for child -1.
engine::GameObject* LastChild(engine::GameObject* obj) {
  return obj && obj->transform().childCount() > 0 ? Child(obj, obj->transform().childCount() - 1) : nullptr;
}

void Tint(engine::GameObject* obj, engine::Color color) {
  if (!obj) return;
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->color = color;
}

// Looks at direct links only and skips a neighbour that no longer exists.
bool HasLinkedWithID(const Bubble& b, int id) {
  for (const auto& ref : b.linkedBubbles)
    if (const Bubble* n = ref.get(); n && n->ID == id) return true;
  return false;
}

}  // namespace

int BoosterManager::BoosterOfName(std::string_view name) {
  // Built on first use and shared by every bar.
  static const std::map<std::string, int, std::less<>> names{
      {"RainbowBubble", Item::RAINBOW}, {"SuperAim", Item::SUPERAIM},       {"SuperSwap", Item::SUPERSWAP},
      {"DragonEgg", Item::DRAGONEGG},   {"AntiZaviruz", Item::ANTI_ZAVIRUZ}, {"AntiDeath", Item::ANTI_DEATH},
      {"AntiLanternDrain", Item::ANTI_LATERNDRAIN}};
  // The transparent comparator std::less<> lets the string_view be looked up without building a
  // std::string.
  auto it = names.find(name);
  return it == names.end() ? -1 : it->second;
}

engine::GameObject* BoosterManager::Button(int item) const {
  return item >= 0 && item < Item::BOOSTER_COUNT ? (this->*kButtons[item]).get() : nullptr;
}

// An item outside the table reads as 0 here and is ignored by SetCount, so the -1 of BoosterOfName
// does no harm in either.
int BoosterManager::Count(int item) const {
  return item >= 0 && item < Item::BOOSTER_COUNT ? this->*kCounts[item] : 0;
}

void BoosterManager::SetCount(int item, int count) {
  if (item >= 0 && item < Item::BOOSTER_COUNT) this->*kCounts[item] = count;
}

void BoosterManager::ShowBooster() {
  // The counts are loaded first because the buttons are painted from the fields, not from the
  // store.
  LoadBooster2();
  for (int item = 0; item < Item::BOOSTER_COUNT; ++item) UpdateBoosterItem(Button(item), Count(item));
}

void BoosterManager::LoadBooster2() {
  for (int item = 0; item < Item::BOOSTER_COUNT; ++item)
    SetCount(item, engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[item], 0));
}

void BoosterManager::UpdateBoosterItem(engine::GameObject* obj, int itemNumber) {
  if (!obj) return;
  // One of the two badges shows at a time: a count of 3 gives the count badge with "3", a count of
  // 0 gives the buy badge and an empty text.
  bool owned = itemNumber >= 1;
  SetChildActive(obj, COUNT_BADGE, owned);
  SetChildText(obj, COUNT_TEXT, owned ? std::to_string(itemNumber) : std::string());
  SetChildActive(obj, BUY_BADGE, !owned);
}

// A hazard case touches only the dragon egg and its own guard. Guards shown earlier are hidden by
// the default case alone, which also brings the egg back.
void BoosterManager::SetActiveAntiBooster(int type) {
  switch (type) {
    case BubbleIds::DEATH:
      Show(dragonBubble, false);
      Show(antiDeath, true);
      break;
    case BubbleIds::SUB_ZAVIRUZ:
      Show(dragonBubble, false);
      Show(antiZaviruz, true);
      break;
    case BubbleIds::LANTERN_DRAIN:
      Show(dragonBubble, false);
      Show(antiLaternDrain, true);
      break;
    default:
      Show(antiZaviruz, false);
      Show(antiDeath, false);
      Show(antiLaternDrain, false);
      Show(dragonBubble, true);
      break;
  }
}

void BoosterManager::SetInteractable(bool enable) {
  for (int item = 0; item < Item::BOOSTER_COUNT; ++item) SetInteractableButton(Button(item), enable);
}

void BoosterManager::SetInteractableButton(engine::GameObject* button, bool status) {
  if (!button) return;
  // Both the button and its icon child can carry a UIButton, so both are switched together.
  if (auto* b = button->GetComponent<engine::UIButton>()) b->SetInteractable(status);
  if (engine::GameObject* icon = Child(button, ICON))
    if (auto* b = icon->GetComponent<engine::UIButton>()) b->SetInteractable(status);
}

void BoosterManager::UseBooster(engine::GameObject* booster) {
  IGameplayController* gc = gamePlayController.get();
  if (!gc || !booster) return;
  // Played before the state test, so a tap that is then refused still clicks.
  Sound(&AudioClipManager::TapButton);
  // The level is ending (defeat 4, victory 5) or a bubble is on its way.
  if (gc->state == 4 || gc->state == 5 || gc->isShooting) return;
  int item = BoosterOfName(booster->name);
  if (item < 0) return;
  // The stored number decides, not the field, so a change written to the preferences since the bar
  // was last loaded counts here.
  SetCount(item, engine::PlatformPrefs::GetInt(CoinManager::KEYITEM[item], 0));
  if (Count(item) <= 0) {
    ShowStorePopup();
    return;
  }

  Bubble* loaded = gc->_loadedBubble.get();
  switch (item) {
    case Item::RAINBOW:
    case Item::DRAGONEGG:
      UseRainbowOrDragon(*gc, item);
      break;
    case Item::SUPERAIM:
      // Leaves before TakeOne, so a second tap while super aim is on costs nothing.
      if (gc->IsSuperAim()) return;
      gc->PowerUp(2);
      gc->isSuperAim = true;
      if (loaded) UpdateColor(loaded->ID, loaded->ShowingPart ? loaded->ShowingPart->name : std::string(), loaded->effectID);
      TakeOne(item);
      break;
    case Item::SUPERSWAP:
      // Either sign of a swap in progress refuses the tap, the flag or the barrel's picture, and
      // does so before anything is taken.
      if (isBubbleQueue || BarrelShowsSuperSwap()) return;
      UseSuperSwap(*gc);
      TakeOne(item);
      break;
    case Item::ANTI_ZAVIRUZ:
    case Item::ANTI_DEATH:
    case Item::ANTI_LATERNDRAIN: {
      TakeOne(item);
      // Emptied in place: the bubble stays in its cell as a clear bubble (typeID 1 matches subID).
      static constexpr int kReset[][2] = {{1, BubbleIds::SUB_ZAVIRUZ}, {0, BubbleIds::DEATH}, {0, BubbleIds::LANTERN_DRAIN}};
      // Needs the three guard items to be numbered in a row from ANTI_ZAVIRUZ. With that one at 4,
      // ANTI_DEATH at 5 picks row 1, which is {0, DEATH}.
      const int* reset = kReset[item - Item::ANTI_ZAVIRUZ];
      if (BubbleBoard* board = gc->_bubbleBoard.get()) board->ResetBadBubbles(reset[0], reset[1]);
      // Nothing here enables the button again; that takes a later SetInteractable or
      // SetInteractableButton call.
      SetInteractableButton(booster, false);
      break;
    }
  }
}

// Returns false with nothing changed or taken when there is no loaded bubble or another booster or
// lantern is in use. It calls TakeOne itself, so the caller must not.
bool BoosterManager::UseRainbowOrDragon(IGameplayController& gc, int item) {
  Bubble* loaded = gc._loadedBubble.get();
  if (!loaded || gc.state == State::USINGBOOSTER || gc.state == State::USINGLANTERN) return false;
  bool rainbow = item == Item::RAINBOW;
  // A rainbow is refused on a bubble that already has a power, while a dragon egg goes on and
  // overrides it.
  if (rainbow && loaded->effectID != 0) return false;

  int randomColour = -1;
  engine::Prefab* prefab = BubblePrefabManager::GetPrefab(rainbow ? BubbleIds::RAINBOW : BubbleIds::DRAGON_EGG, randomColour);
  engine::Transform* display = loaded->ShowingPart ? &loaded->ShowingPart->transform() : &loaded->transform();
  engine::GameObject* part = prefab && prefab->valid()
                                 ? engine::Instantiate(*prefab, loaded->transform().position(), prefab->rotation)
                                 : engine::GameObject::Create("Part");
  part->transform().SetParent(display, true);
  // Set after SetParent, so the prefab's scale is the final local scale whatever the parenting did
  // to it.
  part->transform().localScale = prefab ? prefab->scale : engine::Vector3::one();
  if (rainbow) {
    loaded->rainbowPart = part;
    loaded->effectID = Bubble::EFFECT_RAINBOW;
  } else {
    loaded->dragonPart = part;
    loaded->effectID = Bubble::EFFECT_ALL;  // replaces any lantern power already on it
    if (Effect* effect = Effect::instance) effect->CreateBird();
  }
  // Only the renderer is switched off. The new part is a child of ShowingPart and would go
  // inactive with it if the whole object were deactivated.
  if (loaded->ShowingPart) BubbleDisplay::SetRendererEnabled(loaded->ShowingPart.get(), false);
  TakeOne(item);
  // This state blocks a second rainbow or dragon egg and also makes Bottle::CheckValid refuse
  // every lantern.
  gc.state = State::USINGBOOSTER;
  // effectID is no longer 0 at this point, so this call clears colour hints instead of painting
  // them.
  if (gc.IsSuperAim())
    UpdateColor(loaded->ID, loaded->ShowingPart ? loaded->ShowingPart->name : std::string(), loaded->effectID);
  return true;
}

// Reads the swap from the picture itself: true only while the barrel's sprite equals sprites[0]. A
// missing barrel or an empty sprite list counts as no swap.
bool BoosterManager::BarrelShowsSuperSwap() const {
  if (!barrel || sprites.empty()) return false;
  auto* r = barrel->GetComponent<engine::SpriteRenderer>();
  engine::SpritePtr superSwap = engine::Sprite::Load(sprites[0]);
  return r && r->sprite && superSwap && r->sprite == superSwap;
}

void BoosterManager::UseSuperSwap(IGameplayController& gc) {
  if (barrel && !sprites.empty())
    if (auto* r = barrel->GetComponent<engine::SpriteRenderer>()) r->SetSprite(sprites[0]);
  isBubbleQueue = true;
  std::vector<engine::Ref<Bubble>>& reserve = gc.GetQueueBubble();
  Bubble* b = nullptr;
  // Takes from the back of the queue and drops entries whose bubble is gone until a live one turns
  // up or the queue is empty.
  while (!reserve.empty() && !b) {
    b = reserve.back().get();
    reserve.pop_back();
  }
  if (!b) return;
  // -1 stands for no colour yet. The limit of 1000 tries keeps a board that goes on answering -1
  // from hanging the game; without a puzzle board the first try gives 0.
  int colour = -1;
  BubbleBoard* board = gc._bubbleBoard.get();
  // An empty board has no colour to give; the first colour then stands in.
  for (int tries = 0; colour == -1 && tries < 1000; ++tries) colour = board ? board->GetRandomColor() : 0;
  if (colour == -1) colour = BubbleIds::BLUE;
  if (gc.PosWaitingPosition) b->transform().SetPosition(gc.PosWaitingPosition->transform().position());
  float s = gc.BubbleSlotScale();
  b->transform().localScale = {s, s, 1};
  b->SetBubbleColor(colour, 0, false, 0, -1);
  b->UpdateEffectID(colour);
  gc.SetOnBubbleMove(b);
  // Activated only after place, scale, colour and move callback are set.
  b->gameObject()->SetActive(true);
  gc._postWaitingBubble = b;
}

void BoosterManager::TakeOne(int item) {
  SetBoosterItemCount(Count(item), CoinManager::KEYITEM[item], Button(item));
}

// Writes the stored number and leaves the count field alone; the field catches up when UseBooster
// or LoadBooster2 next reads the store. From 3 it stores 2 and shows "2"; from 1 it stores 0,
// clears the text and swaps the count badge for the buy badge.
void BoosterManager::SetBoosterItemCount(int itemCount, std::string_view keyItem, engine::GameObject* boosterItem) {
  int left = itemCount - 1;
  engine::PlatformPrefs::SetInt(keyItem, left);
  SetChildText(boosterItem, COUNT_TEXT, left >= 1 ? std::to_string(left) : std::string());
  if (left < 1) {
    SetChildActive(boosterItem, COUNT_BADGE, false);
    SetChildActive(boosterItem, BUY_BADGE, true);
  }
  if (shop) shop->SetTextItem();
}

void BoosterManager::UpdateColor(int id, std::string_view name, int effectId) {
  IGameplayController* gc = gamePlayController.get();
  BubbleBoard* board = gc ? gc->_bubbleBoard.get() : nullptr;
  // Only the puzzle board is painted; with the endless board _bubbleBoard is empty and the call
  // does nothing.
  if (!board) return;
  for (const engine::Ref<Bubble>& ref : *board->GetBubbleList()) {
    Bubble* b = ref.get();
    if (!b) continue;
    engine::GameObject* display = b->ShowingPart.get();
    if (effectId != 0) {
      // A powered shot pops anything it reaches: every hint goes, except on what never pops.
      bool neverPops = b->ID == BubbleIds::DEATH || b->ID == BubbleIds::METAL || b->ID == BubbleIds::SPIKE;
      if (!neverPops && b->effectID == 0) Tint(display, engine::Color::white());
      continue;
    }
    if (b->ID == id) {
      // A bubble of the loaded colour keeps its normal look only next to another of that colour.
      // With id 2, a 2 linked to a 2 turns white, while a 2 linked only to 1 and 3 is tinted.
      if (HasLinkedWithID(*b, id)) {
        Tint(display, engine::Color::white());
      } else {
        Tint(display, TINT);
        b->SetBlured(true);
      }
    } else if (b->effectID != 0) {
      // A bubble with a power of its own keeps the look it has.
      continue;
    } else if (b->IsChain()) {
      // Only the last child is tinted, so the rest of the chained bubble stays as it was.
      Tint(LastChild(display), TINT);
      b->SetBlured(true);
    } else if (b->IsLock()) {
      engine::GameObject* inner = LastChild(display);
      // A lock reaches this branch with an ID other than the loaded one, so the bubble inside is
      // matched by its part's name. It escapes the tint only if the name matches and a neighbour
      // has the loaded ID; the blur mark is set either way.
      if (!(inner && inner->name == name && HasLinkedWithID(*b, id))) Tint(inner, TINT);
      b->SetBlured(true);
    } else {
      Tint(display, TINT);
      b->SetBlured(true);
    }
  }
}

void BoosterManager::ShowStorePopup() {
  if (shop) shop->OpenStorePopup(false);
}

void BoosterManager::ShowAddExtraBubblePopup() {
  if (shop) shop->ShowAddExtraBubblePopup();
}

bool BoosterManager::isActiveShop() const { return shop && shop->IsShown(); }

void BoosterManager::moveTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate) {
  if (!movingQueue) return;
  // Ends a move still running, so two sequences do not pull the queue to different places.
  movingQueue->StopAllSequences();
  movingQueue->moveTo(destination, duration, manipulate);
}
