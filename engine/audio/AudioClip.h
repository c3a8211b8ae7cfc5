#pragma once
// A sound from data/audio/ (WAV or OGG), decoded once by the running back end and cached by path.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;

class AudioClip {
 public:
  // "audio/pop" finds audio/pop.wav or audio/pop.ogg; a missing or broken file logs one error and gives null.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  // Forgets every clip (a new back end decodes them again); clips still held keep working on the
  // back end that loaded them, if it still runs.
  static void ClearCache();

  AudioClip(std::string name, std::string path);

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  float length() const { return length_; }  // seconds; 0 when unknown

  // How many one-shots of this clip may sound at once (0: no limit), and the shortest time between
  // two starts. A burst of requests beyond either is spread out (at most `maxQueued` wait) rather
  // than started in the same instant, so a hundred pops come out as a quick run of pops.
  int maxVoices = 0;
  float minSpacing = 0;
  int maxQueued = 0;

 private:
  friend class AudioBackend;
  friend class AudioSource;
  // When a limited one-shot of this clip last started (unscaled time, over every source). Held by
  // the clip so it goes with it: a clip decoded again after a reset starts with no history.
  double lastOneShot_ = -1e9;
  std::string name_;
  std::string path_;
  float length_ = 0;
  const AudioBackend* owner_ = nullptr;
  std::shared_ptr<void> data_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
