/*
 * Plays every playable level of a range several times, each run in a forked process of its own,
 * and prints the results as JSON lines with an optional Markdown report. PlayRuns lists the runs
 * as tasks, keeps up to options.jobs children going and files the line each child sends through
 * its pipe under its level and run. RunVerify then prints from those slots, so the output order
 * does not depend on which child ends first. The game keeps its state in globals, so separate
 * processes keep the runs apart, and a crash costs one run.
 */
#include "tools/bubble-sim/Verify.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/AtomicFile.h"
#include "rules/MapData.h"
#include "tools/bubble-sim/JsonLine.h"
#include "tools/bubble-sim/Report.h"

namespace sim {
namespace {

// Most shots a verification run may take: far beyond any level's bubbles (plus bought ones).
constexpr int VERIFY_MAX_SHOTS = 400;

// The run number counts from 0 within its level; both numbers lead back to the slot of the result.
struct Task {
  int level = 0, run = 0;
};

// What the parent keeps about one live child: its task and the read end of its pipe, which ReadAll
// closes.
struct Worker {
  Task task;
  int fd = -1;
  std::string text;
};

// The child's side: plays one run and writes "result score stars shots" or "error <why>".
[[noreturn]] void RunChild(const Task& task, const SimOptions& options, int fd) {
  // Starts from the defaults and takes over only the two settings that apply to a verification, so
  // seed, bot and shot limit are the same whatever else the caller's options hold.
  SimOptions o;
  o.aimNoise = options.aimNoise;
  o.extraMoves = options.extraMoves;
  o.level = task.level;
  o.seed = RunSeed(task.level, task.run);
  o.bot = Bot::Greedy;
  o.maxShots = VERIFY_MAX_SHOTS;
  RunSummary s;
  std::string error;
  std::string line;
  if (PlayLevel(o, nullptr, s, error))
    line = s.result + " " + std::to_string(s.score) + " " + std::to_string(s.stars) + " " + std::to_string(s.shots) + "\n";
  else
    line = "error " + error + "\n";
  const char* p = line.data();
  size_t left = line.size();
  // write may take only part of the line or be interrupted by a signal, so the loop goes on from
  // the first unsent byte.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<size_t>(n);
  }
  ::close(fd);
  ::_exit(0);
}

// Reads up to the end of the pipe, which comes because the child has exited and the parent closed
// its own write end before starting another child. The child is read only after its exit, so its
// text must fit in the pipe's buffer: a longer one would block the child and the wait for it.
void ReadAll(Worker& w) {
  char buf[512];
  while (true) {
    ssize_t n = ::read(w.fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    w.text.append(buf, static_cast<size_t>(n));
  }
  ::close(w.fd);
  w.fd = -1;
}

}  // namespace

// Depends on level and run alone, so a repeated verification uses the same seeds. Level 12 gets
// 12001, 12002 and so on; up to 1000 runs per level no two levels share a seed.
std::uint64_t RunSeed(int level, int run) { return static_cast<std::uint64_t>(level) * 1000 + run + 1; }

std::vector<LevelRuns> PlayRuns(const SimOptions& options) {
  std::vector<LevelRuns> levels;
  std::vector<Task> tasks;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    LevelRuns lr;
    lr.level = level;
    MapData map;
    map.LoadData(level);
    lr.moves = map.moves + options.extraMoves;  // the count played
    lr.starTargets = map.targets;
    if (!map.isPlayable) lr.error = map.loadError.empty() ? "unreadable" : map.loadError;
    // The slots exist before the first child starts, since record finds them by index. An
    // unplayable level keeps its entry too, but gets no tasks.
    lr.runs.resize(static_cast<size_t>(options.runs));
    levels.push_back(std::move(lr));
    if (!map.isPlayable) continue;
    for (int run = 0; run < options.runs; ++run) tasks.push_back({level, run});
  }

