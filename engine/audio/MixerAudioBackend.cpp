/*
 * Maps voice ids onto SDL_mixer's fixed channels. Play takes a free channel and writes a fresh id
 * into channelVoice_; the other calls look the id up there and do nothing once the channel has
 * gone to another sound. Single pauses and the global pause are tracked apart, so lifting one does
 * not undo the other.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

// Adding 0.5 rounds to the nearest step: 0.3 gives 38.4, then 38.9, so 38.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("no sound device (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = std::string("cannot open the sound device (") + Mix_GetError() + ")";
    // Undoes the subsystem start above, so a failed Open leaves nothing for a destructor to
    // release.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Load(AudioClip& clip, const std::string& path, std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  // Bytes divided by bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz last 1 s. The
  // device's format is used because Mix_LoadWAV has already converted the chunk to it.
  float length = freq > 0 && channels > 0 && bytes > 0 ? static_cast<float>(chunk->alen) / (freq * channels * bytes) : 0;
  Attach(clip, std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk), length);
  return true;
}

VoiceId MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  auto* chunk = static_cast<Mix_Chunk*>(const_cast<void*>(DataOf(clip)));
  if (!chunk) return kNoVoice;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return kNoVoice;
  // Volume belongs to the channel and survives the previous sound, so each start has to set it.
  Mix_Volume(ch, MixVolume(volume));
  // The global pause touched only channels active at that time; a sound started during it must be
  // paused here.
  if (pausedAll_) Mix_Pause(ch);
  // Overwriting the old id is what makes it stale.
  channelVoice_[ch] = nextVoice_;
  channelPaused_[ch] = false;
  return nextVoice_++;
}

// A sound that ended by itself keeps its channel entry until the channel is reused, so finding a
// channel does not prove the voice still sounds.
int MixerAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void MixerAudioBackend::Pause(VoiceId voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  channelPaused_[ch] = true;
  Mix_Pause(ch);
}

void MixerAudioBackend::Resume(VoiceId voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  channelPaused_[ch] = false;
  // Under the global pause only the flag is cleared; SetPauseAll(false) then resumes the channel.
  if (!pausedAll_) Mix_Resume(ch);
}

void MixerAudioBackend::Stop(VoiceId voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[ch] = kNoVoice;
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
  int ch = ChannelOf(voice);
  // Mix_Playing also reports paused channels, hence the second test.
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

int MixerAudioBackend::VoicesOf(const AudioClip& clip) const {
  const void* chunk = DataOf(clip);
  if (!chunk) return 0;
  int n = 0;
  // Mix_GetChunk can still return the chunk of a finished channel, so Mix_Playing is asked first.
  // Paused voices count.
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) ++n;
  return n;
}

void MixerAudioBackend::SetMasterVolume(float volume) { Mix_MasterVolume(MixVolume(volume)); }

void MixerAudioBackend::SetPauseAll(bool paused) {
  pausedAll_ = paused;
  if (paused) {
    Mix_Pause(-1);
    return;
  }
  for (int ch = 0; ch < kChannels; ++ch)
    if (!channelPaused_[ch]) Mix_Resume(ch);
}

}  // namespace engine
