/*
 * Sends each message to the console, unless that is quiet, and to the registered sinks. LogCapture
 * is built on such a sink: it registers one on construction, stores the lines it receives and
 * removes it on destruction. Silencing the console does not affect sinks, so a silent capture
 * still records what is written while it lives.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Debug::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
int g_nextSinkId = 1;
// Two separate reasons to keep the console quiet: the tool's own choice, and the captures alive
// that asked for silence. Neither may undo the other.
bool g_consoleEnabled = true;
// A count rather than a flag, so when two silent captures overlap, the end of one (2 to 1) leaves
// the console quiet for the other.
int g_silencingCaptures = 0;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
  std::string text(message);
  if (g_consoleEnabled && g_silencingCaptures == 0) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
  // A sink may add or remove sinks; iterate over a copy.
  auto sinks = Sinks();
  // A sink added during this loop first hears the next message, and one removed during it is still
  // called for this one.
  for (auto& entry : sinks) entry.sink(level, text);
}

int Debug::AddSink(Sink sink) {
  int id = g_nextSinkId++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleEnabled(bool enabled) { g_consoleEnabled = enabled; }

LogCapture::LogCapture(bool silenceConsole) : silenced_(silenceConsole) {
  if (silenced_) ++g_silencingCaptures;
  // The sink holds this, so the capture must stay at its address until the destructor removes the
  // sink.
  sinkId_ = Debug::AddSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

LogCapture::~LogCapture() {
  Debug::RemoveSink(sinkId_);
  if (silenced_) --g_silencingCaptures;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

int LogCapture::Count(LogLevel level, std::string_view exactText) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level && l.text == exactText;
  return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view substring) const {
  // An empty substring matches any line of that level.
  for (auto& l : lines_)
    if (l.level == level && l.text.find(substring) != std::string::npos) return true;
  return false;
}

}  // namespace engine
