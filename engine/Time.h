#pragma once
// Game time. The logic runs at a fixed 60 ticks per second; deltaTime is that step times timeScale.
namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return kFixedStep; }
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  static int frameCount() { return frameCount_; }

  // Called by the frame loop at the start of every tick.
  static void Advance() {
    ++frameCount_;
    deltaTime_ = kFixedStep * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += kFixedStep;
  }
  static void Reset() {
    deltaTime_ = kFixedStep;
    time_ = 0;
    unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
  }

 private:
  static inline float deltaTime_ = kFixedStep;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int frameCount_ = 0;
};

}  // namespace engine
