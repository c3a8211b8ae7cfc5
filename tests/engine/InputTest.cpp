// Frame-by-frame pointer state the game and the UI read.
#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "engine/Input.h"

namespace {

TEST(InputTest, ReleaseInTheSameFrameAsItsPressWaitsOneFrame) {
  engine::Harness h;
  engine::Input::InjectPointerDown({10, 20});
  engine::Input::InjectPointerUp({10, 20});
  // Both events are queued before any frame runs, yet the first frame reads as pressed and held
  // with no release. The release shows one frame later, so even an instant tap can be polled.
  h.RunFrames(1);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  EXPECT_FALSE(engine::Input::GetMouseButtonUp(0));
  h.RunFrames(1);
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
}

}  // namespace
