#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// What one test changes must not reach the next: every engine-wide setting is back at its start
// value after a reset, and cached files are read again.
TEST(EngineResetTest, PutsEveryEngineSettingBackAsAtStart) {
  Harness h;
  const std::vector<std::string> startRoots = Resources::roots();
  const Vector2 startGravity = Physics2D::gravity();
  auto bubble = Sprite::Load("art/bubble_blue");
  ASSERT_TRUE(bubble);

  HeadlessRenderer renderer(64, 64);
  Screen::SetSize(100, 200);
  Resources::SetRoots({h.dataFolder()});
  AudioListener::SetVolume(0.25f);
  AudioListener::SetPause(true);
  Physics2D::SetGravity({1, 2});
  Physics2D::IgnoreLayerCollision(3, 4);
  Graphics::SetActiveRenderer(&renderer);
  Time::SetTimeScale(0);

  Engine::Reset();

  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  EXPECT_EQ(Resources::roots(), startRoots);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(Physics2D::gravity().x, startGravity.x);
  EXPECT_EQ(Physics2D::gravity().y, startGravity.y);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(Graphics::activeRenderer(), nullptr);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  auto again = Sprite::Load("art/bubble_blue");
  ASSERT_TRUE(again);
  EXPECT_NE(again->id(), bubble->id());  // read afresh, not the cached sprite
}

}  // namespace
