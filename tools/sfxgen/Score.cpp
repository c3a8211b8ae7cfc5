/*
 * Turns note text into timed pitches and collects rendered sounds in a loop-long buffer. Positions
 * are taken modulo the buffer length, so a note or echo crossing the end carries on at the start.
 * The buffer must not be empty, or that modulo divides by zero.
 */
#include "tools/sfxgen/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sfx {

float NoteNumber(const std::string& name) {
  static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note name: " + name);
  int step = kSteps[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') step += 1, ++i;
  else if (name[i] == 'b') step -= 1, ++i;
  // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 10 = 58. A missing octave makes stoi throw.
  int octave = std::stoi(name.substr(i));
  return static_cast<float>(12 * (octave + 1) + step);
}

std::vector<Note> ParseLine(const std::string& line, float velocity) {
  std::vector<Note> notes;
  std::istringstream in(line);
  std::string token;
  double beat = 0.0;
  while (in >> token) {
    auto slash = token.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("note without length: " + token);
    double beats = std::stod(token.substr(slash + 1)) / 2.0;
    std::string name = token.substr(0, slash);
    if (name != "-") notes.push_back({beat, beats, NoteNumber(name), velocity});
    // Rests add no note but still move time on; "-/2" advances one beat.
    beat += beats;
  }
  return notes;
}

void Track::Add(const Mono& sound, double beat, float gain) {
  std::size_t n = buffer_.size();
  std::size_t at = Samples(beat * SecondsPerBeat()) % n;
  for (std::size_t i = 0; i < sound.size(); ++i) buffer_[(at + i) % n] += gain * sound[i];
}

void Track::Echo(double delayBeats, float feedback, float wet) {
  std::size_t n = buffer_.size();
  std::size_t d = Samples(delayBeats * SecondsPerBeat()) % n;
  Mono delayed(n, 0.0f);
  // The first pass finds zeros where it reads back across the start; the second finds the tail the
  // first left at the end.
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < n; ++i) {
      // Adding n first keeps the unsigned subtraction from wrapping below zero.
      std::size_t j = (i + n - d) % n;
      delayed[i] = buffer_[j] + feedback * delayed[j];
    }
  for (std::size_t i = 0; i < n; ++i) buffer_[i] += wet * delayed[i];
}

void MixStereo(Mono& stereo, const Track& track, float gain, float pan) {
  const Mono& m = track.samples();
  if (stereo.size() < 2 * m.size()) stereo.resize(2 * m.size(), 0.0f);
  // Equal-power pan.
  float angle = (pan + 1.0f) * 0.25f * kPi;
  float left = gain * std::cos(angle), right = gain * std::sin(angle);
  for (std::size_t i = 0; i < m.size(); ++i) {
    stereo[2 * i] += left * m[i];
    stereo[2 * i + 1] += right * m[i];
  }
}

}  // namespace sfx
