/*
 * Builds and alters what a bubble shows, and keeps the codes the rules read in step with it.
 * SetBubbleColor throws the old display away, builds a new one from catalogue templates through
 * MakePart and settles ID, subID and dataValue. The later methods change that display in place, so
 * they rely on the ShowingPart and s_transform it leaves behind. Lantern powers live twice: as
 * bits in effectID, which choose the blast, and as child parts, which can be hidden one by one.
 */
#include "bubble/Bubble.h"

#include "board/BubblePrefabManager.h"
#include "bubble/BubbleDisplay.h"
#include "bubble/Effect.h"
#include "bubble/MovingQueue.h"
#include "bubble/SpriteManager.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "rules/BubbleIds.h"
#include "rules/LevelColours.h"

void Bubble::Awake() {
  m_transform = &transform();
  if (!movingQueue) movingQueue = GetComponent<MovingQueue>();
  rigid = GetComponent<engine::Rigidbody2D>();
}

bool Bubble::IsNormalID() const { return BubbleIds::IsNormalID(ID); }

// Not a pure test: a match also stores the orientation in Lock, while a miss leaves Lock as it
// was.
bool Bubble::IsChain() {
  if (!BubbleIds::IsChainID(ID)) return false;
  Lock = BubbleIds::LockOrientation(ID);
  return true;
}

bool Bubble::IsLock() {
  if (!BubbleIds::IsLockID(ID)) return false;
  Lock = BubbleIds::LockOrientation(ID);
  return true;
}

bool Bubble::IsABounce() const { return BubbleIds::IsBumperID(ID); }
bool Bubble::IsSmoke() const { return BubbleIds::IsSmokeID(ID); }
bool Bubble::IsCannon() const { return BubbleIds::IsCannonID(ID); }

// A new instance of the template of id at the bubble's position + offset, child of parent. Without a
// catalogue (or with a broken template) the part is a bare object, so the bubble still has one.
engine::GameObject* Bubble::MakePart(int id, engine::Vector3 offset, engine::Transform* parent, int& randomColour,
                                     engine::Prefab** used) {
  // GetPrefab may report a drawn colour through randomColour. Callers start it at -1 and read any
  // other value as the colour that was really shown.
  engine::Prefab* prefab = BubblePrefabManager::GetPrefab(id, randomColour);
  if (used) *used = prefab;
  engine::Vector3 at = transform().position() + offset;
  if (!prefab || !prefab->valid()) return engine::GameObject::Create("Part", parent);
  return engine::Instantiate(*prefab, at, prefab->rotation, parent);
}

void Bubble::SetBubbleColor(int typeId, int special_, bool, int subID_, int value) {
  // The display can be asked for before Awake has run, and m_transform is the parent of the part
  // built below.
  if (m_transform == nullptr) m_transform = &transform();
  if (ShowingPart) {
    ShowingPart->SetActive(false);
    engine::Destroy(ShowingPart.get());
  }
  // The accessory hangs under ShowingPart, so only its reference is dropped here. The two raw
  // transforms must be cleared as well, since they do not notice that their objects are gone.
  ShowingPart = nullptr;
  AccessoryPart = nullptr;
  s_transform = a_transform = nullptr;
  ID = typeId;
  special = special_;
  subID = subID_;
  dataValue = value;
  int randomColour = -1;

  engine::GameObject* showing = nullptr;
  // A question bubble gets a real colour in ID at once, while dataValue keeps QUESTION as the
  // record of its kind. If colour 2 is drawn, ID is 2 and the question mark lies over that colour.
  if (typeId == BubbleIds::QUESTION) {
    dataValue = BubbleIds::QUESTION;
    ID = LevelColours::RandomOfCurrentLevel();
    showing = MakePart(ID, {}, m_transform, randomColour);
    showing->transform().localScale = engine::Vector3::one();
    ShowingPart = showing;
    s_transform = &showing->transform();
    engine::GameObject* mark = MakePart(BubbleIds::QUESTION, {0, 0, -0.2f}, s_transform, randomColour);
    mark->transform().localScale = engine::Vector3::one();
    AccessoryPart = mark;
    a_transform = &mark->transform();
  } else {
    engine::Prefab* prefab = nullptr;
    showing = MakePart(typeId, {}, m_transform, randomColour, &prefab);
    showing->transform().localScale = prefab ? prefab->scale : engine::Vector3::one();
    ShowingPart = showing;
    s_transform = &showing->transform();
  }

  // Overlays are children of the display, so they move and vanish with it. A negative z puts them
  // in front; the inner bubble of a lock uses +0.2 to lie behind.
  auto overlay = [&](int key, engine::Vector3 offset) {
    engine::GameObject* part = MakePart(key, offset, s_transform, randomColour);
    part->transform().localScale = engine::Vector3::one();
    AccessoryPart = part;
    a_transform = &part->transform();
  };
  switch (subID) {
    case BubbleIds::SUB_ZAVIRUZ: overlay(BubbleIds::ZAVIRUZ_DISPLAY, {0, 0, -0.2f}); break;
    case BubbleIds::SUB_PLUS: overlay(BubbleIds::PLUS_DISPLAY, {0, 0, -0.2f}); break;
    case BubbleIds::SUB_KIT: overlay(BubbleIds::KIT_DISPLAY, {0, -0.04f, -0.2f}); break;
    case BubbleIds::SUB_LANTERN_FILL: {
      BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
      engine::GameObject* part =
          catalogue && catalogue->LanternFill.valid()
              ? engine::Instantiate(catalogue->LanternFill, transform().position() + engine::Vector3(0, 0, -0.2f),
                                    catalogue->LanternFill.rotation, s_transform)
              : engine::GameObject::Create("Part", s_transform);
      part->transform().localScale = engine::Vector3::one();
      AccessoryPart = part;
      a_transform = &part->transform();
      break;
    }
    default:
      // ID holds the lock or chain here and dataValue the kind of the bubble inside it.
      if (IsChain() || IsLock()) {
        // The inner bubble sits behind the lock.
        engine::GameObject* inner = MakePart(dataValue, {0, 0, 0.2f}, s_transform, randomColour);
        AccessoryPart = inner;
        a_transform = &inner->transform();
      }
      break;
  }

  // A kind that stands for a random colour is replaced by the colour drawn. For a chain or lock,
  // ID must go on naming the outer kind, so a drawn 3 goes to dataValue; for other bubbles ID
  // itself becomes 3.
  if (randomColour != -1) {
    if (IsChain() || IsLock())
      dataValue = randomColour;
    else
      ID = randomColour;
  }
  anim = ShowingPart ? ShowingPart->GetComponent<engine::Animator>() : nullptr;
  // Until AttachFire2 gives a power its own part, its reference means the whole display, so hiding
  // that power hides the bubble.
  vinePart = sunPart = firePart = waterPart = ShowingPart;
  if (ID == BubbleIds::FROZEN) FrostedState = 1;
}

