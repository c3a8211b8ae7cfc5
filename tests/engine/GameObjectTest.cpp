/*
 * Pins down the life of objects and components: the order of their callbacks, activation through
 * the tree, deferred destruction, prefabs, scene switches and transforms. Probe components write
 * each callback to a log that the fixture owns, and tests compare that log after running frames.
 * Many checks depend on whether a change shows at once or only after a frame, so the place of each
 * RunFrames call is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

using namespace engine;

namespace {

// Points to the running test's log and is null otherwise, in which case probes write nothing.
std::vector<std::string>* g_log = nullptr;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void Note(const char* what) {
    if (g_log) g_log->push_back(tag + what);
  }
  void Awake() override { Note(".Awake"); }
  void OnEnable() override { Note(".OnEnable"); }
  void Start() override { Note(".Start"); }
  void Update() override { Note(".Update"); }
  void OnDisable() override { Note(".OnDisable"); }
  void OnDestroy() override { Note(".OnDestroy"); }
};

struct Sibling : Component {};
// Looks for its sibling in Awake and nowhere else, so the flag tells whether the sibling was
// already there at that moment.
struct NeedsSibling : Component {
  bool found = false;
  void Awake() override { found = GetComponent<Sibling>() != nullptr; }
};

struct LifeCycleTest : ::testing::Test {
  Harness h;
  std::vector<std::string> log;
  void SetUp() override { g_log = &log; }
  // Members are destroyed in reverse order, the log before the harness. Clearing the pointer here
  // keeps a callback that runs while the harness goes down from writing to a dead vector.
  void TearDown() override { g_log = nullptr; }
};

TEST_F(LifeCycleTest, AwakeEnableStartUpdateInOrder) {
  auto* o = GameObject::Create("a");
  o->AddComponent<Probe>("a");
  o->AddComponent<Probe>("b");
  h.RunFrames(2);
  // Awake and OnEnable come as a pair for each component, while Start waits until both are awake
  // and comes before the first Update of either. The second frame adds updates only.
  std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                    "a.Update", "b.Update", "a.Update", "b.Update"};
  EXPECT_EQ(log, expected);
}

TEST_F(LifeCycleTest, InactiveObjectWakesOnlyWhenActivated) {
  auto* o = GameObject::Create("a");
  o->SetActive(false);
  // Added while the object is off: even Awake has to wait, and the frame below must log nothing.
  o->AddComponent<Probe>("a");
  h.RunFrames(1);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  h.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifeCycleTest, DeactivatingParentCascadesAndActiveSelfStays) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Probe>("c");
  h.RunFrames(1);
  // Drops the start-up lines so the comparison below sees only what the deactivation causes.
  log.clear();
  parent->SetActive(false);
  // The child's own flag is untouched; only the answer that takes its parents into account
  // changes.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  h.RunFrames(1);
  // Exactly one line although a frame has run: no Update reaches a child whose parent is off.
  EXPECT_EQ(log, std::vector<std::string>{"c.OnDisable"});
  EXPECT_EQ(GameObject::Find("child"), nullptr);  // Find sees active objects only
  parent->SetActive(true);
  // No frame in between, so OnEnable has to run inside SetActive.
  EXPECT_EQ(log.back(), "c.OnEnable");
  EXPECT_EQ(GameObject::Find("child"), child);
}

struct Ticks : Component {
  int n = 0;
  void Update() override { ++n; }
};
struct InheritsTicks : Ticks {};
struct NoTicks : Component {};
// Creates an object from within Update, so the set of components to tick grows while the tick is
// going through it. The pointer makes it do so once.
struct Spawner : Component {
  Ticks* spawned = nullptr;
  void Update() override {
    if (!spawned) spawned = GameObject::Create("spawned")->AddComponent<Ticks>();
  }
};

// The tick skips components whose class has no Update of its own (found on the first call); an
// Update inherited from a parent class still runs every tick.
TEST_F(LifeCycleTest, UpdateRunsEveryTickForClassesThatHaveOne) {
  auto* o = GameObject::Create("a");
  // Components without an Update stand before and after those with one, so skipping them must not
  // make the tick miss a neighbour.
  o->AddComponent<NoTicks>();
  auto* own = o->AddComponent<Ticks>();
  auto* inherited = o->AddComponent<InheritsTicks>();
  o->AddComponent<NoTicks>();
  h.RunFrames(3);
  EXPECT_EQ(own->n, 3);
  EXPECT_EQ(inherited->n, 3);
  o->SetActive(false);
  h.RunFrames(1);
  o->SetActive(true);
  h.RunFrames(2);
  // 3 + 2: the frame run while the object was off adds nothing.
  EXPECT_EQ(own->n, 5);
  EXPECT_EQ(inherited->n, 5);
  // Added and removed while the tick runs: updated from a later tick on, and no more once gone.
  auto* spawner = o->AddComponent<Spawner>();
  h.RunFrames(3);
  ASSERT_TRUE(spawner->spawned);
  // At least one in three frames; the exact tick in which a new component starts is left open.
  EXPECT_GE(spawner->spawned->n, 1);
  Destroy(inherited);
  h.RunFrames(2);
  // 5 + 3 + 2: removing a neighbour in the same object must not cost this one a tick.
  EXPECT_EQ(own->n, 10);
}

// The answer is kept between edits of the tree: every kind of edit must show in every object below
// it at once (a grandchild asked before and after each edit).
TEST_F(LifeCycleTest, ActiveInHierarchyFollowsEveryEditOfTheTree) {
  auto* root = GameObject::Create("root");
  auto* other = GameObject::Create("other");
  auto* mid = GameObject::Create("mid", &root->transform());
  auto* leaf = GameObject::Create("leaf", &mid->transform());
  // Asked before the first edit so that an answer is already stored; a stale one would show up
  // below.
  EXPECT_TRUE(leaf->activeInHierarchy());
  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(mid->activeInHierarchy());
  mid->transform().SetParent(&other->transform());  // away from the switched-off root
  EXPECT_TRUE(leaf->activeInHierarchy());
  other->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  leaf->transform().SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy());
  leaf->transform().SetParent(&root->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  leaf->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(root->activeInHierarchy());
  // Created under a parent that is off, so the very first answer has to take the parent into
  // account.
  auto* late = GameObject::Create("late", &other->transform());
  EXPECT_FALSE(late->activeInHierarchy());
  other->SetActive(true);
  EXPECT_TRUE(late->activeInHierarchy());
}

TEST_F(LifeCycleTest, DestroyIsDeferredToEndOfFrameAndRefsExpire) {
  auto* o = GameObject::Create("doomed");
  auto* p = o->AddComponent<Probe>("d");
  auto* child = GameObject::Create("kid", &o->transform());
  // One reference each to the object, its component and its child: destroying the object has to
  // expire all three.
  Ref<GameObject> ref = o;
  Ref<Probe> pref = p;
  Ref<GameObject> childRef = child;
  h.RunFrames(1);
  Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  h.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(log.back(), "d.OnDestroy");
}

TEST_F(LifeCycleTest, DelayedDestroyWaitsGameTime) {
  Ref<GameObject> ref = GameObject::Create("later");
  Destroy(ref.get(), 0.5f);
  // 0.5 s is 30 frames: still there after 29, gone with the next.
  h.RunFrames(29);
  EXPECT_TRUE(ref);
  h.RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, PrefabInstancesAreClonesThatWakeAfterTheTreeIsBuilt) {
  Prefab prefab{"Bubble", [](GameObject& root) {
                  // Added before the component it looks for. It can find it only if Awake is held
                  // back until this whole function has run.
                  root.AddComponent<NeedsSibling>();
                  root.AddComponent<Sibling>();
                  GameObject::Create("Part", &root.transform());
                }};
  prefab.rotation = {0, 0, 30};
  prefab.scale = {2, 2, 1};
  GameObject* a = Instantiate(prefab);
  EXPECT_EQ(a->name, "Bubble(Clone)");
  EXPECT_TRUE(a->GetComponent<NeedsSibling>()->found);
  EXPECT_FLOAT_EQ(a->transform().localEulerAngles.z, 30);
  EXPECT_FLOAT_EQ(a->transform().localScale.x, 2);
  ASSERT_NE(a->transform().Find("Part"), nullptr);
  // This form takes position and rotation from the call and not from the prefab.
  GameObject* b = Instantiate(prefab, {1, 2, 0}, {0, 0, 0});
  EXPECT_FLOAT_EQ(b->transform().position().x, 1);
  EXPECT_FLOAT_EQ(b->transform().position().y, 2);
}

TEST_F(LifeCycleTest, FindByNameAndTag) {
  auto* o = GameObject::Create("Board");
  o->tag = "bubble";
  EXPECT_EQ(GameObject::Find("Board"), o);
  EXPECT_EQ(GameObject::FindWithTag("bubble"), o);
  EXPECT_TRUE(o->CompareTag("bubble"));
  EXPECT_EQ(GameObject::Find("Nope"), nullptr);
}

TEST_F(LifeCycleTest, SceneSwitchKeepsSurvivorsAndReportsBuildIndex) {
  SceneManager::Register("One", 1, [] { GameObject::Create("inOne"); });
  SceneManager::Register("Two", 2, [] { GameObject::Create("inTwo")->AddComponent<Probe>("two"); });
  ASSERT_TRUE(h.LoadScene("One"));
  auto* keeper = GameObject::Create("keeper");
  // Only the parent is handed to DontDestroyOnLoad below; the child must survive because it
  // belongs to that tree.
  GameObject::Create("keeperChild", &keeper->transform());
  DontDestroyOnLoad(keeper);
  SceneManager::LoadScene("Two");
  EXPECT_EQ(SceneManager::activeSceneName(), "One");  // switches at the next frame
  h.RunFrames(1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 2);
  EXPECT_EQ(GameObject::Find("inOne"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_NE(GameObject::Find("keeperChild"), nullptr);
  EXPECT_NE(GameObject::Find("inTwo"), nullptr);
}

TEST_F(LifeCycleTest, BackgroundLoadCompletesWhenActivationIsAllowed) {
  SceneManager::Register("Bg", 3, [] { GameObject::Create("bgObject"); });
  auto op = SceneManager::LoadSceneAsync("Bg");
  // Set before any frame runs, since the load could otherwise finish in the first one.
  op->allowSceneActivation = false;
  h.RunFrames(3);
  EXPECT_FALSE(op->isDone);
  // A load that is held back must not report full progress, or a loading bar would look finished.
  EXPECT_LT(op->progress, 1.0f);
  op->allowSceneActivation = true;
  h.RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("bgObject"), nullptr);
}

TEST(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  Harness h;
  auto* parent = GameObject::Create("parent");
  parent->transform().localPosition = {1, 0, 0};
  parent->transform().localEulerAngles = {0, 0, 90};
  parent->transform().localScale = {2, 2, 1};
  auto* child = GameObject::Create("child", &parent->transform());
  child->transform().localPosition = {1, 0, 0};
  // Scale, then rotation, then translation: (1, 0) becomes (2, 0), turned by 90 degrees (0, 2),
  // and moved by the parent's position (1, 2).
  Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // With true the object stays where it is in the world, so its local values take over what the
  // parent contributed: y = 2 and scale 2.
  child->transform().SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().localPosition.y, 2, 1e-5);
  EXPECT_NEAR(child->transform().localScale.x, 2, 1e-5);
}

}  // namespace
