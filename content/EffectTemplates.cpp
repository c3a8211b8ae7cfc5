/*
 * Defines the templates for cell effects, vines, flashes, birds and lantern particles. Each helper
 * returns a prefab whose build function captures its settings and creates the renderers, animation
 * and emitters when it is run on a root object, not when the template is filled in. The two Fill
 * functions store these prefabs in the effect component and the bubble catalogue. Sizes are mostly
 * given in cells, multiplied by BUBBLE_RADIUS, which serves as the width of one cell.
 */
#include "content/EffectTemplates.h"

#include <string>

#include "board/BubblePrefabManager.h"
#include "bubble/BirdFly.h"
#include "bubble/Bubble.h"
#include "bubble/Effect.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleAttractor.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Prefab;
using engine::Vector2;

namespace content {
namespace {

// Higher orders draw on top: flashes lie under vines, and birds pass over both.
constexpr int kEffectOrder = 2, kVineOrder = 3, kBirdOrder = 7;
constexpr int kVineRows = 7;  // an overlay covers the bubble's row and six more

engine::SpriteRenderer* Picture(GameObject& obj, const char* art, Vector2 size, int order) {
  auto* r = obj.AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(art));
  r->size = size;
  r->sortingOrder = order;
  return r;
}

Prefab CellEffect() {
  Prefab p;
  p.name = "Effect";
  p.build = [](GameObject& root) {
    float R = Bubble::BUBBLE_RADIUS;
    Picture(root, "art/fx_fireball", {R * 1.05f, R * 1.05f}, kEffectOrder);
    // No clip is named here, unlike in Vine and Flash, so whoever uses the effect picks the
    // animation.
    root.AddComponent<engine::Animator>("anim/effects");
  };
  return p;
}

// Rows of vine art stacked upwards from the template's origin, one board row apart.
Prefab Vine(const char* name, const char* art, float cellsWide, float yFirst) {
  Prefab p;
  p.name = name;
  // The art name is kept as a bare pointer, so callers must pass text that outlives the template,
  // as the literals below do.
  p.build = [art, cellsWide, yFirst](GameObject& root) {
    // The pitch is 0.06 less than the height of a row's picture, so neighbouring rows overlap
    // slightly and the vine shows no gaps.
    float R = Bubble::BUBBLE_RADIUS, pitch = R - 0.06f;
    for (int k = 0; k < kVineRows; ++k) {
      GameObject* row = GameObject::Create("Row" + std::to_string(k), &root.transform());
      row->transform().localPosition = {0, yFirst + k * pitch, 0};
      Picture(*row, art, {cellsWide * R, R}, kVineOrder);
    }
    root.AddComponent<engine::AnimationPlayer>("anim/effects")->playAutomatically = "VineGrow";
  };
  return p;
}

// One picture, cells wide and high, whose clip starts by itself; the clip name must exist in the
// effects animations.
Prefab Flash(const char* name, const char* art, float cells, const char* clip) {
  Prefab p;
  p.name = name;
  p.build = [art, cells, clip](GameObject& root) {
    float R = Bubble::BUBBLE_RADIUS;
    Picture(root, art, {cells * R, cells * R}, kEffectOrder);
    root.AddComponent<engine::AnimationPlayer>("anim/effects")->playAutomatically = clip;
  };
  return p;
}

// A bird waiting off the left edge at a height; "fly" sends it across the screen.
Prefab Bird(const char* name, float y, bool leader) {
  Prefab p;
  p.name = name;
  p.build = [y, leader](GameObject& root) {
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Half the view's width, from a half height of 5. On a 1080 x 1920 screen that is about 2.81,
    // so the bird waits at -4.11 and its 1.6 wide body ends about 0.5 short of the edge. Without a
    // height it falls back to 2.8.
    float halfWidth = h > 0 ? w / h * 5 : 2.8f;
    root.transform().localPosition = {-halfWidth - 1.3f, y, -4};
    GameObject* body = GameObject::Create("Body", &root.transform());
    Picture(*body, "art/bird_up", {1.6f, 1.2f}, kBirdOrder);
    // Only the body is hidden; the root stays active so that its Animator can take the order to
    // fly.
    body->SetActive(false);
    root.AddComponent<engine::Animator>("anim/bird");
    if (leader) root.AddComponent<BirdFly>();
  };
  return p;
}

Prefab LanternParticles(const char* name, Color tint) {
  Prefab p;
  p.name = name;
  p.build = [tint](GameObject& root) {
    auto* fx = root.AddComponent<engine::ParticleEmitter>();
    fx->sprite = engine::Sprite::Load("art/particle_glow");
    // A single burst of 22 with no steady flow, so each spawned object gives one cloud.
    fx->burstCount = 22;
    fx->rateOverTime = 0;
    fx->duration = 0.1f;
    // Lives are long beside the attractor's 0.3 second delay; cut close to it, particles would die
    // before being pulled in.
    fx->startLifetimeMin = 2.2f;
    fx->startLifetimeMax = 2.6f;
    fx->startSpeedMin = 0.6f;
    fx->startSpeedMax = 1.6f;
    fx->startSize = 0.3f;
    fx->endSize = 0.12f;
    fx->startColor = tint;
    // Ends at 60% alpha, so particles can still be seen when they arrive.
    fx->endColor = {tint.r, tint.g, tint.b, 0.6f};
    fx->shapeRadius = 0.15f;
    fx->sortingOrder = 40;
    // No target is set here, so it has to be supplied on the spawned object.
    auto* pull = root.AddComponent<engine::ParticleAttractor>();
    pull->delay = 0.3f;
    pull->speed = 7;
    pull->acceleration = 14;
    pull->arriveRadius = 0.2f;
  };
  return p;
}

}  // namespace

void FillEffectTemplates(Effect& fx) {
  fx.effect = CellEffect();
  // Widths of 1, 3, 11 and 3 cells, in the same order as SpriteManager's LeafActiveSprites; keep
  // the two lists in step.
  fx.LeafPrefabs[0] = Vine("Vine1", "art/vine_1", 1, 0);
  fx.LeafPrefabs[1] = Vine("Vine3", "art/vine_3", 3, 0);
  fx.LeafPrefabs[2] = Vine("Vine11", "art/vine_11", 11, 0);
  fx.LeafPrefabs[3] = Vine("Vine3Red", "art/vine_3_red", 3, 0);
  fx.CombineFirstEffect = Flash("CombineFirstEffect", "art/fx_sunflash", 3, "SunFlash");
  fx.DragonBurst = Flash("DragonBurst", "art/fx_dragonburst", 4, "DragonBurst");
  // Of the four birds only this one carries BirdFly; the others have just their Animator.
  fx.Bird2 = Bird("Bird2", 1.4f, true);
  fx.bird3 = Bird("Bird3", 2.6f, false);
  fx.birds[0] = Bird("Bird4", 0.3f, false);
  fx.birds[1] = Bird("Bird5", 3.6f, false);
}

// Replaces the empty particle templates that FillBubbleCatalogue stores under the same names, so
// it must run after that function or its work is overwritten.
void FillLanternParticles(BubblePrefabManager& c) {
  c.RedParticle = LanternParticles("RedParticle", {1.0f, 0.4f, 0.4f, 1});
  c.BlueParticle = LanternParticles("BlueParticle", {0.4f, 0.7f, 1.0f, 1});
  c.GreenParticle = LanternParticles("GreenParticle", {0.5f, 1.0f, 0.5f, 1});
  c.YellowParticle = LanternParticles("YellowParticle", {1.0f, 0.92f, 0.4f, 1});
}

}  // namespace content
