// The game scene's background: one of three pictures, by a draw that leaves the game's own
// generator (and so every deal of a seeded run) alone.
#include <set>

#include "PlayFixture.h"
#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameSceneRandomizeControl.h"

namespace {

TEST(Background, TheGameSceneShowsOneOfItsThreePicturesAndTheDealIsUntouched) {
  playtest::PlayScene s;
  engine::GameObject* sky = engine::GameObject::Find("Sky");
  ASSERT_NE(sky, nullptr);
  auto* shown = sky->GetComponent<GameSceneRandomizeControl>();
  ASSERT_NE(shown, nullptr);
  ASSERT_GE(shown->shown(), 0);
  EXPECT_EQ(sky->GetComponent<engine::SpriteRenderer>()->sprite, shown->Bgs[shown->shown()]);
  std::set<const void*> pictures;
  for (const engine::SpritePtr& p : shown->Bgs) pictures.insert(p.get());
  EXPECT_EQ(pictures.size(), 3u);

  engine::Random::InitState(17);
  std::uint64_t next = engine::Random::Gen()();
  engine::Random::InitState(17);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* obj = engine::GameObject::Create("Sky");
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    auto* pick = obj->AddComponent<GameSceneRandomizeControl>();
    pick->Bgs = shown->Bgs;
    pick->Bg = renderer;
    pick->Start();
    seen.insert(pick->shown());
    EXPECT_EQ(renderer->sprite, pick->Bgs[pick->shown()]);
    engine::Destroy(obj);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(engine::Random::Gen()(), next);
}

}  // namespace
