/*
 * Opens the mixer at most once and remembers the outcome, so a machine without sound is not probed
 * again on each call. EnsureOpen leaves the open flag false on every failure path; silent() makes
 * that attempt before reading the flag, while opened() just reads it. Shutdown forgets the attempt
 * too, so the next EnsureOpen starts afresh.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

struct State {
  bool tried = false;
  bool open = false;
  bool forced = false;
};

// A sound card, or a sound server's socket, that SDL could open.
bool SoundServerOrDevice() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec) || SDL_getenv("PULSE_SERVER")) return true;
  const char* run = SDL_getenv("XDG_RUNTIME_DIR");
  if (!run) return false;
  std::string dir = run;
  return std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec);
}

State& S() {
  static State s;
  return s;
}

}  // namespace

void AudioSystem::EnsureOpen() {
  State& s = S();
  if (s.tried) return;
  s.tried = true;
  if (s.forced) return;
  // A driver named in SDL_AUDIODRIVER skips the search, so SDL's dummy driver can open without a
  // device.
  if (!SDL_getenv("SDL_AUDIODRIVER") && !SoundServerOrDevice()) {
    // Asking ALSA on a machine without sound only fills the console with its complaints.
    Debug::Log("Audio: no sound device found; playing silently");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Debug::Log(std::string("Audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
    // Shutdown quits the subsystem only when the open flag is set, so this path has to undo the
    // init itself.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(32);
  // Adding 0.5 rounds to the nearest step: with a maximum of 128, volume 0.3 gives 38.4 and ends
  // as 38.
  Mix_MasterVolume(static_cast<int>(AudioListener::volume() * MIX_MAX_VOLUME + 0.5f));  // set before the device opened
  s.open = true;
}

bool AudioSystem::silent() {
  EnsureOpen();
  return !S().open;
}

bool AudioSystem::opened() { return S().open; }

void AudioSystem::Shutdown() {
  State& s = S();
  if (s.open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  s.open = false;
  s.tried = false;
}

void AudioSystem::ForceSilent(bool silentNow) {
  // Shutting down first clears tried; otherwise EnsureOpen would return early and keep the earlier
  // result.
  Shutdown();
  S().forced = silentNow;
}

}  // namespace engine
