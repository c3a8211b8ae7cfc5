/*
 * Turns a resource path into a decoded clip: a file is looked up under data/, decoded by the
 * running back end and kept in one process-wide map. The map also stores null for a path that
 * failed, so the lookup and its error happen once until ClearCache. Attach and DataOf live here
 * too, tying each clip to the back end that decoded it.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}

std::optional<std::string> FindAudio(std::string_view path) {
  std::string p(path);
  bool hasExt = p.size() > 4 && (p.ends_with(".wav") || p.ends_with(".ogg"));
  if (hasExt) return Resources::FindPath(p);
  // When both files exist the .wav wins, since it is tried first.
  for (const char* ext : {".wav", ".ogg"})
    if (auto f = Resources::FindPath(p + ext)) return f;
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto path = FindAudio(resourcePath)) {
    clip = std::make_shared<AudioClip>(std::string(resourcePath), *path);
    std::string error;
    // The first backend() call may open the device, which clears this cache, so the entry is
    // written only afterwards and no iterator is held across this call.
    if (!AudioSystem::backend().Load(*clip, *path, error)) {
      Debug::LogError("AudioClip: cannot decode '" + *path + "': " + error);
      clip.reset();
    }
  } else {
    Debug::LogError("AudioClip: no sound '" + std::string(resourcePath) + "' (.wav or .ogg) under data/");
  }
  cache[std::string(resourcePath)] = clip;
  return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

void AudioBackend::Attach(AudioClip& clip, std::shared_ptr<void> data, float length) const {
  clip.owner_ = this;
  clip.data_ = std::move(data);
  clip.length_ = length;
}

const void* AudioBackend::DataOf(const AudioClip& clip) const {
  return clip.owner_ == this ? clip.data_.get() : nullptr;
}

}  // namespace engine
