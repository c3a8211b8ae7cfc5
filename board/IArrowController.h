#pragma once
// The aiming guide as a thrown bubble sees it: the angle of the throw and the point where the
// guide met a bumper. ArrowController (play/) derives from it and writes them.
#include "engine/Component.h"
#include "engine/Math.h"

class IArrowController : public engine::Component {
 public:
  static inline engine::Vector3 punchPosition{0, 0, 0};
  static inline float anglee = 0;
};
