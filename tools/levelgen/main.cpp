// Writes the 300 level files and the tutorial list into a data folder:
//   levelgen <data folder>        writes <data>/levels/json/Level_W_S.json and <data>/TutorialList.json
//   levelgen --describe           prints one line per level instead
//   levelgen --playtest           plays every level with a rough greedy player and prints win rates
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Generator.h"
#include "Playtest.h"
#include "LevelWriter.h"
#include "TutorialList.h"

namespace fs = std::filesystem;

namespace {

// Returns true if the file already holds exactly this text, and then leaves it and its timestamp
// alone. Otherwise the text goes to a sibling .tmp file that replaces the target by rename, so a
// failed write leaves the old file in place.
bool WriteIfChanged(const fs::path& path, const std::string& text) {
    {
        // Binary mode on both streams keeps the comparison byte for byte, without line-end
        // conversion. The inner scope closes the file before the rename, which Windows may
        // otherwise refuse.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            // The extra parentheses keep this from being parsed as a function declaration.
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text) return true;
        }
    }
    fs::path tmp = path;
    // The += operator appends to the file name itself, whereas /= would add a path component.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed write or an exception, 2 for wrong usage. An argument
// that is neither option is taken as the data folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: levelgen <data folder> | levelgen --describe\n");
        return 2;
    }
    std::string arg = argv[1];
    try {
        if (arg == "--describe") {
            for (int n = 1; n <= levelgen::LEVEL_COUNT; ++n) std::cout << levelgen::DescribeLevel(n) << "\n";
            return 0;
        }
        if (arg == "--playtest") {
            constexpr int RUNS = 12;
            for (int w = 1; w <= levelgen::WORLD_COUNT; ++w) {
                int wins = 0;
                double used = 0;
                std::string line;
                for (int s = 1; s <= levelgen::STAGES_PER_WORLD; ++s) {
                    int n = (w - 1) * levelgen::STAGES_PER_WORLD + s;
                    levelgen::LevelDesigner d(n);
                    levelgen::LevelData level = d.Build();
                    int won = 0;
                    for (int run = 0; run < RUNS; ++run) {
                        // The seed depends on level and run alone, so results repeat. Level 24
                        // uses 2400 to 2411; seeds of different levels stay apart while RUNS is at
                        // most 100.
                        levelgen::PlayResult r = levelgen::Playtest(level, uint64_t(n) * 100 + uint64_t(run));
                        won += r.won ? 1 : 0;
                        // Sums the share of moves used, counting won runs only; the cast avoids
                        // integer division.
                        if (r.won) used += double(r.throws) / level.moves;
                    }
                    wins += won;
                    // Whole percent, rounded down: 7 wins of 12 give 58.
                    line += " " + std::to_string(won * 100 / RUNS);
                }
                // The divisor counts ten stages of RUNS games, 120 per world. With no wins the
                // second figure is 0 instead of a division by zero.
                std::printf("world %2d: won %3d%% of runs, %.0f%% of the moves used in a win; per stage %%:%s\n", w,
                            wins * 100 / (RUNS * 10), wins ? 100.0 * used / wins : 0.0, line.c_str());
            }
            return 0;
        }
        fs::path data = arg;
        fs::path levels = data / "levels" / "json";
        // Existing folders are fine; a real failure throws and ends in the catch below.
        fs::create_directories(levels);
        for (int n = 1; n <= levelgen::LEVEL_COUNT; ++n) {
            fs::path file = levels / levelgen::LevelFileName(n);
            // The first failure ends the run. Files already written stay, and a rerun skips those
            // that still match.
            if (!WriteIfChanged(file, levelgen::GenerateLevelText(n))) {
                std::fprintf(stderr, "levelgen: cannot write %s\n", file.string().c_str());
                return 1;
            }
        }
        fs::path tutorials = data / "TutorialList.json";
        if (!WriteIfChanged(tutorials, levelgen::WriteTutorialList())) {
            std::fprintf(stderr, "levelgen: cannot write %s\n", tutorials.string().c_str());
            return 1;
        }
        std::printf("levelgen: %d levels and the tutorial list in %s\n", levelgen::LEVEL_COUNT, data.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
