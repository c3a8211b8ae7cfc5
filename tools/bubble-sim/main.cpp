// bubble-sim: the game scene played headless from the command line (replays, bots, verification).
#include <iostream>
#include <string>
#include <vector>

#include "tools/bubble-sim/Play.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::ios::sync_with_stdio(false);
  return sim::Main(args, std::cout, std::cerr);
}
