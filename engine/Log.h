#pragma once
// The three-level debug log. Sinks receive every line; tests attach a LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The console sink prints to stderr; quiet tools and tests can turn it off. Independent of
  // the captures that silence it while they live.
  static void SetConsoleEnabled(bool enabled);
};

// Records every line logged while it lives.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit LogCapture(bool silenceConsole = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  int Count(LogLevel level) const;
  int Count(LogLevel level, std::string_view exactText) const;
  bool Contains(LogLevel level, std::string_view substring) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sinkId_;
  bool silenced_;
};

}  // namespace engine
