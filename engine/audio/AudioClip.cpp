/*
 * Finds a sound file, loads it, works out its length in seconds and caches the clip by the
 * requested path. With a real back end SDL_mixer decodes it into a chunk that the clip owns; under
 * the silent one only the length is measured, so that sources can still time their playback.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

std::optional<std::string> FindAudio(std::string_view path) {
  std::string p(path);
  // The size test asks for at least one character before the extension.
  bool hasExt = p.size() > 4 && (p.ends_with(".wav") || p.ends_with(".ogg"));
  if (hasExt) return Resources::FindPath(p);
  // When both files exist, the WAV is taken.
  for (const char* ext : {".wav", ".ogg"})
    if (auto f = Resources::FindPath(p + ext)) return f;
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  auto path = FindAudio(resourcePath);
  if (!path) {
    Debug::LogError("AudioClip: no sound '" + std::string(resourcePath) + "' (.wav or .ogg) under data/");
  } else {
    clip = std::make_shared<AudioClip>(std::string(resourcePath), *path);
    if (!AudioSystem::silent()) {
      clip->chunk_ = Mix_LoadWAV(path->c_str());
      if (!clip->chunk_) {
        Debug::LogError("AudioClip: cannot decode '" + *path + "': " + Mix_GetError());
        clip.reset();
      } else {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        int bytes = SDL_AUDIO_BITSIZE(format) / 8;
        // The mixer converts sounds to the device format, so that format gives the bytes per
        // second. At 44100 Hz, stereo, 16 bit that is 176400, and 352800 bytes last 2 seconds.
        if (freq > 0 && channels > 0 && bytes > 0) clip->length_ = static_cast<float>(clip->chunk_->alen) / (freq * channels * bytes);
      }
    } else if (path->ends_with(".wav")) {
      // The samples are loaded just to be measured and are freed at once. An OGG skips this and
      // keeps length 0.
      SDL_AudioSpec spec;
      Uint8* buf = nullptr;
      Uint32 len = 0;
      if (SDL_LoadWAV(path->c_str(), &spec, &buf, &len)) {
        int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
        if (spec.freq > 0 && spec.channels > 0 && bytes > 0) clip->length_ = static_cast<float>(len) / (spec.freq * spec.channels * bytes);
        SDL_FreeWAV(buf);
      } else {
        Debug::LogError("AudioClip: cannot decode '" + *path + "': " + SDL_GetError());
        clip.reset();
      }
    }
  }
  // Failures are cached as null, so the error is logged once until ClearCache.
  cache[std::string(resourcePath)] = clip;
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
