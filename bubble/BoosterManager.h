#pragma once
// The booster bar of a level: one button per booster with its count, the use of a booster on the
// loaded bubble or the board, and the super-aim colour hint. Counts live in the platform store.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class AnimationPlayer;
}
class IGameplayController;
class ICartController;
class MovingQueue;

class BoosterManager : public engine::Component {
 public:
  // Children of every booster button.
  static constexpr int ICON = 0, COUNT_BADGE = 1, BUY_BADGE = 2, COUNT_TEXT = 3;
  // The super-aim hint on bubbles a shot of the loaded colour cannot pop, and the normal colour.
  static constexpr engine::Color TINT{202 / 255.0f, 205 / 255.0f, 205 / 255.0f, 150 / 255.0f};

  engine::Ref<IGameplayController> gamePlayController;
  engine::Ref<engine::AnimationPlayer> anim;
  engine::Ref<engine::GameObject> rainBow, superSwap, superAim, dragonBubble, antiZaviruz, antiDeath,
      antiLaternDrain;
  engine::Ref<engine::GameObject> barrel;
  std::vector<std::string> sprites;  // sprites[0]: the barrel of super swap
  engine::Ref<ICartController> shop;
  engine::Ref<MovingQueue> movingQueue;

  int rainBowCount = 0, superSwapCount = 0, superAimCount = 0, dragonEggCount = 0, antiZaviruzCount = 0,
      antiDeathCount = 0, antiLaternDrainCount = 0;
  bool isBubbleQueue = false;

  void ShowBooster();
  void LoadBooster2();
  void UpdateBoosterItem(engine::GameObject* obj, int itemNumber);
  void UseBooster(engine::GameObject* booster);
  void SetBoosterItemCount(int itemCount, std::string_view keyItem, engine::GameObject* boosterItem);
  // The fourth slot shows the guard against the level's hazard instead of the dragon egg.
  virtual void SetActiveAntiBooster(int type);
  void SetInteractable(bool enable);
  void SetInteractableButton(engine::GameObject* button, bool status);
  void UpdateColor(int id, std::string_view name, int effectId);
  bool IsBubbleQueue() const { return isBubbleQueue; }
  void ShowStorePopup();
  void ShowAddExtraBubblePopup();
  bool isActiveShop() const;
  void moveTo(engine::Vector3 destination, float duration, engine::Vector3 manipulate);

  // The button and the count field of a booster (Configurations::BoosterItem 0-6), for the store.
  engine::GameObject* Button(int item) const;
  int Count(int item) const;
  void SetCount(int item, int count);
  // The booster number of a button's name, or -1.
  static int BoosterOfName(std::string_view name);

 private:
  bool UseRainbowOrDragon(IGameplayController& gc, int item);
  void UseSuperSwap(IGameplayController& gc);
  bool BarrelShowsSuperSwap() const;
  void TakeOne(int item);
};
