/*
 * Condenses the runs of each level into figures and lays them out as a Markdown table.
 * ReportMarkdown calls Summarise once per level, and Summarise sorts the won scores before
 * Percentile picks from them. A level with an error keeps its row but has no figures.
 */
#include "tools/bubble-sim/Report.h"

#include <algorithm>
#include <cstdio>

#include "tools/bubble-sim/Verify.h"

namespace sim {

int Percentile(const std::vector<int>& sorted, int percent) {
  if (sorted.empty()) return 0;
  size_t n = sorted.size();
  // Adding 99 rounds the division up: for 5 values, percent 50 gives (250 + 99) / 100 = 3, the
  // third value, and percent 10 gives 149 / 100 = 1, the first.
  size_t rank = (static_cast<size_t>(percent) * n + 99) / 100;  // ceil(p/100 * n)
  // Percent 0 gives rank 0, which would index before the first value; the min below does the same
  // service past the end.
  if (rank < 1) rank = 1;
  return sorted[std::min(rank, n) - 1];
}

LevelStats Summarise(const LevelRuns& lr) {
  LevelStats st;
  if (!lr.error.empty()) return st;
  std::vector<int> scores;
  long shots = 0;
  for (const RunSummary& r : lr.runs) {
    ++st.runs;
    st.stars[static_cast<size_t>(std::clamp(r.stars, 0, 3))]++;
    if (r.result == "stopped") ++st.stopped;
    // Runs, stars and stops are counted above this line, so lost runs reach them but not the shots
    // and scores.
    if (r.result != "won") continue;
    ++st.wins;
    shots += r.shots;
    scores.push_back(r.score);
  }
  std::sort(scores.begin(), scores.end());
  st.winRate = st.runs ? static_cast<double>(st.wins) / st.runs : 0;
  st.shotsMean = st.wins ? static_cast<double>(shots) / st.wins : 0;
  st.scoreP10 = Percentile(scores, 10);
  st.scoreP50 = Percentile(scores, 50);
  st.scoreP90 = Percentile(scores, 90);
  return st;
}

std::string ReportMarkdown(const std::vector<LevelRuns>& levels, const SimOptions& options) {
  std::string s;
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "# Level verification\n\nLevels %d-%d, %d greedy-bot runs each (seeds level x 1000 + run + 1, aim spread %g degrees, %d bubbles added to each level).\n"
                "Shots and scores are over the won runs; stars count every run (0 = lost).\n\n",
                options.firstLevel, options.lastLevel, options.runs, options.aimNoise, options.extraMoves);
  s += buf;
  s += "| level | moves | stars at | win rate | stopped | shots used | score p10 | p50 | p90 | stars 0/1/2/3 |\n";
  s += "|---:|---:|---|---:|---:|---:|---:|---:|---:|---|\n";
  for (const LevelRuns& lr : levels) {
    LevelStats st = Summarise(lr);
    if (!lr.error.empty()) {
      // The reason takes the win rate cell and six empty cells follow, so the row keeps the
      // header's ten columns.
      std::snprintf(buf, sizeof buf, "| %d | %d | - | unplayable: %s | | | | | | |\n", lr.level, lr.moves, lr.error.c_str());
    } else {
      std::snprintf(buf, sizeof buf, "| %d | %d | %d/%d/%d | %.0f%% | %d | %.1f | %d | %d | %d | %d/%d/%d/%d |\n", lr.level,
                    lr.moves, lr.starTargets[0], lr.starTargets[1], lr.starTargets[2], st.winRate * 100, st.stopped,
                    st.shotsMean,
                    st.scoreP10, st.scoreP50, st.scoreP90, st.stars[0], st.stars[1], st.stars[2], st.stars[3]);
    }
    s += buf;
  }
  return s;
}

}  // namespace sim
