/*
 * Builds the four lantern buttons on a canvas of their own, creates the hidden effect objects that
 * go with them, and hands pointers to all of these to the Bottle passed in. One loop serves every
 * lantern: index i picks the look, the slot and the lantern record of type i + 1. A click travels
 * back to the Bottle with that type number.
 */
#include "content/LanternDisplay.h"

#include <string>

#include "bubble/Bottle.h"
#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace content {
namespace {

// Lantern frame art is 128 x 192 with its glass window (80 x 100) at (24, 50).
constexpr float kScale = 48.0f / 128;
constexpr Vector2 kFrame{128 * kScale, 192 * kScale};
constexpr Vector2 kGlass{80 * kScale, 100 * kScale};
// Measured upwards from the frame's middle: the window's centre is 50 + 50 = 100 art pixels below
// the top edge and the middle is at 96, so the result is -4 * 0.375 = -1.5.
constexpr float kGlassCentreY = (96 - (50 + 50)) * kScale;
// A block of two by two right of the thrower, between the aiming area and the booster bar, so
// that no aim starts on a lantern.
constexpr Vector2 kSlots[4] = {{-82, 164}, {-30, 164}, {-82, 89}, {-30, 89}};

struct Look {
  const char* name;  // "Red"
  const char* art;   // "red"
  Color colour;
};
// Row order matters: row i goes with lantern type i + 1, so swapping rows would give a lantern
// another type's colour and art.
const Look kLooks[4] = {{"Red", "red", {1.0f, 0.35f, 0.35f, 1}},
                        {"Blue", "blue", {0.35f, 0.65f, 1.0f, 1}},
                        {"Green", "green", {0.45f, 0.95f, 0.45f, 1}},
                        {"Yellow", "yellow", {1.0f, 0.9f, 0.35f, 1}}};

engine::SpriteRenderer* WorldSprite(const std::string& name, const char* art, float size, Color tint, int order) {
  GameObject* obj = GameObject::Create(name);
  auto* r = obj->AddComponent<engine::SpriteRenderer>(engine::Sprite::Load(art));
  r->size = {size, size};
  r->color = tint;
  r->sortingOrder = order;
  return r;
}

// Returns the renderer's object inactive with its clip already chosen, so the effect stays hidden
// until other code activates it.
GameObject* Pulsing(engine::SpriteRenderer* r, const char* clip) {
  GameObject* obj = r->gameObject();
  auto* anim = obj->AddComponent<engine::AnimationPlayer>("anim/lanternfx");
  anim->playAutomatically = clip;
  obj->SetActive(false);
  return obj;
}

// A burst of 18 plus 14 a second over 2 seconds makes about 46 stars; each fades by alpha alone,
// keeping its tint.
GameObject* Sparkles(const std::string& name, Color tint) {
  GameObject* obj = GameObject::Create(name);
  auto* fx = obj->AddComponent<engine::ParticleEmitter>();
  fx->sprite = engine::Sprite::Load("art/particle_star");
  fx->burstCount = 18;
  fx->rateOverTime = 14;
  fx->duration = 2.0f;
  fx->startLifetimeMin = 0.5f;
  fx->startLifetimeMax = 0.9f;
  fx->startSpeedMin = 0.8f;
  fx->startSpeedMax = 1.8f;
  fx->startSize = 0.22f;
  fx->endSize = 0.05f;
  fx->startColor = tint;
  fx->endColor = {tint.r, tint.g, tint.b, 0};
  fx->shapeRadius = 0.2f;
  fx->sortingOrder = 40;
  obj->SetActive(false);
  return obj;
}

}  // namespace

void BuildLanterns(Bottle& bottle) {
  GameObject* canvas = GameObject::Create("Lanterns");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 1;
  engine::Ref<Bottle> owner(&bottle);

  for (int i = 0; i < 4; ++i) {
    const Look& look = kLooks[i];
    const Bottle::Lantern& l = *Bottle::ByType(i + 1);
    std::string name = look.name;
    GameObject* root = ui::Element(name + "Lantern", canvas, {1, 0}, kFrame, kSlots[i]);
    auto* anim = root->AddComponent<engine::AnimationPlayer>("anim/lantern");

    engine::UIImage* glow = ui::Image("Glow", root, "art/lantern_glow", {0.5f, 0.5f}, {kFrame.x * 1.5f, kFrame.y * 1.33f});
    glow->color = look.colour;
    glow->gameObject()->SetActive(false);
    engine::UIButton* button = ui::Button("Frame", root, std::string("art/lantern_") + look.art, {0.5f, 0.5f}, kFrame);
    int type = l.type;
    // The listener outlives this loop, so it copies the type and a Ref, and does nothing once the
    // Bottle is gone.
    button->AddListener([owner, type] {
      if (owner) owner->UseBottle(type);
    });
    engine::UIImage* water = ui::Image("Water", root, std::string("art/lantern_fill_") + look.art, {0.5f, 0.5f},
                                       kGlass, {0, kGlassCentreY});
    water->type = engine::UIImage::Type::Filled;
    water->fillMethod = engine::FillMethod::Vertical;
    water->SetFillAmount(0);
    root->SetActive(false);

    // The record holds pointers to members of Bottle, which lets this one body fill different
    // fields for each lantern.
    bottle.*l.bottle = root;
    bottle.*l.anim = anim;
    bottle.*l.water = water;
    // The effects are world objects, not children of root, so hiding a lantern does not hide its
    // effects.
    bottle.*l.effect = Pulsing(WorldSprite(name + "Effect", "art/lantern_glow", 1.5f, look.colour, 35), "Pulse");
    bottle.*l.particle = Sparkles("Particle" + name, look.colour);
    bottle.*l.drain = Pulsing(WorldSprite(name + "DrainExplosion", "art/lanterndrain_burst", 1.4f, Color::white(), 36),
                              "Drain");
  }
  bottle.lastEffect = Pulsing(WorldSprite("LastEffect", "art/fx_sunflash", 1.1f, {1, 1, 1, 0.9f}, 36), "Pass");
}

}  // namespace content
