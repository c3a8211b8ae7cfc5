#include "content/BubbleTemplates.h"

#include <string>

#include "board/BubbleBoard.h"
#include "board/BubbleBoardEndless.h"
#include "board/BubblePrefabManager.h"
#include "board/CannonBubbleManager.h"
#include "bubble/Bubble.h"
#include "bubble/MovingQueue.h"
#include "content/SpriteDisplay.h"
#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"

namespace content {
namespace {

// A display showing one piece of art.
engine::Prefab Display(std::string name, std::string art) {
  // The build function keeps its own copy of art, because it runs after this call has returned.
  // Callers pass the name without its folder: "bubble_fire" becomes "art/bubble_fire".
  engine::Prefab p;
  p.name = std::move(name);
  p.build = [art](engine::GameObject& root) { AddSprite(root, "art/" + art); };
  return p;
}

// A named template with nothing to show yet (effects, texts).
engine::Prefab Empty(std::string name) {
  engine::Prefab p;
  p.name = std::move(name);
  p.build = [](engine::GameObject&) {};
  return p;
}

// A bumper: the bubble with its rubber bar. The bar is the shape a flying bubble's sideways and
// wall-corner tests overlap (a trigger, so falling bubbles pass through it).
engine::Prefab BumperDisplay(int design) {
  engine::Prefab p = Display("Bumper_" + std::to_string(design), "bumper_" + std::to_string(design));
  p.build = [art = "art/bumper_" + std::to_string(design)](engine::GameObject& root) {
    AddSprite(root, art);
    // The bar of the art: 108 x 28 of its 128 x 128 view box, a display being 0.6 across.
    auto* bar = root.AddComponent<engine::BoxCollider2D>(engine::Vector2{108 * 0.6f / 128, 28 * 0.6f / 128});
    bar->isTrigger = true;
  };
  return p;
}

engine::Prefab SmokeDisplay() {
  engine::Prefab p;
  p.name = "SmokeBubble";
  p.build = [](engine::GameObject& root) {
    AddSprite(root, "art/bubble_smoke");
    // The first child is the cloud the board scales and shows per kind, and the turns toggle.
    engine::GameObject* cloud = engine::GameObject::Create("SmokeCloud", &root.transform());
    auto* rig = cloud->AddComponent<engine::SkeletonAnimation>("anim/smoke");
    rig->SetAnimation("smoke_bubble", true);
  };
  return p;
}

engine::Prefab CannonDisplay() {
  engine::Prefab p;
  p.name = "CannonBubble";
  p.build = [](engine::GameObject& root) {
    AddSprite(root, "art/cannon_base");
    // The art points up; turned a quarter so that the cannon's rotation is the direction it fires.
    engine::GameObject* barrel = engine::GameObject::Create("Barrel", &root.transform());
    barrel->transform().localEulerAngles = {0, 0, -90};
    AddSprite(*barrel, "art/cannon_barrel", 1);
    root.AddComponent<CannonBubbleManager>();
  };
  return p;
}

}  // namespace

void FillBubbleCatalogue(BubblePrefabManager& c) {
  static const char* kColours[] = {"blue", "red", "yellow", "green", "purple", "pink"};
  for (int i = 0; i < 6; ++i)
    c.NormalBubblePrefabs[i] = Display(std::string("Bubble_") + kColours[i], std::string("bubble_") + kColours[i]);
  c.SpecialPrefabs[2] = Display("DeathBubble", "bubble_death");
  c.SpecialPrefabs[3] = Display("CloudBubble", "bubble_cloud");
  for (int i = 0; i < 3; ++i) c.BumperPrefabs[i] = BumperDisplay(i + 1);
  c.firePrefab = Display("FireBubble", "bubble_fire");
  c.waterPrefab = Display("WaterBubble", "bubble_water");
  c.leafPrefab = Display("VineBubble", "bubble_vine");
  c.sunPrefab = Display("SunBubble", "bubble_sun");
  // Power bubbles on the board keep their template's scale instead of the board's: about one cell.
  for (engine::Prefab* power : {&c.firePrefab, &c.waterPrefab, &c.leafPrefab, &c.sunPrefab})
    power->scale = {0.83f, 0.83f, 1};
  c.rainbowPrefab = Display("RainbowBubble", "bubble_rainbow");
  c.metalPrefab = Display("MetalBubble", "bubble_metal");
  c.spikePrefab = Display("SpikeBubble", "bubble_spike");
  c.icePrefab = Display("FrozenBubble", "bubble_frozen");
  c.dragonEgg = Display("DragonEgg", "bubble_dragonegg");
  c.chain16Prefab = Display("Chain_1", "chain_1");
  c.chain35Prefab = Display("Chain_2", "chain_2");
  c.chain38Prefab = Display("Chain_3", "chain_3");
  c.lock19Prefab = Display("Lock_1", "lock_1");
  c.lock44Prefab = Display("Lock_2", "lock_2");
  c.lock47Prefab = Display("Lock_3", "lock_3");
  c.Question = Display("QuestionMark", "overlay_question");
  c.LanternDrain = Display("LanternDrainBubble", "bubble_lanterndrain");
  c.giftPrefab = Display("GiftBubble", "bubble_gift");
  c.smokePrefab = SmokeDisplay();
  c.cannonPrefab = CannonDisplay();
  c.KidPrefab = Display("KitInBubble", "kit_bubble");
  c.dragonEffect = Display("DragonEffect", "fx_dragonburst");
  c.scoredTextPrefab = Empty("ScoredText");
  c.DogPrefab = Display("Zaviruz", "overlay_zaviruz");
  c.PlusPrefab = Display("Plus", "overlay_plus");
  c.LanternFill = Display("LanternFill", "overlay_lanternfill");
  c.giftExplosion = Display("GiftExplosion", "gift_burst");
  c.face = Display("KitFace", "kit_face");
  c.Particle = Display("KitParticle", "particle_star");
  c.RedParticle = Empty("RedParticle");
  c.BlueParticle = Empty("BlueParticle");
  c.GreenParticle = Empty("GreenParticle");
  c.YellowParticle = Empty("YellowParticle");
  c.ComboPrefab = Empty("Combo");
  c.CoinPrefab = Display("Coin", "coin");
  c.CloudExplosion = Display("CloudExplosion", "cloud_burst");
  c.LanternDrainExplosion = Display("LanternDrainExplosion", "lanterndrain_burst");
  c.BombPrefab = Display("Bomb", "fx_fireball");
}

engine::Prefab BoardBubblePrefab() {
  engine::Prefab p;
  p.name = "Bubble";
  p.build = [](engine::GameObject& root) {
    root.tag = "bubble";
    // The mover is added before the bubble's fields are set, because the bubble keeps a pointer to
    // this component on its own object.
    auto* mover = root.AddComponent<MovingQueue>();
    auto* bubble = root.AddComponent<Bubble>();
    bubble->movingQueue = mover;
    bubble->KillID = 0;  // grid bubbles that pop thaw their frozen neighbours
  };
  return p;
}

engine::Prefab PuzzleBoardPrefab() {
  engine::Prefab p;
  p.name = "BubbleBoard";
  p.build = [](engine::GameObject& root) {
    auto* board = root.AddComponent<BubbleBoard>();
    // The board gets its own bubble template from the same function that supplies the gameplay
    // controller's, so bubbles from either source are set up alike.
    board->BubblePrefab = BoardBubblePrefab();
  };
  return p;
}

engine::Prefab EndlessBoardPrefab() {
  engine::Prefab p;
  p.name = "BubbleBoardEndless";
  p.build = [](engine::GameObject& root) {
    auto* board = root.AddComponent<BubbleBoardEndless>();
    board->BubblePrefab = BoardBubblePrefab();
    board->reduceY = -0.06f;  // the puzzle board's row pitch
    board->loadingRowsPerFrame = 2;
  };
  return p;
}

}  // namespace content
