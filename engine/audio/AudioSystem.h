#pragma once
// Chooses the audio back end: SDL2_mixer when a sound device opens, else the silent one with one
// log line. Tests install the silent or the recording back end themselves.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSystem {
 public:
  static void EnsureOpen();
  static AudioBackend& backend();  // opens the device on first use
  static AudioBackend* current();  // the running back end, or null before the first use
  static bool silent();            // true unless SDL2_mixer runs (opens the device on first use)
  static bool opened();            // SDL2_mixer runs; never tries to open it
  // Replaces the running back end (the clip cache is cleared: clips are decoded per back end).
  // The back end stays until Shutdown or the next Install.
  static void Install(std::unique_ptr<AudioBackend> backend);
  static void Shutdown();           // closes the device; the next use tries again
  static void ForceSilent(bool s);  // tests and tools: the silent back end, never the device
};

}  // namespace engine
