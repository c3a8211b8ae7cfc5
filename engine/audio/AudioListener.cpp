/*
 * Keeps the global volume and pause flag, and passes changes to SDL_mixer only while the audio
 * device is open.
 */
#include "engine/audio/AudioListener.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {
float g_volume = 1;
bool g_pause = false;
}  // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float v) {
  g_volume = std::clamp(v, 0.0f, 1.0f);
  // Adding 0.5 rounds to the nearest step: 0.7 of 128 becomes 90, not 89.
  if (AudioSystem::opened()) Mix_MasterVolume(static_cast<int>(g_volume * MIX_MAX_VOLUME + 0.5f));
}

bool AudioListener::pause() { return g_pause; }

void AudioListener::SetPause(bool p) {
  if (p == g_pause) return;
  g_pause = p;
  if (!AudioSystem::opened()) return;
  if (p)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace engine
