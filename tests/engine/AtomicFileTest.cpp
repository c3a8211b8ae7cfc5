/*
 * Makes each step of an atomic write fail in turn through a fault hook, then checks the error
 * text, the old content and the folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Harness.h"
#include "engine/platform/FileSystem.h"

using namespace engine;

namespace {

// The hook is global, so the destructor clears it even when a failed ASSERT leaves the test early.
struct FaultHookGuard {
  ~FaultHookGuard() { platform::SetFaultHookForTesting(nullptr); }
};

// A failed call at any step of a write keeps the old content, leaves no temporary file and says
// which step failed and why.
TEST(AtomicFileTest, AFailureAtAnyStepKeepsTheOldFileAndNoTemporary) {
  struct Case {
    const char* call;
    int err;
    const char* message;
  };
  const Case cases[] = {
      {"create", EACCES, "cannot create"}, {"write", ENOSPC, "cannot write"}, {"write", EIO, "cannot write"},
      {"fsync", EIO, "cannot flush"},      {"close", EIO, "cannot close"},    {"rename", EXDEV, "cannot rename over"},
  };
  Harness h;
  FaultHookGuard guard;
  std::string path = h.dataFolder() + "/save.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    // Returns the errno to fail with for the chosen call; 0 lets a call go through.
    platform::SetFaultHookForTesting([&](std::string_view call) { return call == c.call ? c.err : 0; });
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
    // Cleared before the file is read back and before the next round writes "old" again.
    platform::SetFaultHookForTesting(nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(c.err)), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(path).value_or(""), "old");
    // The one entry allowed is save.txt itself.
    EXPECT_EQ(platform::ListFolder(h.dataFolder()).size(), 1u) << "a temporary file was left behind";
  }
}

}  // namespace
