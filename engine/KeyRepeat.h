#pragma once
// A held key that acts again and again, the way a desktop's text fields do: once on the press,
// then after a short pause at a steady rate, so a long list or map is walked without hammering.
namespace engine {

class KeyRepeat {
 public:
  static constexpr float kFirstAfter = 0.35f, kEvery = 0.07f;

  // True on the frame of the press and on each repeat while the key stays held; dt is the frame's
  // unscaled time, so a paused game still repeats.
  bool Fires(bool pressed, bool held, float dt) {
    if (pressed) {
      wait_ = kFirstAfter;
      return true;
    }
    if (!held) return false;
    wait_ -= dt;
    if (wait_ > 0) return false;
    wait_ += kEvery;
    return true;
  }

 private:
  float wait_ = kFirstAfter;
};

}  // namespace engine
