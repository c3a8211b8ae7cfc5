#pragma once
// The four lanterns of a level beside the shooter: their displays, the taps that load a power into
// the next bubble, emptying after use and the drain. The controller fills them (it hears of matches).
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class AnimationPlayer;
class UIImage;
}  // namespace engine
class BoosterManager;
class GameManager;
class IGameplayController;

class Bottle : public engine::Component {
 public:
  // The level and the showing of the full-lantern tutorial, written by the tutorial controller.
  static inline int lastLevel = 0;
  static inline bool isShowed = false;

  // Per lantern, set by the scene.
  engine::Ref<engine::GameObject> bottleRed, bottleBlue, bottleGreen, bottleYellow;
  engine::Ref<engine::AnimationPlayer> redAnim, blueAnim, greenAnim, yellowAnim;
  engine::Ref<engine::UIImage> redWater, blueWater, greenWater, yellowWater;
  engine::Ref<engine::GameObject> redEffect, blueEffect, greenEffect, yellowEffect;
  engine::Ref<engine::GameObject> ParticleRed, ParticleBlue, ParticleGreen, ParticleYellow;
  engine::Ref<engine::GameObject> RedDrainExplosion, BlueDrainExplosion, GreenDrainExplosion, YellowDrainExplosion;
  // Shared.
  engine::Ref<engine::GameObject> lastEffect;
  engine::Ref<IGameplayController> gamePlayController;
  engine::Ref<BoosterManager> booster;
  engine::Ref<engine::UIImage> BoosterIcon;
  int EffectID = 0;  // power bits already put on the loaded bubble this throw
  // The coin store's offer to fill a lantern at once, by its booster item (8 blue, 9 red,
  // 10 yellow, 11 green) and price. Set by the scene once the store exists.
  std::function<void(int item, int price)> lanternFillOffer;

  static constexpr int LANTERN_FILL_PRICE = 15;
  static constexpr float FULL = 0.999f;

  void ShowBottles();
  void AppearBottles();
  // The lantern's button: 1 red, 2 blue, 3 green, 4 yellow.
  void UseBottle(int type);
  bool CheckValid(int type) const;
  engine::Sequence UseBottleInside(engine::Ref<engine::GameObject> obj, int ID,
                                   engine::Ref<engine::AnimationPlayer> anim, engine::Ref<engine::GameObject> light,
                                   engine::Ref<engine::UIImage> water, engine::Ref<engine::GameObject> particle,
                                   std::string deactive);
  engine::Sequence Reset(engine::Ref<engine::UIImage> water);
  engine::Sequence PopLanternFill(int ID, engine::Vector3 Pos, engine::Ref<engine::GameObject> effect);
  engine::GameObject* GetParticle(int ID, engine::Vector3 Pos);
  virtual void DrainLanterns();
  engine::Sequence DrainLantern(engine::Ref<engine::GameObject> explosion, engine::Ref<engine::AnimationPlayer> anim,
                                engine::Ref<engine::UIImage> water, std::string deactive);

  // One lantern's parts and rules, by tap type (1-4) or by bubble colour code (0-3).
  struct Lantern {
    int type;        // tap argument
    int colour;      // bubble colour code that fills it
    int powerID;     // the power bubble it loads
    int bit;         // its power bit
    int fillItem;    // the store's booster item that fills it
    float GameManager::*fill;
    engine::Ref<engine::GameObject> Bottle::*bottle;
    engine::Ref<engine::AnimationPlayer> Bottle::*anim;
    engine::Ref<engine::UIImage> Bottle::*water;
    engine::Ref<engine::GameObject> Bottle::*effect;
    engine::Ref<engine::GameObject> Bottle::*particle;
    engine::Ref<engine::GameObject> Bottle::*drain;
    const char* appear;
    const char* active;
    const char* deactive;
  };
  static const Lantern* ByType(int type);
  static const Lantern* ByColour(int colour);
  bool Exists(const Lantern& l) const;
  float FillLevel(int type) const;  // -1 when the lantern is not in the level
  bool IsFull(int type) const;
  // True while a tap's power is still on its way to the loaded bubble.
  bool IsInUse() const { return usesRunning_ > 0; }
  // Where a lantern is on screen, in world units (its fill's centre).
  engine::Vector3 LanternPosition(const Lantern& l) const;

 private:
  IGameplayController* Controller() const;
  void PlaceAt(engine::GameObject* obj, engine::Vector3 world) const;
  int usesRunning_ = 0;
  bool offerWarned_ = false;
};
