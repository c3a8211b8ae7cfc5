/*
 * Keeps the global volume and pause in statics that outlive any back end; a change reaches only a
 * back end already running, so setting either never opens the device.
 */
#include "engine/audio/AudioListener.h"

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
  if (AudioBackend* b = AudioSystem::current()) b->SetMasterVolume(g_volume);
}

bool AudioListener::pause() { return g_pause; }

void AudioListener::SetPause(bool p) {
  if (p == g_pause) return;
  g_pause = p;
  if (AudioBackend* b = AudioSystem::current()) b->SetPauseAll(p);
}

void AudioListener::Reset() {
  SetVolume(1);
  SetPause(false);
}

}  // namespace engine
