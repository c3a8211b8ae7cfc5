/*
 * Tests how bubble identifiers map to the catalogue's shared templates, along with random colours,
 * tutorial texts and a small object pool. The fixture builds one manager and fills its catalogue;
 * tests then go through static lookups that find this manager by its global instance pointer. Two
 * tests skip the fixture to check the lookups when no manager exists and the pointer after its
 * object is destroyed. The current level is global as well, so the fixture resets it around each
 * test.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BubblePrefabManager.h"
#include "content/BubbleTemplates.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "rules/BubbleIds.h"
#include "rules/GlobalData.h"
#include "services/Localisation.h"

using engine::LogLevel;

namespace {

struct CatalogueTest : ::testing::Test {
  engine::Harness h;
  BubblePrefabManager* c = nullptr;
  void SetUp() override {
    GlobalData::Reset();
    h.Build([&] {
      c = engine::GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>();
      content::FillBubbleCatalogue(*c);
    });
  }
  void TearDown() override { GlobalData::Reset(); }
  // The colour is passed by reference because a lookup can write to it. Callers set it to -1
  // first, so any other value shows that a colour was dealt.
  engine::Prefab* Look(int id, int& colour) { return BubblePrefabManager::GetPrefab(id, colour); }
};

// Several identifiers share one template and differ only in angle. Looking up 17, 16 and 18 in
// turn sets the same chain template to -60, 0 and 60, so a lookup changes shared state and its
// angle holds only until the next variant is asked for.
TEST_F(CatalogueTest, OrientationVariantsRotateTheSharedTemplate) {
  struct Case {
    int id;
    engine::Prefab* prefab;
    float angle;
  } cases[] = {{17, &c->chain16Prefab, -60}, {16, &c->chain16Prefab, 0},  {18, &c->chain16Prefab, 60},
               {20, &c->lock19Prefab, -60},  {46, &c->lock44Prefab, 60},  {47, &c->lock47Prefab, 0},
               {29, &c->BumperPrefabs[0], -60}, {22, &c->BumperPrefabs[0], 0}, {34, &c->BumperPrefabs[1], 60},
               {42, &c->BumperPrefabs[2], -60}, {39, &c->chain38Prefab, -60}, {37, &c->chain35Prefab, 60}};
  for (const auto& k : cases) {
    int colour = -1;
    EXPECT_EQ(Look(k.id, colour), k.prefab) << k.id;
    EXPECT_EQ(k.prefab->rotation, engine::Vector3(0, 0, k.angle)) << k.id;
    EXPECT_EQ(colour, -1);
  }
  // Instances made from the returned template carry the variant's angle.
  int colour = -1;
  engine::Prefab* chain = Look(17, colour);
  // The angle is handed to Instantiate explicitly. It reads back below as -60, not as 300.
  engine::GameObject* obj = engine::Instantiate(*chain, {}, chain->rotation);
  EXPECT_FLOAT_EQ(obj->transform().eulerAngles().z, -60);
}

TEST_F(CatalogueTest, PurpleDisplayAndPurpleShareATemplate) {
  int colour = -1;
  // Sharing a template does not make two identifiers equal in the rules: 4 and 69 look the same,
  // yet only 69 counts as a normal colour.
  EXPECT_EQ(Look(4, colour), Look(69, colour));
  EXPECT_EQ(Look(70, colour), &c->NormalBubblePrefabs[5]);
  EXPECT_FALSE(BubbleIds::IsNormalID(4));
  EXPECT_TRUE(BubbleIds::IsNormalID(69));
  c->NormalBubblePrefabs[3] = engine::Prefab{};  // an empty colour slot falls back to blue
  EXPECT_EQ(Look(3, colour), &c->NormalBubblePrefabs[0]);
}

TEST_F(CatalogueTest, UnlistedIdentifierWarnsAndDealsAnOrdinaryColour) {
  for (int id : {14, 24, 25, 31, 55, 62, 71, 84, 99, 101, 155, 999}) {
    // Clearing per identifier makes the count below cover a single lookup.
    h.log().Clear();
    int colour = -1;
    engine::Prefab* p = Look(id, colour);
    // These bounds stop the test on failure because the colour is used as an index just below.
    ASSERT_GE(colour, 0) << id;
    ASSERT_LE(colour, 3) << id;
    EXPECT_EQ(p, &c->NormalBubblePrefabs[colour]);
    EXPECT_EQ(h.log().Count(LogLevel::Warning, "WARNING !!!!!!!!!!!!!!!!!!! ID NOT EXIST  -> " + std::to_string(id)), 1);
  }
  // Listed identifiers never touch the out value or warn.
  h.log().Clear();
  for (int id : {0, 5, 13, 15, 26, 27, 51, 63, 64, 65, 72, 83, 100, 156, 157, 200, 300}) {
    int colour = -1;
    EXPECT_NE(Look(id, colour), nullptr) << id;
    EXPECT_EQ(colour, -1) << id;
  }
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 0);
}

TEST_F(CatalogueTest, RandomDrawAddsPurpleAndPinkFromLevel211) {
  std::set<int> before, after;
  GlobalData::SetCurrentLevel(210);
  // Comparing whole sets catches a missing colour as well as a stray one. With 400 draws, an
  // evenly drawn colour is practically certain to turn up.
  for (int i = 0; i < 400; ++i) before.insert(c->GetRandomNormalBubble());
  GlobalData::SetCurrentLevel(211);
  for (int i = 0; i < 400; ++i) after.insert(c->GetRandomNormalBubble());
  EXPECT_EQ(before, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(after, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(CatalogueTest, TutorialTextsAndList) {
  EXPECT_EQ(BubblePrefabManager::TutorialTexts().size(), 56u);
  EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_1_1_1"),
            Localisation::GetString("Tab where you want to throw!"));
  EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_2_4_1"), Localisation::GetString(""));
  // With a manager present, an unknown key still yields a value. Without one the result holds no
  // value at all, as the next test shows.
  EXPECT_EQ(BubblePrefabManager::GetTutorialText("tutorial_99_1_1"), "");
  c->TutorialList = {"tut_metal", "tut_rainbow"};
  // The position counts from zero, and -1 means the name is not in the list.
  EXPECT_EQ(BubblePrefabManager::GetIndexOf("tut_rainbow"), 1);
  EXPECT_EQ(BubblePrefabManager::GetIndexOf("tut_fire"), -1);
  EXPECT_GE(c->colorWarp, 0);
  EXPECT_LE(c->colorWarp, 9);
}

// Plain TEST is used on purpose here: the fixture would create a manager, and these lookups must
// cope without one.
TEST(CatalogueWithoutInstanceTest, LookupsGiveNone) {
  engine::Harness h;
  int colour = -1;
  EXPECT_EQ(BubblePrefabManager::GetPrefab(1, colour), nullptr);
  EXPECT_FALSE(BubblePrefabManager::GetTutorialText("tutorial_1_1_1").has_value());
  EXPECT_EQ(BubblePrefabManager::GetIndexOf("x"), -1);
  EXPECT_EQ(BubblePrefabManager::GetPrefabName(1, colour), "");
}

TEST(CatalogueLifetimeTest, InstanceClearsWhenDestroyed) {
  engine::Harness h;
  engine::GameObject* obj = engine::GameObject::Create("BubblePrefabManager");
  auto* c = obj->AddComponent<BubblePrefabManager>();
  EXPECT_EQ(BubblePrefabManager::_instance, c);
  engine::Destroy(obj);
  // One frame is run so that the destruction has taken effect before the pointer is read.
  h.RunFrames(1);
  EXPECT_EQ(BubblePrefabManager::_instance, nullptr);
}

}  // namespace

#include "board/ObjectPool.h"

namespace {

// The pool serves a single template, picked by name. The second argument limits a request to
// instances already pooled: true gives null while the pool is empty, false makes a new one.
TEST(ObjectPoolTest, HandsOutPooledInstancesOfItsTemplateOnly) {
  engine::Harness h;
  ObjectPool* pool = nullptr;
  h.Build([&] {
    pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    pool->objectPrefab.name = "Spark";
    pool->objectPrefab.build = [](engine::GameObject&) {};
  });
  h.RunFrames(1);  // the container is found or made on the first frame
  ASSERT_TRUE(pool->containerObject);
  EXPECT_EQ(pool->containerObject->name, "CachedBubblePool");
  EXPECT_EQ(pool->GetObjectForType("Other", false), nullptr);
  EXPECT_EQ(pool->GetObjectForType("Spark", true), nullptr);
  engine::GameObject* made = pool->GetObjectForType("Spark", false);
  ASSERT_NE(made, nullptr);
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  // An object the pool did not make is ignored, so after both calls the count is 1, not 2.
  pool->PoolObject(stranger);
  pool->PoolObject(made);
  EXPECT_EQ(pool->NumberOfInstance(), 1);
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(pool->GetObjectForType("Spark", true), made);
  EXPECT_EQ(pool->NumberOfInstance(), 1);  // handed out but left in place
}

}  // namespace
