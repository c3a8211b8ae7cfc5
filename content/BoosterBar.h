#pragma once
// The booster bar along the bottom edge of the game scene: four slots (rainbow, super aim, super
// swap, then the dragon egg or the guard against the level's hazard) and the store button.
namespace engine {
class GameObject;
}
class BoosterManager;
class CartController;
class GameplayController;

namespace content {

BoosterManager* BuildBoosterBar(engine::GameObject* hud, GameplayController* gc, CartController* cart,
                                engine::GameObject* barrel);

}  // namespace content
