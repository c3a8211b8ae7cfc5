#pragma once
// A tiny score notation for the music loops and the circular track they are rendered into.
#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Note {
  double beat;      // start, in beats from the loop's start
  double beats;     // length in beats
  float midi;       // pitch
  float velocity;   // 0..1
};

// "E5/2 G5/1 -/1 ..." : a note name (or "-" for a rest) and its length in eighths, one after the other.
std::vector<Note> ParseLine(const std::string& line, float velocity = 1.0f);

// MIDI number of a name such as "C4", "F#5", "Bb3".
float NoteNumber(const std::string& name);

// A mono track exactly one loop long; sound that runs past the end wraps round to the start,
// which is what makes the loop seamless.
class Track {
 public:
  Track(double bpm, std::size_t loopSamples) : bpm_(bpm), buffer_(loopSamples, 0.0f) {}
  void Add(const Mono& sound, double beat, float gain);
  // A feedback echo computed around the loop (two passes, so the wrapped tail is included).
  void Echo(double delayBeats, float feedback, float wet);
  double SecondsPerBeat() const { return 60.0 / bpm_; }
  const Mono& samples() const { return buffer_; }

 private:
  double bpm_;
  Mono buffer_;
};

// Mixes tracks into an interleaved stereo buffer; pan -1 left .. +1 right.
void MixStereo(Mono& stereo, const Track& track, float gain, float pan);

}  // namespace sfx
