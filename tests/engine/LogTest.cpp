#include <gtest/gtest.h>

#include "engine/Log.h"

using namespace engine;

namespace {

std::string ConsoleOf(const char* line) {
  ::testing::internal::CaptureStderr();
  Debug::Log(line);
  return ::testing::internal::GetCapturedStderr();
}

TEST(LogTest, ConsoleSwitchAndSilencingCapturesDoNotUndoEachOther) {
  Debug::SetConsoleEnabled(true);
  {
    LogCapture outer;
    Debug::SetConsoleEnabled(true);  // a tool turning its console on while a test captures
    EXPECT_EQ(ConsoleOf("inside"), "");
    EXPECT_EQ(outer.Count(LogLevel::Info, "inside"), 1);
  }
  EXPECT_EQ(ConsoleOf("after the capture"), "[info] after the capture\n");

  Debug::SetConsoleEnabled(false);
  { LogCapture capture; }  // its end must not turn the console back on
  EXPECT_EQ(ConsoleOf("switched off"), "");
  Debug::SetConsoleEnabled(true);

  {
    LogCapture loud(false);
    EXPECT_EQ(ConsoleOf("loud"), "[info] loud\n");
    EXPECT_EQ(loud.Count(LogLevel::Info, "loud"), 1);
  }
}

}  // namespace
