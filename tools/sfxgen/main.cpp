// sfxgen: synthesises every sound effect and both music loops of the game into one folder.
//   sfxgen <output-folder> [--report]   write the WAV files (--report: a Markdown table of each
//                                       file's length, peak, RMS and loudness)
//   sfxgen --list                       print the file names, one a line
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/Loudness.h"
#include "tools/sfxgen/Master.h"
#include "tools/sfxgen/Music.h"
#include "tools/sfxgen/Wav.h"

namespace {

// The 1e-9 offset keeps the logarithm finite for silence: 0 gives -180 dB, while 0.1 still reads
// as -20 dB.
double Db(float v) { return 20.0 * std::log10(v + 1e-9); }

// Returns false only when the WAV cannot be written; such a file gets a line on stderr and no
// table row. The figures are measured on the float samples in memory, not read back from the file.
bool Write(const std::string& dir, const char* file, const sfx::Mono& samples, int channels, bool report) {
  std::string error;
  std::string path = dir + "/" + file + ".wav";
  if (!sfx::WriteWav(path, samples, channels, sfx::kRate, error)) {
    std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
    return false;
  }
  if (!report) return true;
  sfx::Levels l = sfx::Measure(samples, channels);
  sfx::Loudness k = sfx::MeasureLoudness(samples, channels);
  // Value order must match the header row printed in main. The cast comes before the divisions so
  // fractions of a second survive: 66150 mono samples give 1.50.
  std::printf("| `%s` | %.2f | %.1f | %.1f | %.1f | %.1f | %.1f |\n", file,
              static_cast<double>(samples.size()) / channels / sfx::kRate, Db(l.peak), Db(l.totalRms), k.shortMax,
              k.momentaryMax, k.whole);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const auto& e : sfx::Effects()) std::printf("%s.wav\n", e.file);
    for (const auto& m : sfx::MusicLoops()) std::printf("%s.wav\n", m.file);
    return 0;
  }
  bool report = argc == 3 && std::string(argv[2]) == "--report";
  if (argc != 2 && !report) {
    std::fprintf(stderr, "usage: sfxgen <output-folder> [--report] | --list\n");
    return 2;
  }
  std::string dir = argv[1];
  std::error_code ec;
  // With an error_code, failure is reported through ec instead of a thrown exception; a folder
  // that already exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  if (report) {
    std::printf("| file | length s | peak dBFS | RMS dBFS | loudest 50 ms LUFS | loudest 400 ms LUFS | whole LUFS |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
  }
  bool ok = true;
  for (const auto& e : sfx::Effects()) {
    sfx::Mono m = e.render();
    // Works in place, so it has to come before Write, which both saves and measures m.
    sfx::FinishEffect(m);
    // Write stands left of && so it still runs after an earlier failure; one bad file leaves the
    // rest written but makes the exit code 1.
    ok = Write(dir, e.file, m, 1, report) && ok;
  }
  for (const auto& loop : sfx::MusicLoops()) ok = Write(dir, loop.file, loop.render(), 2, report) && ok;
  return ok ? 0 : 1;
}
