#pragma once
// What a player sees where bubbles pop: a puff of the bubble's colour and the points it earned,
// rising and fading. One emitter serves every puff and a small ring of texts every score, so a
// cascade of pops costs no new objects.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class TextMesh;
}  // namespace engine

class PopFeedback : public engine::Component {
 public:
  static inline PopFeedback* instance = nullptr;
  static constexpr int TEXTS = 16;
  static constexpr float RISE = 0.7f, LIFE = 0.8f;

  PopFeedback() { instance = this; }
  ~PopFeedback() override;
  void Awake() override;
  void Update() override;

  // A bubble of that identifier popped at position and earned points (0 shows no number).
  void Show(engine::Vector3 position, int bubbleId, int points);
  static engine::Color ColourOf(int bubbleId);

  int shownTexts() const;

 private:
  struct Floating {
    engine::Ref<engine::TextMesh> text;
    engine::Vector3 from;
    float age = LIFE;
  };
  engine::Ref<engine::ParticleEmitter> puffs_;
  std::array<Floating, TEXTS> texts_;
  int next_ = 0;
};
