/*
 * Shows a coloured puff and a floating score for each reported pop, using objects built once in
 * Awake. Show fires the shared emitter and restarts the next text in the ring; Update then lifts,
 * fades and hides the texts by their age. An age of LIFE or more marks a text as idle, which is
 * also how they all begin.
 */
#include "bubble/PopFeedback.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "rules/BubbleIds.h"

using engine::Color;
using engine::Vector3;

PopFeedback::~PopFeedback() {
  // Checked because a newer object may have taken over the pointer, which must then survive this
  // one's end.
  if (instance == this) instance = nullptr;
}

void PopFeedback::Awake() {
  engine::GameObject* puffs = engine::GameObject::Create("PopPuffs", &transform());
  auto* fx = puffs->AddComponent<engine::ParticleEmitter>();
  fx->sprite = engine::Sprite::Load("art/particle_glow");
  fx->playOnAwake = false;
  // No particles flow by themselves; they come from the Emit call in Show. At 7 a puff, the cap of
  // 400 leaves room for 57 whole puffs at once.
  fx->rateOverTime = 0;
  fx->startLifetimeMin = 0.3f;
  fx->startLifetimeMax = 0.5f;
  fx->startSpeedMin = 1.2f;
  fx->startSpeedMax = 2.6f;
  fx->gravity = {0, -4};
  fx->startSize = 0.22f;
  fx->endSize = 0.05f;
  fx->shapeRadius = 0.2f;
  fx->maxParticles = 400;
  fx->sortingOrder = 25;
  puffs_ = fx;
  for (int i = 0; i < TEXTS; ++i) {
    engine::GameObject* obj = engine::GameObject::Create("PopPoints", &transform());
    auto* t = obj->AddComponent<engine::TextMesh>("");
    t->fontSize = 0.26f;
    t->bold = true;
    t->sortingOrder = 31;
    obj->SetActive(false);
    texts_[i].text = t;
  }
}

Color PopFeedback::ColourOf(int bubbleId) {
  switch (bubbleId) {
    case BubbleIds::BLUE: return {0.3f, 0.6f, 1, 1};
    case BubbleIds::RED: return {1, 0.3f, 0.35f, 1};
    case BubbleIds::YELLOW: return {1, 0.85f, 0.25f, 1};
    case BubbleIds::GREEN: return {0.35f, 0.9f, 0.35f, 1};
    case BubbleIds::PURPLE: case BubbleIds::PURPLE_DISPLAY: return {0.7f, 0.4f, 1, 1};
    case BubbleIds::PINK: return {1, 0.5f, 0.8f, 1};
    default: return {1, 1, 1, 1};
  }
}

void PopFeedback::Show(Vector3 position, int bubbleId, int points) {
  Color c = ColourOf(bubbleId);
  if (engine::ParticleEmitter* fx = puffs_.get()) {
    fx->transform().SetPosition({position.x, position.y, position.z - 1});
    fx->startColor = c;
    // Same colour with zero alpha, so the puff fades without shifting hue.
    fx->endColor = {c.r, c.g, c.b, 0};
    fx->Emit(7);
  }
  if (points <= 0) return;
  Floating& f = texts_[next_];
  // Advances from 15 back to 0, so a 17th score within 0.8 seconds takes over the oldest text
  // while it is still showing.
  next_ = (next_ + 1) % TEXTS;
  engine::TextMesh* t = f.text.get();
  if (!t) return;
  t->text = std::to_string(points);
  t->color = {1, 0.95f, 0.6f, 1};
  f.from = {position.x, position.y, -3};
  f.age = 0;
  t->transform().SetPosition(f.from);
  t->gameObject()->SetActive(true);
}

void PopFeedback::Update() {
  float dt = engine::Time::deltaTime();
  for (Floating& f : texts_) {
    engine::TextMesh* t = f.text.get();
    if (!t || f.age >= LIFE) continue;
    f.age += dt;
    float k = std::min(1.0f, f.age / LIFE);
    t->transform().SetPosition({f.from.x, f.from.y + RISE * k, f.from.z});
    // Opaque for the first 60% of the life, then a linear fade. At 0.64 seconds k is 0.8, so alpha
    // is 0.5 and the text has risen 0.56.
    t->color.a = k < 0.6f ? 1 : 1 - (k - 0.6f) / 0.4f;
    if (f.age >= LIFE) t->gameObject()->SetActive(false);
  }
}

int PopFeedback::shownTexts() const {
  return static_cast<int>(std::count_if(texts_.begin(), texts_.end(), [](const Floating& f) {
    return f.text && f.text->gameObject()->activeSelf();
  }));
}
