#pragma once
// The global volume and pause of all sound.
namespace engine {

class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);  // 0..1, applied to every source
  static bool pause();
  static void SetPause(bool p);
  static void Reset();  // full volume, not paused
};

}  // namespace engine
