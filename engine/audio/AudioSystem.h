#pragma once
// Opens the sound device through SDL2_mixer; when there is none (CI, no sound card) the silent back
// end takes over: everything works and nothing is heard.
namespace engine {

class AudioSystem {
 public:
  static void EnsureOpen();
  static bool silent();   // true while the silent back end runs (opens the device on first use)
  static bool opened();   // the mixer is open; never tries to open it
  static void Shutdown();
  static void ForceSilent(bool s);  // tests and tools
};

}  // namespace engine
