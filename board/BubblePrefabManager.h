#pragma once
// The catalogue: bubble identifier -> display template, the named templates of the game scene and
// the tutorial texts. One instance lives in the game scene.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Prefab.h"

class BubblePrefabManager : public engine::Component {
 public:
  static inline BubblePrefabManager* _instance = nullptr;

  BubblePrefabManager();
  ~BubblePrefabManager() override;
  void OnDestroy() override;

  // Templates come from the scene data (content/), not from code here.
  std::vector<engine::Prefab> NormalBubblePrefabs = std::vector<engine::Prefab>(6);
  std::vector<engine::Prefab> SpecialPrefabs = std::vector<engine::Prefab>(4);  // 2 death, 3 cloud
  std::vector<engine::Prefab> BumperPrefabs = std::vector<engine::Prefab>(3);
  engine::Prefab firePrefab, waterPrefab, leafPrefab, sunPrefab;
  engine::Prefab rainbowPrefab, metalPrefab, spikePrefab, icePrefab, dragonEgg;
  engine::Prefab chain16Prefab, chain35Prefab, chain38Prefab;
  engine::Prefab lock19Prefab, lock44Prefab, lock47Prefab;
  engine::Prefab Question, LanternDrain, giftPrefab, smokePrefab, cannonPrefab;
  engine::Prefab KidPrefab, dragonEffect, scoredTextPrefab, DogPrefab, PlusPrefab;
  engine::Prefab LanternFill;
  engine::Prefab giftExplosion, face, Particle;
  engine::Prefab RedParticle, BlueParticle, GreenParticle, YellowParticle;
  engine::Prefab ComboPrefab, CoinPrefab, CloudExplosion, LanternDrainExplosion, BombPrefab;

  int colorWarp = 0;
  std::vector<std::string> TutorialList;

  // The template for an identifier; randomColour is written only for an unlisted identifier.
  engine::Prefab* GetBubbleWithID(int id, int& randomColour);
  static engine::Prefab* GetPrefab(int id, int& randomColour);
  // 0-3 before level 211, 0-5 from level 211 on; indexes NormalBubblePrefabs.
  int GetRandomNormalBubble() const;

  std::string GetBubbleNameWithID(int id, int& randomColour) const;
  static std::string GetPrefabName(int id, int& randomColour);

  // Tutorial texts: the text stored under a key, localised. Unknown keys give the empty text.
  std::string GetTutorialDesc(std::string_view key) const;
  static std::optional<std::string> GetTutorialText(std::string_view key);  // none without a catalogue
  int IndexOf(std::string_view text) const;
  static int GetIndexOf(std::string_view text);

  // The English tutorial texts, by key ("tutorial_1_1_1").
  static const std::map<std::string, std::string, std::less<>>& TutorialTexts();

 private:
  engine::Prefab* Oriented(engine::Prefab& prefab, float angle);
};
