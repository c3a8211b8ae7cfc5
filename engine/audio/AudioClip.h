#pragma once
// A sound from data/audio/ (WAV or OGG), decoded once and cached by path.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // "audio/pop" finds audio/pop.wav or audio/pop.ogg; a missing or broken file logs one error and gives null.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  static void ClearCache();
  ~AudioClip();

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds; 0 when unknown
  Mix_Chunk* chunk() const { return chunk_; }  // null under the silent back end

  AudioClip(std::string name, std::string path);

 private:
  friend class AudioSystem;
  std::string name_;
  std::string path_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