void Bubble::UpdateEffectID(int id) {
  // A set of bits: the same power given twice must not turn into another one.
  switch (id) {
    // Fire and then water gives 1 | 2 = 3, and a second fire leaves 3. Adding would give 4, which
    // PowerBlast plays as vine.
    case BubbleIds::FIRE: effectID |= EFFECT_FIRE; break;
    case BubbleIds::WATER: effectID |= EFFECT_WATER; break;
    case BubbleIds::VINE: effectID |= EFFECT_VINE; break;
    case BubbleIds::SUN: effectID |= EFFECT_SUN; break;
    default: return;
  }
  if (effectID == EFFECT_ALL && Effect::instance) Effect::instance->CreateBird();
}

void Bubble::AttachFire2(int id) {
  if (!BubbleIds::IsPowerID(id) || !s_transform) return;
  int randomColour = -1;
  engine::GameObject* part = MakePart(id, {0, 0, -0.05f}, s_transform, randomColour);
  // A loaded power shows as a rim over the bubble's own colour, not as a whole power bubble.
  static constexpr const char* kPowerArt[] = {"art/power_fire", "art/power_water", "art/power_vine", "art/power_sun"};
  // The index counts from FIRE, so the power ids must be consecutive in the order of the table:
  // FIRE + 2 takes the vine art.
  BubbleDisplay::SetSprite(part, kPowerArt[id - BubbleIds::FIRE]);
  switch (id) {
    case BubbleIds::FIRE:
      part->transform().localScale = engine::Vector3::one();
      BubbleDisplay::SetSortingOrder(part, 0);
      firePart = part;
      break;
    case BubbleIds::WATER:
      part->transform().localScale = engine::Vector3::one();
      // Water is sorted above fire, so the order in which the two were loaded does not matter.
      BubbleDisplay::SetSortingOrder(part, 1);
      waterPart = part;
      break;
    case BubbleIds::VINE: vinePart = part; break;
    case BubbleIds::SUN: sunPart = part; break;
  }
}

void Bubble::HideAllPart() {
  // With only water loaded, the other three references still mean ShowingPart, so the whole bubble
  // disappears. With all four loaded, just the rims do.
  for (auto* part : {&vinePart, &firePart, &waterPart, &sunPart})
    if (*part) (*part)->SetActive(false);
  if (rainbowPart) BubbleDisplay::SetRendererEnabled(rainbowPart.get(), false);
  if (dragonPart) BubbleDisplay::SetRendererEnabled(dragonPart.get(), false);
}

void Bubble::SetPartVisible() {
  if (s_transform) s_transform->localScale = engine::Vector3::one();
}

void Bubble::ChangeRandomColor() {
  ID = LevelColours::RandomOfCurrentLevel();
  if (ShowingPart) BubbleDisplay::SetSprite(ShowingPart.get(), SpriteManager::GetSprite(ID, 0));
}

void Bubble::ResetBadBubble() {
  if (ShowingPart) {
    // Loops over a copy of the child list, because destroying a child may change the list itself.
    for (engine::Transform* child : std::vector<engine::Transform*>(ShowingPart->transform().children())) {
      child->gameObject()->SetActive(false);
      engine::Destroy(child->gameObject());
    }
    // The display object stays, only transparent, so ShowingPart and s_transform remain usable.
    if (SpriteManager::instance) BubbleDisplay::SetSprite(ShowingPart.get(), SpriteManager::instance->TransparentBubble);
  }
  AccessoryPart = nullptr;
  a_transform = nullptr;
  subID = -1;
  ID = BubbleIds::EMPTIED;
}
