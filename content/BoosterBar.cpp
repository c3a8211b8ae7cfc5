/*
 * Builds the booster strip with its buttons and ties it to the level and the store. The strip
 * object carries the BoosterManager, which is created first because the button callbacks refer to
 * it. Presses go to the manager, and the finished bar is handed to the store and gameplay
 * controllers so that they can reach it in turn.
 */
#include "content/BoosterBar.h"

#include <string>

#include "bubble/BoosterManager.h"
#include "bubble/Configurations.h"
#include "content/StorePopups.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "play/GameplayController.h"
#include "bubble/MovingQueue.h"
#include "scenes/CartController.h"

using engine::GameObject;
using engine::Vector2;
namespace ui = content::ui;
namespace Item = Configurations::BoosterItem;

namespace content {
namespace {

constexpr float kButton = 46;    // canvas units
// Leaves 32 units between neighbouring buttons.
constexpr float kSpacing = 78;

// A booster button: a clear holder named for the booster, with the icon (0), the count badge (1),
// the buy badge (2) and the count text (3). The icon takes the press.
GameObject* BoosterButton(BoosterManager* bar, GameObject* parent, const char* name, int item, float x) {
  // The four children must be created in this order, since their positions are the indices given
  // above.
  GameObject* holder = ui::Element(name, parent, {0.5f, 0.5f}, {kButton, kButton}, {x, 0});
  // The callback holds references it can test instead of raw pointers, so a press after the bar is
  // gone does nothing.
  engine::Ref<BoosterManager> barRef(bar);
  engine::Ref<GameObject> holderRef(holder);
  ui::Button("Icon", holder, LookOf(item).icon, {0.5f, 0.5f}, {kButton, kButton}, {0, 0}, [barRef, holderRef] {
    if (BoosterManager* b = barRef.get()) b->UseBooster(holderRef.get());
  });
  // Gives (19, 19): a 22 unit badge centred there sticks out 7 units past the icon's edge at 23.
  Vector2 corner{kButton / 2 - 4, kButton / 2 - 4};
  // The count badge starts hidden and the buy badge visible, so a slot offers buying until its
  // badges are updated.
  ui::Image("CountBadge", holder, "art/badge_count", {0.5f, 0.5f}, {22, 22}, corner)->gameObject()->SetActive(false);
  ui::Image("BuyBadge", holder, "art/badge_buy", {0.5f, 0.5f}, {22, 22}, corner);
  ui::Text("Count", holder, "", 13, {0.5f, 0.5f}, {22, 18}, {corner.x, corner.y + 1});
  return holder;
}

}  // namespace

BoosterManager* BuildBoosterBar(GameObject* hud, GameplayController* gc, CartController* cart, GameObject* barrel) {
  // The strip right of the bubbles-left counter, under the thrower's feet.
  engine::UIImage* strip = ui::Image("BoosterBar", hud, "", {0.5f, 0}, {5 * kSpacing, 52}, {44, 27});
  strip->color = {0.18f, 0.12f, 0.34f, 0.55f};
  GameObject* obj = strip->gameObject();
  auto* bar = obj->AddComponent<BoosterManager>();
  bar->anim = obj->AddComponent<engine::AnimationPlayer>("anim/hud");
  bar->movingQueue = obj->AddComponent<MovingQueue>();
  bar->gamePlayController = gc;
  bar->shop = cart;
  bar->barrel = barrel;
  bar->sprites = {"art/barrel_superswap"};

  // Five places centred on the strip: -156, -78, 0 and 78 for the boosters, 156 for the store. The
  // outer buttons end at 179, inside the strip's half width of 195.
  float x0 = -2 * kSpacing;
  bar->rainBow = BoosterButton(bar, obj, "RainbowBubble", Item::RAINBOW, x0);
  bar->superAim = BoosterButton(bar, obj, "SuperAim", Item::SUPERAIM, x0 + kSpacing);
  bar->superSwap = BoosterButton(bar, obj, "SuperSwap", Item::SUPERSWAP, x0 + 2 * kSpacing);
  // The fourth slot: the dragon egg, or the guard against the hazard the level holds.
  bar->dragonBubble = BoosterButton(bar, obj, "DragonEgg", Item::DRAGONEGG, x0 + 3 * kSpacing);
  // The guards share the dragon egg's place, so only one of the four may be active at a time or
  // they would cover each other.
  bar->antiZaviruz = BoosterButton(bar, obj, "AntiZaviruz", Item::ANTI_ZAVIRUZ, x0 + 3 * kSpacing);
  bar->antiDeath = BoosterButton(bar, obj, "AntiDeath", Item::ANTI_DEATH, x0 + 3 * kSpacing);
  bar->antiLaternDrain = BoosterButton(bar, obj, "AntiLanternDrain", Item::ANTI_LATERNDRAIN, x0 + 3 * kSpacing);
  // The bar starts with the egg showing; switching to a guard means hiding the egg as well.
  for (auto* guard : {&bar->antiZaviruz, &bar->antiDeath, &bar->antiLaternDrain}) (*guard)->SetActive(false);

  engine::Ref<BoosterManager> barRef(bar);
  ui::Button("StoreButton", obj, "art/btn_store", {0.5f, 0.5f}, {kButton, kButton}, {x0 + 4 * kSpacing, 0}, [barRef] {
    if (BoosterManager* b = barRef.get()) b->ShowStorePopup();
  });
  // Either controller may be null; the bar is still built, just without that link back.
  if (cart) cart->booster = bar;
  if (gc) gc->booster = bar;
  return bar;
}

}  // namespace content
