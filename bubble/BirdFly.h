#pragma once
// The leading bird of the dragon sequence: sets the flock flying and takes it away again.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

class BirdFly : public engine::Component {
 public:
  static inline BirdFly* instance = nullptr;
  ~BirdFly() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool checkFly = false;
  engine::Ref<engine::Animator> amin;

  // Sets "fly" on this bird and on the effect player's other three copies.
  void FlyGo();
  // Destroys this bird and the other three copies.
  void disableGo();
};
