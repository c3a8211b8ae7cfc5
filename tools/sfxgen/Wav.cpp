/*
 * Turns float samples into a complete WAV image in memory, then puts it on disk in one write. The
 * small helpers append header fields and samples to one byte vector, so the order of the calls is
 * the file layout. The image goes to a temporary file that is renamed only after the write
 * succeeds.
 */
#include "tools/sfxgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace sfx {
namespace {

// Shifts put the low byte first, as WAV requires, whatever the byte order of the host.
void Put16(std::vector<char>& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xff));
  b.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Mono& interleaved, int channels, int rate, std::string& error) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(interleaved.size() * 2);
  std::vector<char> b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // The RIFF size leaves out its own 8-byte tag and size: 88200 data bytes give 88236.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<std::uint16_t>(channels));
  Put32(b, static_cast<std::uint32_t>(rate));
  Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(b, static_cast<std::uint16_t>(channels * 2));
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (float s : interleaved) {
    // Clamping comes before scaling so loud samples cannot wrap round in 16 bits; 0.5 becomes
    // 16384 and -1 becomes -32767.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  // Written beside the target and renamed, so an interrupted build never leaves half a file.
  std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot open " + tmp + " for writing";
      return false;
    }
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    if (!out) {
      error = "write failed for " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp + " to " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace sfx
