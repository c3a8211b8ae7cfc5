/*
 * Turns bubble identifiers into display templates and tutorial keys into localised text. The
 * constructor registers the object as _instance, and the static methods forward to it, giving a
 * null, empty or -1 result when there is none. Lookups hand out pointers to the catalogue's own
 * templates, not copies, so they are valid only as long as the catalogue lives. Turned variants
 * share one template, which makes the order of lookup and use matter.
 */
#include "board/BubblePrefabManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "services/Localisation.h"

BubblePrefabManager::BubblePrefabManager() {
  _instance = this;
  colorWarp = engine::Random::Range(0, 10);
}

BubblePrefabManager::~BubblePrefabManager() {
  // Only the registered catalogue clears the pointer. If a newer one has taken over, destroying
  // the older one leaves it in place.
  if (_instance == this) _instance = nullptr;
}

void BubblePrefabManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// The three orientations of a picture return the same pointer. Asking for the -60 variant and then
// the 60 one leaves both callers with 60, so a template must be instantiated before the next
// lookup.
engine::Prefab* BubblePrefabManager::Oriented(engine::Prefab& prefab, float angle) {
  // The angle stays on the shared template, so every instance made from it shows this variant.
  prefab.rotation = {0, 0, angle};
  return &prefab;
}

engine::Prefab* BubblePrefabManager::GetBubbleWithID(int id, int& randomColour) {
  using namespace BubbleIds;
  // Gift, smoke and cannon identifiers are whole families, recognised before the switch looks at
  // single values.
  if (IsGiftID(id)) return &giftPrefab;
  if (IsSmokeID(id)) return &smokePrefab;
  if (IsCannonID(id)) return &cannonPrefab;
  switch (id) {
    case BLUE: case RED: case YELLOW: case GREEN: case PURPLE_DISPLAY: {
      // The remainder folds these identifiers onto slots 0-4; a slot without a valid template
      // falls back to slot 0.
      engine::Prefab& slot = NormalBubblePrefabs[id % 5];
      return slot.valid() ? &slot : &NormalBubblePrefabs[0];
    }
    case PURPLE: return &NormalBubblePrefabs[4];
    case PINK: return &NormalBubblePrefabs[5];
    case FIRE: return &firePrefab;
    case WATER: return &waterPrefab;
    case VINE: return &leafPrefab;
    case SUN: return &sunPrefab;
    case RAINBOW: return &rainbowPrefab;
    case METAL: return &metalPrefab;
    case SPIKE: return &spikePrefab;
    case FROZEN: return &icePrefab;
    case DEATH: return &SpecialPrefabs[2];
    case DRAGON_EGG: return &dragonEgg;
    // Zero is set explicitly, because an earlier lookup may have left the template turned.
    case CHAIN_MIDDLE[DEG_0]: return Oriented(chain16Prefab, 0);
    case CHAIN_MIDDLE[DEG_MINUS_60]: return Oriented(chain16Prefab, -60);
    case CHAIN_MIDDLE[DEG_PLUS_60]: return Oriented(chain16Prefab, 60);
    // One end-link picture turned three ways serves both ends of the three orientations.
    case CHAIN_END_FIRST[DEG_0]: return Oriented(chain35Prefab, 0);
    case CHAIN_END_FIRST[DEG_MINUS_60]: return Oriented(chain35Prefab, -60);
    // At 60 degrees the ends swap pictures. The first side of a chain is left, upper left or upper
    // right; turning the left end by 60 points it to the lower left, which is the second side.
    case CHAIN_END_SECOND[DEG_PLUS_60]: return Oriented(chain35Prefab, 60);
    case CHAIN_END_SECOND[DEG_0]: return Oriented(chain38Prefab, 0);
    case CHAIN_END_SECOND[DEG_MINUS_60]: return Oriented(chain38Prefab, -60);
    case CHAIN_END_FIRST[DEG_PLUS_60]: return Oriented(chain38Prefab, 60);
    case LOCKS[0][DEG_0]: return Oriented(lock19Prefab, 0);
    case LOCKS[0][DEG_MINUS_60]: return Oriented(lock19Prefab, -60);
    case LOCKS[0][DEG_PLUS_60]: return Oriented(lock19Prefab, 60);
    case LOCKS[1][DEG_0]: return Oriented(lock44Prefab, 0);
    case LOCKS[1][DEG_MINUS_60]: return Oriented(lock44Prefab, -60);
    case LOCKS[1][DEG_PLUS_60]: return Oriented(lock44Prefab, 60);
    case LOCKS[2][DEG_0]: return Oriented(lock47Prefab, 0);
    case LOCKS[2][DEG_MINUS_60]: return Oriented(lock47Prefab, -60);
    case LOCKS[2][DEG_PLUS_60]: return Oriented(lock47Prefab, 60);
    case BUMPERS[0][DEG_0]: return Oriented(BumperPrefabs[0], 0);
    case BUMPERS[0][DEG_MINUS_60]: return Oriented(BumperPrefabs[0], -60);
    case BUMPERS[0][DEG_PLUS_60]: return Oriented(BumperPrefabs[0], 60);
    case BUMPERS[1][DEG_0]: return Oriented(BumperPrefabs[1], 0);
    case BUMPERS[1][DEG_MINUS_60]: return Oriented(BumperPrefabs[1], -60);
    case BUMPERS[1][DEG_PLUS_60]: return Oriented(BumperPrefabs[1], 60);
    case BUMPERS[2][DEG_0]: return Oriented(BumperPrefabs[2], 0);
    case BUMPERS[2][DEG_MINUS_60]: return Oriented(BumperPrefabs[2], -60);
    case BUMPERS[2][DEG_PLUS_60]: return Oriented(BumperPrefabs[2], 60);
    case QUESTION: return &Question;
    // The random identifiers the catalogue draws a colour for itself, as the design lists them
    // (51 among them, 55-61 not).
    case 27: case 28: case 50: case 51: case 52: case 53: case 54:
      // The drawn colour is not reported through randomColour, and two lookups of one identifier
      // can give different templates.
      return &NormalBubblePrefabs[GetRandomNormalBubble()];
    case CLOUD: return &SpecialPrefabs[3];
    case LANTERN_DRAIN: return &LanternDrain;
    case KIT_DISPLAY: return &KidPrefab;
    case DRAGON_EFFECT: return &dragonEffect;
    case SCORE_TEXT: return &scoredTextPrefab;
    case ZAVIRUZ_DISPLAY: return &DogPrefab;
    case PLUS_DISPLAY: return &PlusPrefab;
    default: break;
  }
  engine::Debug::LogWarning("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> " + std::to_string(id));
  // An unknown identifier still gets a bubble, from slots 0-3 at any level, and the caller learns
  // which one through randomColour.
  int c = engine::Random::Range(0, 4);
  randomColour = c;
  return &NormalBubblePrefabs[c];
}

