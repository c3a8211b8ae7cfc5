// The window back end's event mapping, run on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Harness.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowRenderer.h"

using namespace engine;

namespace {

struct PlatformInputTest : ::testing::Test {
  Harness h;
  void SetUp() override {
    std::string error;
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // A skip here leaves out the test body, but gtest still calls TearDown, so Close also runs
    // when Open did not.
    if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs under SDL_VIDEODRIVER=dummy (ctest sets it)";
    ASSERT_TRUE(Platform::Open("test", 540, 960, &error)) << error;
  }
  void TearDown() override { Platform::Close(); }
  // SDL copies the event into its queue, so a test may change and push the same variable again.
  void Push(SDL_Event e) { SDL_PushEvent(&e); }
};

TEST_F(PlatformInputTest, MouseTouchAndKeysReachInputInGameCoordinates) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 160;  // from the top
  Push(e);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window, from the top left: 0.25 * 960 = 240
  // from the top, which is 720 in the game's upward y.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  Push(f);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  Push(k);
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  // Only the scancode is set here, so the back key has to be recognised without a key symbol.
  back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  Push(back);
  // Pumping hands the window's events to Input; the frame that follows turns them into the state
  // read below.
  Platform::PumpEvents();
  h.RunFrames(1);

  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 100);
  EXPECT_EQ(Input::mousePosition().y, 960 - 160);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position.y, 720);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
  EXPECT_TRUE(Input::backKeyDown());

  f.type = SDL_FINGERUP;
  Push(f);
  Platform::PumpEvents();
  h.RunFrames(1);
  // A finished touch stays readable at index 0 during the frame in which it ends.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(PlatformInputTest, FullScreenKeysToggleWithoutReachingTheGame) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  Push(f11);
  SDL_Event altEnter{};
  altEnter.type = SDL_KEYDOWN;
  altEnter.key.keysym.sym = SDLK_RETURN;
  // The modifier is what sets this press apart from a plain Return that the game should get.
  altEnter.key.keysym.mod = KMOD_LALT;
  Push(altEnter);
  Platform::PumpEvents();
  h.RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));  // Alt+Enter is the window's
  EXPECT_TRUE(Platform::isOpen());
}

TEST_F(PlatformInputTest, ClosingTheWindowAsksToQuit) {
  // The quit request is shared by the whole process, so it is cleared before the test and again
  // after it, or later tests would start with it set.
  Application::ResetQuit();
  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  Platform::Run(600);  // returns at once instead of running ten seconds
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_LT(Time::frameCount(), 10);
  Application::ResetQuit();
}

// The window opens at the size the player left it at (the game's own when none is kept, or a kept
// one out of reason), and knows that size while full screen, to keep it for the next start.
TEST(PlatformWindowTest, OpensAtTheKeptSizeAndKnowsItOutOfFullScreen) {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "runs under SDL_VIDEODRIVER=dummy (ctest sets it)";
  Harness h;
  struct Case {
    WindowSize kept, want;
  } cases[] = {
      {{600, 1000}, {600, 1000}}, {{0, 0}, {540, 960}}, {{50, 50}, {540, 960}}, {{20000, 30000}, {540, 960}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kept.w) + "x" + std::to_string(c.kept.h));
    std::string error;
    ASSERT_TRUE(Platform::Open("test", 540, 960, &error, c.kept)) << error;
    EXPECT_EQ(Platform::windowedSize(), c.want);
    EXPECT_FALSE(Platform::isFullscreen());
    Platform::ToggleFullscreen();
    EXPECT_TRUE(Platform::isFullscreen());
    EXPECT_EQ(Platform::windowedSize(), c.want);
    Platform::ToggleFullscreen();  // the size it comes back at is the window system's to restore
    EXPECT_FALSE(Platform::isFullscreen());
    Platform::Close();
  }
}

}  // namespace
