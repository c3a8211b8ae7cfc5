#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<AudioBackend> backend;
  bool mixer = false;
  bool forced = false;
};

State& S() {
  static State s;
  return s;
}

// A sound card, or a sound server's socket, that SDL could open.
bool SoundServerOrDevice() {
#if defined(__EMSCRIPTEN__)
  return true;  // the browser's Web Audio is always there (it starts on the first touch)
#endif
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec) || SDL_getenv("PULSE_SERVER")) return true;
  const char* run = SDL_getenv("XDG_RUNTIME_DIR");
  if (!run) return false;
  std::string dir = run;
  return std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec);
}

void Use(std::unique_ptr<AudioBackend> backend, bool mixer) {
  State& s = S();
  AudioClip::ClearCache();
  s.backend.reset();  // the old device closes before a new one opens
  s.backend = std::move(backend);
  s.mixer = mixer;
  s.backend->SetMasterVolume(AudioListener::volume());
  s.backend->SetPauseAll(AudioListener::pause());
}

}  // namespace

void AudioSystem::EnsureOpen() {
  State& s = S();
  if (s.backend) return;
  if (!s.forced) {
    std::string why;
    if (!SDL_getenv("SDL_AUDIODRIVER") && !SoundServerOrDevice()) {
      // Asking ALSA on a machine without sound only fills the console with its complaints.
      why = "no sound device found";
    } else if (auto mixer = MixerAudioBackend::Open(why)) {
      Use(std::move(mixer), true);
      return;
    }
    Debug::Log("Audio: " + why + "; playing silently");
  }
  Use(std::make_unique<SilentAudioBackend>(), false);
}

AudioBackend& AudioSystem::backend() {
  EnsureOpen();
  return *S().backend;
}

AudioBackend* AudioSystem::current() { return S().backend.get(); }

bool AudioSystem::silent() {
  EnsureOpen();
  return !S().mixer;
}

bool AudioSystem::opened() { return S().backend && S().mixer; }

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  Use(std::move(backend), false);
}

void AudioSystem::Shutdown() {
  State& s = S();
  AudioClip::ClearCache();
  s.backend.reset();
  s.mixer = false;
}

void AudioSystem::ForceSilent(bool silentNow) {
  // Shutting down first clears tried; otherwise EnsureOpen would return early and keep the earlier
  // result.
  Shutdown();
  S().forced = silentNow;
}

}  // namespace engine