engine::Prefab* BubblePrefabManager::GetPrefab(int id, int& randomColour) {
  return _instance ? _instance->GetBubbleWithID(id, randomColour) : nullptr;
}

int BubblePrefabManager::GetRandomNormalBubble() const {
  // Level 210 still draws from four colours; level 211 adds slots 4 and 5, purple and pink.
  return GlobalData::GetCurrentLevel() < 211 ? engine::Random::Range(0, 4) : engine::Random::Range(0, 6);
}

std::string BubblePrefabManager::GetBubbleNameWithID(int, int&) const { return NormalBubblePrefabs[0].name; }

std::string BubblePrefabManager::GetPrefabName(int id, int& randomColour) {
  return _instance ? _instance->GetBubbleNameWithID(id, randomColour) : std::string();
}

std::string BubblePrefabManager::GetTutorialDesc(std::string_view key) const {
  const auto& texts = TutorialTexts();
  auto it = texts.find(key);
  if (it == texts.end()) {
    engine::Debug::LogWarning("BubblePrefabManager: no tutorial text named '" + std::string(key) + "'");
    return std::string();
  }
  // The English text is the key of its translation.
  return Localisation::GetString(it->second);
}

std::optional<std::string> BubblePrefabManager::GetTutorialText(std::string_view key) {
  if (!_instance) return std::nullopt;
  return _instance->GetTutorialDesc(key);
}

int BubblePrefabManager::IndexOf(std::string_view text) const {
  // A text listed twice gives its first position.
  auto it = std::find(TutorialList.begin(), TutorialList.end(), text);
  return it == TutorialList.end() ? -1 : static_cast<int>(it - TutorialList.begin());
}

// -1 stands both for an absent text and for a missing catalogue.
int BubblePrefabManager::GetIndexOf(std::string_view text) { return _instance ? _instance->IndexOf(text) : -1; }
