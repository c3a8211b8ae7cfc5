#include "board/BubblePrefabManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/GlobalData.h"
#include "services/Localisation.h"

BubblePrefabManager::BubblePrefabManager() {
  _instance = this;
  colorWarp = engine::Random::Range(0, 10);
}

BubblePrefabManager::~BubblePrefabManager() {
  if (_instance == this) _instance = nullptr;
}

void BubblePrefabManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

engine::Prefab* BubblePrefabManager::Oriented(engine::Prefab& prefab, float angle) {
  // The angle stays on the shared template, so every instance made from it shows this variant.
  prefab.rotation = {0, 0, angle};
  return &prefab;
}

engine::Prefab* BubblePrefabManager::GetBubbleWithID(int id, int& randomColour) {
  switch (id) {
    case 0: case 1: case 2: case 3: case 4: {
      engine::Prefab& slot = NormalBubblePrefabs[id % 5];
      return slot.valid() ? &slot : &NormalBubblePrefabs[0];
    }
    case 69: return &NormalBubblePrefabs[4];
    case 70: return &NormalBubblePrefabs[5];
    case 5: return &firePrefab;
    case 6: return &waterPrefab;
    case 7: return &leafPrefab;
    case 8: return &sunPrefab;
    case 9: return &rainbowPrefab;
    case 10: return &metalPrefab;
    case 11: return &spikePrefab;
    case 12: return &icePrefab;
    case 13: return &SpecialPrefabs[2];
    case 15: return &dragonEgg;
    case 16: return Oriented(chain16Prefab, 0);
    case 17: return Oriented(chain16Prefab, -60);
    case 18: return Oriented(chain16Prefab, 60);
    case 19: return Oriented(lock19Prefab, 0);
    case 20: return Oriented(lock19Prefab, -60);
    case 21: return Oriented(lock19Prefab, 60);
    case 22: return Oriented(BumperPrefabs[0], 0);
    case 23: return Oriented(BumperPrefabs[1], 0);
    case 26: return &Question;
    case 27: case 28: case 50: case 51: case 52: case 53: case 54:
      return &NormalBubblePrefabs[GetRandomNormalBubble()];
    case 29: return Oriented(BumperPrefabs[0], -60);
    case 30: return Oriented(BumperPrefabs[0], 60);
    case 33: return Oriented(BumperPrefabs[1], -60);
    case 34: return Oriented(BumperPrefabs[1], 60);
    case 35: return Oriented(chain35Prefab, 0);
    case 36: return Oriented(chain35Prefab, -60);
    case 37: return Oriented(chain35Prefab, 60);
    case 38: return Oriented(chain38Prefab, 0);
    case 39: return Oriented(chain38Prefab, -60);
    case 40: return Oriented(chain38Prefab, 60);
    case 41: return Oriented(BumperPrefabs[2], 0);
    case 42: return Oriented(BumperPrefabs[2], -60);
    case 43: return Oriented(BumperPrefabs[2], 60);
    case 44: return Oriented(lock44Prefab, 0);
    case 45: return Oriented(lock44Prefab, -60);
    case 46: return Oriented(lock44Prefab, 60);
    case 47: return Oriented(lock47Prefab, 0);
    case 48: return Oriented(lock47Prefab, -60);
    case 49: return Oriented(lock47Prefab, 60);
    case 63: return &SpecialPrefabs[3];
    case 64: return &LanternDrain;
    case 65: case 66: case 67: case 68: return &giftPrefab;
    case 72: case 73: case 76: case 77: return &smokePrefab;
    case 78: case 79: case 80: case 81: case 82: case 83: return &cannonPrefab;
    case 100: return &KidPrefab;
    case 156: return &dragonEffect;
    case 157: return &scoredTextPrefab;
    case 200: return &DogPrefab;
    case 300: return &PlusPrefab;
    default: break;
  }
  engine::Debug::LogWarning("WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> " + std::to_string(id));
  int c = engine::Random::Range(0, 4);
  randomColour = c;
  return &NormalBubblePrefabs[c];
}

engine::Prefab* BubblePrefabManager::GetPrefab(int id, int& randomColour) {
  return _instance ? _instance->GetBubbleWithID(id, randomColour) : nullptr;
}

int BubblePrefabManager::GetRandomNormalBubble() const {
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
  auto it = std::find(TutorialList.begin(), TutorialList.end(), text);
  return it == TutorialList.end() ? -1 : static_cast<int>(it - TutorialList.begin());
}

int BubblePrefabManager::GetIndexOf(std::string_view text) { return _instance ? _instance->IndexOf(text) : -1; }