  // Empties the stdio buffers before the forks, so that no child inherits pending output and
  // writes it a second time.
  std::fflush(nullptr);
  std::map<pid_t, Worker> running;
  size_t next = 0;
  auto record = [&](Worker& w, bool exitedCleanly) {
    // levels has one entry per level in ascending order: with firstLevel 10, level 12 is at index
    // 2.
    LevelRuns& lr = levels[static_cast<size_t>(w.task.level - options.firstLevel)];
    RunSummary& s = lr.runs[static_cast<size_t>(w.task.run)];
    std::istringstream in(w.text);
    std::string word;
    in >> word;
    // An error belongs to the level and not to the run: one such child is enough for RunVerify to
    // leave out the level's run lines.
    if (word == "error") {
      std::getline(in >> std::ws, lr.error);
    } else if (exitedCleanly && (word == "won" || word == "lost" || word == "stopped")) {
      s.result = word;
      in >> s.score >> s.stars >> s.shots;
    } else {
      s.result = "stopped";  // the worker died: counted as a run that did not finish
    }
  };
  while (next < tasks.size() || !running.empty()) {
    while (next < tasks.size() && static_cast<int>(running.size()) < options.jobs) {
      int fds[2];
      // Without a pipe or a process the task is not used up, as next has not moved. It is tried
      // again after a running child has ended.
      if (::pipe(fds) != 0) break;
      pid_t pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        // Does not return, so the child never reaches the parent's bookkeeping below.
        RunChild(tasks[next], options, fds[1]);
      }
      ::close(fds[1]);
      if (pid < 0) {
        ::close(fds[0]);
        break;
      }
      running[pid] = Worker{tasks[next], fds[0], {}};
      ++next;
    }
    if (running.empty()) break;  // could not start a worker at all
    int status = 0;
    // Takes whichever child ends first, which frees a place for the next task.
    pid_t done = ::waitpid(-1, &status, 0);
    if (done < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto it = running.find(done);
    if (it == running.end()) continue;
    ReadAll(it->second);
    record(it->second, WIFEXITED(status) && WEXITSTATUS(status) == 0);
    running.erase(it);
  }
  return levels;
}

bool RunVerify(const SimOptions& options, std::ostream& out, std::string& error) {
  std::vector<LevelRuns> levels = PlayRuns(options);
  int totalRuns = 0, totalWins = 0;
  for (const LevelRuns& lr : levels) {
    if (lr.error.empty()) {
      for (size_t run = 0; run < lr.runs.size(); ++run) {
        const RunSummary& r = lr.runs[run];
        JsonLine line;
        // The seed is worked out again from level and run, matching the one the child played with.
        line.Field("event", "run")
            .Field("level", lr.level)
            .Field("run", static_cast<int>(run))
            .Field("seed", RunSeed(lr.level, static_cast<int>(run)))
            .Field("result", r.result)
            .Field("score", r.score)
            .Field("stars", r.stars)
            .Field("shots", r.shots);
        out << line.str();
      }
    }
    LevelStats st = Summarise(lr);
    totalRuns += st.runs;
    totalWins += st.wins;
    JsonLine line;
    line.Field("event", "level").Field("level", lr.level);
    if (!lr.error.empty()) line.Field("error", lr.error);
    line.Field("moves", lr.moves)
        .Raw("starScores", "[" + std::to_string(lr.starTargets[0]) + "," + std::to_string(lr.starTargets[1]) + "," +
                               std::to_string(lr.starTargets[2]) + "]");
    line.Field("runs", st.runs)
        .Field("wins", st.wins)
        .Field("stopped", st.stopped)
        .Real("winRate", st.winRate)
        .Real("shotsMean", st.shotsMean)
        .Field("scoreP10", st.scoreP10)
        .Field("scoreP50", st.scoreP50)
        .Field("scoreP90", st.scoreP90)
        .Raw("stars", "[" + std::to_string(st.stars[0]) + "," + std::to_string(st.stars[1]) + "," +
                          std::to_string(st.stars[2]) + "," + std::to_string(st.stars[3]) + "]");
    out << line.str();
  }
  JsonLine total;
  total.Field("event", "verify")
      .Field("levels", static_cast<int>(levels.size()))
      .Field("runs", totalRuns)
      .Field("wins", totalWins)
      .Real("aimNoise", options.aimNoise)
      .Field("extraMoves", options.extraMoves);
  out << total.str();
  out.flush();
  if (!options.reportPath.empty()) {
    std::string text = ReportMarkdown(levels, options);
    // The JSON lines are already flushed here, so a failed report does not lose them. This is the
    // only case that returns false; level errors are told in the output instead.
    if (!engine::WriteFileAtomically(options.reportPath, text)) {
      error = "cannot write the report '" + options.reportPath + "'";
      return false;
    }
  }
  return true;
}

}  // namespace sim
