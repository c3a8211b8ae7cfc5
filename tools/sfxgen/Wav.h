#pragma once
// 16-bit PCM WAV output.
#include <string>

#include "tools/sfxgen/Synth.h"

namespace sfx {

// Writes interleaved float samples (clamped to [-1, 1]) as a 16-bit PCM WAV file.
// Returns false, with the reason in `error`, when the file cannot be written.
bool WriteWav(const std::string& path, const Mono& interleaved, int channels, int rate, std::string& error);

}  // namespace sfx
