#pragma once
// Plays one level (a replay of actions or a bot) and prints it as JSON Lines.
#include <ostream>
#include <string>
#include <vector>

#include "tools/bubble-sim/SimOptions.h"

namespace sim {

struct RunSummary {
  std::string result = "stopped";  // "won", "lost" or "stopped"
  int score = 0, stars = 0, shots = 0;
};

// Plays the level of the options. Writes the JSON lines to out when given. Returns false, with a
// one-line error, when the level cannot be played.
bool PlayLevel(const SimOptions& options, std::ostream* out, RunSummary& summary, std::string& error);

// The whole command: parses the arguments, runs, prints; returns the exit status.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sim
