/*
 * Drives animation from JSON text to the objects it moves: parsing, sampling a clip at a given
 * time, the state machine, the single-clip player and the skeleton rig. The fixture parses one
 * shared set and puts an Animator on a Bubble object with a Glow child. Tests then either sample
 * clips directly or run frames of 1/60 s and compare transforms, colours and states with values
 * worked out from the keys. Parser tests need no scene: they read the captured log, where a
 * rejected file must leave one error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationSet.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Clip lengths are whole numbers of 1/60 s ticks so frame counts are exact.
constexpr const char* kBubble = R"({
  "default": "Idle",
  "clips": {
    "Idle": { "loop": true, "length": 1, "tracks": [
      { "path": "", "property": "rotation", "keys": [ {"t": 0, "v": 0}, {"t": 1, "v": 360} ] } ] },
    "Touched": { "next": "Idle", "length": 0.5, "tracks": [
      { "path": "", "property": "position", "keys": [ {"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 1]} ] } ] },
    "Break": { "tracks": [
      { "path": "", "property": "scale", "keys": [ {"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [2, 3, 1]} ] },
      { "path": "Glow", "property": "color", "keys": [ {"t": 0, "v": [1, 0, 0, 1]}, {"t": 0.5, "v": [0, 0, 1, 0]} ] },
      { "path": "Glow", "property": "sprite", "keys": [ {"t": 0, "sprite": "svg/red_square"}, {"t": 0.25, "sprite": "svg/green_circle"} ] },
      { "path": "Glow", "property": "active", "keys": [ {"t": 0, "active": true}, {"t": 0.5, "active": false} ] } ] }
  },
  "transitions": [
    { "from": "Any", "to": "Touched", "trigger": "Touch" },
    { "from": "Idle", "to": "Break", "bool": "broken", "value": true }
  ]
})";

struct AnimationTest : ::testing::Test {
  Harness h;
  GameObject* bubble = nullptr;
  GameObject* glow = nullptr;
  Animator* anim = nullptr;
  // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to use the
  // null pointers left when the parse fails.
  void SetUp() override {
    Resources::SetRoots({BUBBLE_FIXTURES_DIR});
    auto set = AnimationSet::Parse("test/bubble", kBubble);
    ASSERT_TRUE(set);
    h.Build([&] {
      bubble = GameObject::Create("Bubble");
      // The name has to match the "Glow" path in the Break tracks, which is relative to the
      // animated object; an empty path means that object itself. The sprite renderer is what the
      // colour and sprite tracks write to.
      glow = GameObject::Create("Glow", &bubble->transform());
      glow->AddComponent<SpriteRenderer>();
      anim = bubble->AddComponent<Animator>(set);
    });
  }
};

TEST_F(AnimationTest, SamplesKeysLinearlyAndHoldsSteppedOnes) {
  const AnimationClip* brk = anim->controller()->Find("Break");
  ASSERT_TRUE(brk);
  EXPECT_FLOAT_EQ(brk->length, 0.5f);  // from the last key
  // Half way through the 0.5 s clip: x goes from 1 to 2 and gives 1.5, y from 1 to 3 gives 2, and
  // red and alpha, both falling from 1 to 0, give 0.5.
  brk->Sample(*bubble, 0.25f);
  EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(bubble->transform().localScale.y, 2);
  Color c = glow->GetComponent<SpriteRenderer>()->color;
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  // A stepped key counts from its exact time on: the second sprite key sits at 0.25, the time
  // sampled.
  EXPECT_EQ(glow->GetComponent<SpriteRenderer>()->sprite->name(), "svg/green_circle");
  // Going back in time gives the earlier sprite again, so a sample depends on the time passed in
  // and not on the sample before it.
  brk->Sample(*bubble, 0.2f);
  EXPECT_EQ(glow->GetComponent<SpriteRenderer>()->sprite->name(), "svg/red_square");
  brk->Sample(*bubble, 9);  // past the end: the last keys
  EXPECT_FLOAT_EQ(bubble->transform().localScale.y, 3);
  EXPECT_FALSE(glow->activeSelf());
  // A looping clip wraps.
  const AnimationClip* idle = anim->controller()->Find("Idle");
  // 1.25 s in a clip of 1 s wraps to 0.25 s, a quarter of the 360 degree turn.
  idle->Sample(*bubble, 1.25f);
  EXPECT_NEAR(bubble->transform().localEulerAngles.z, 90, 1e-3f);
}

TEST_F(AnimationTest, EntersTheDefaultStateAndPlaysStates) {
  // The first frame enters the state at time 0 without advancing it. The 15 frames after it
  // therefore make exactly 15/60 s, or 90 degrees.
  h.RunFrames(1);
  EXPECT_EQ(anim->currentState(), "Idle");
  h.RunFrames(15);
  EXPECT_NEAR(bubble->transform().localEulerAngles.z, 360.0f * 15 / 60, 1e-2f);
  anim->Play("Break");
  // 60 frames are 1 s, twice the length of Break, so the clip is well past its end.
  h.RunFrames(60);
  EXPECT_EQ(anim->currentState(), "Break");
  EXPECT_FALSE(anim->isPlaying());  // a once clip ends and holds its last frame
  EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 2);
  // Code may change what the clip animated once it has ended.
  bubble->transform().localScale = {1, 1, 1};
  // The scale must stay at 1 through further frames: an ended clip that went on writing its last
  // key would put it back to 2.
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(bubble->transform().localScale.x, 1);
}

TEST_F(AnimationTest, TriggersAndBoolsDriveTransitions) {
  h.RunFrames(1);
  // The transition starts from "Any", so the trigger works whatever the current state is; it is
  // acted on in the next frame, not inside SetTrigger.
  anim->SetTrigger("Touch");
  h.RunFrames(1);
  EXPECT_EQ(anim->currentState(), "Touched");
  h.RunFrames(15);
  // 15 frames are 0.25 s, half of the clip, hence y = 0.5. One frame moves y by about 0.033, so
  // the tolerance of 0.02 still catches a start that is a whole frame off.
  EXPECT_NEAR(bubble->transform().localPosition.y, 0.5f, 0.02f);
  h.RunFrames(20);  // the clip's "next" takes it back
  // 35 frames have passed since Touched began and the clip takes 30. Being in Idle also shows that
  // the trigger was spent, since one still set would start Touched again.
  EXPECT_EQ(anim->currentState(), "Idle");
  // Idle has a rotation track only, so the position keeps the last value Touched gave it.
  EXPECT_FLOAT_EQ(bubble->transform().localPosition.y, 1);
  // This transition leaves from Idle alone, so the return from Touched above has to come first.
  anim->SetBool("broken", true);
  h.RunFrames(1);
  EXPECT_EQ(anim->currentState(), "Break");
  // Unlike a trigger, a bool keeps its value after the transition it caused.
  EXPECT_TRUE(anim->GetBool("broken"));
}

TEST_F(AnimationTest, UnknownStateWarnsAndChangesNothing) {
  h.RunFrames(1);
  // The warning comes from Play itself, with no frame needed, and names both the object and the
  // name the set was parsed under.
  anim->Play("Touched-ID-77");
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(h.log().Count(LogLevel::Warning, "Animator on 'Bubble': no state 'Touched-ID-77' in test/bubble"), 1);
}

TEST_F(AnimationTest, DisabledAnimatorStandsStill) {
  // Idle has turned to about 54 degrees by now, so a stop can be told from a reset to 0.
  h.RunFrames(10);
  anim->SetEnabled(false);
  float z = bubble->transform().localEulerAngles.z;
  h.RunFrames(10);
  // Compared exactly: a disabled animator must not write the angle at all.
  EXPECT_EQ(bubble->transform().localEulerAngles.z, z);
}

TEST_F(AnimationTest, PausedGameTimeStopsAnimatorsUnlessTheyRunOnUnscaledTime) {
  h.RunFrames(1);
  Time::SetTimeScale(0);
  float z = bubble->transform().localEulerAngles.z;
  h.RunFrames(10);
  EXPECT_EQ(bubble->transform().localEulerAngles.z, z);
  anim->unscaledTime = true;  // a pause menu's animation
  h.RunFrames(10);
  // Ten frames of real time turn Idle by 60 degrees; asking for more than 30 leaves room for how
  // the first of them is counted.
  EXPECT_GT(bubble->transform().localEulerAngles.z, z + 30);
  // The time scale belongs to the whole engine and not to this fixture, so it is put back to 1.
  Time::SetTimeScale(1);
}

TEST(AnimationSetTest, BrokenFilesGiveOneErrorNamingTheProblem) {
  struct Case {
    const char* json;
    const char* error;
  };
  // The large numbers are valid JSON but do not fit the type they end up in: 4e38 is above the
  // largest float, about 3.4e38, and -2147483649 is one below the smallest 32-bit integer. They
  // have to be refused before any conversion.
  const Case cases[] = {
      {"{", "Animation file 'bad' is not valid JSON"},
      {"[]", "Animation file 'bad': the top level must be an object"},
      {R"({"clips": {"A": {"tracks": [{"property": "wobble", "keys": []}]}}})", "Animation file 'bad': clip 'A': unknown property 'wobble'"},
      {R"({"clips": {"A": {"tracks": [{"property": "scale", "keys": [{"t": 0, "v": [1]}]}]}}})",
       "Animation file 'bad': clip 'A': position and scale keys take 2 or 3 numbers"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": [{"v": 1}]}]}}})", "Animation file 'bad': clip 'A': a key without \"t\""},
      {R"({"clips": {"A": {}}, "transitions": [{"to": "B", "trigger": "x"}]})", "Animation file 'bad': transition to unknown state 'B'"},
      {R"({"clips": {"A": {}}, "default": "C"})", "Animation file 'bad': default state 'C' is not a clip"},
      // Numbers beyond a float, or beyond what their key can mean.
      {R"({"clips": {"A": {"speed": 1e39}}})", "Animation file 'bad': clip 'A': \"speed\" is 1e+39, outside -100 to 100"},
      {R"({"clips": {"A": {"loop": true, "length": 5.5e38}}})", "Animation file 'bad': clip 'A': \"length\" is 5.5e+38, outside 0 to 3600"},
      {R"({"clips": {"A": {"length": -1}}})", "Animation file 'bad': clip 'A': \"length\" is -1"},
      {R"({"clips": {"A": {"tracks": [{"property": "alpha", "keys": [{"t": 1e300, "v": 1}]}]}}})",
       "Animation file 'bad': clip 'A': \"t\" is 1e+300"},
      {R"({"clips": {"A": {"tracks": [{"property": "position", "keys": [{"t": 0, "v": [0, 4e38]}]}]}}})",
       "Animation file 'bad': clip 'A': \"v\" is 4e+38"},
      {R"({"parts": [{"name": "arm", "order": 3e9}]})", "Animation file 'bad': \"order\" is 3e+09, outside -32767 to 32767"},
      {R"({"parts": [{"name": "arm", "order": -2147483649}]})", "Animation file 'bad': \"order\" is -2.14748e+09"},
      {R"({"parts": [{"name": "arm", "rotation": -1e39}]})", "Animation file 'bad': \"rotation\" is -1e+39"},
      {R"({"parts": [{"name": "arm", "scale": ["big", 1]}]})", "Animation file 'bad': \"scale\" must be a number"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one error cannot include lines from an earlier
    // case.
    LogCapture log;
    EXPECT_EQ(AnimationSet::Parse("bad", c.json), nullptr) << c.json;
    // Fatal, because the message of the next check reads the first log line and needs one to
    // exist.
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.json;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.lines()[0].text;
  }
}

// Whatever time a player hands in (a clip that ran for ever, NaN from a broken sum), sampling stays
// within the keys and gives one of the track's own values.
TEST(AnimationClipTest, SamplingIsSafeForAnyTime) {
  auto set = AnimationSet::Parse("t", kBubble);
  ASSERT_TRUE(set);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The three clips cover the three ways to end: looping, going on to another state and stopping.
  for (const char* name : {"Idle", "Touched", "Break"}) {
    const AnimationClip* clip = set->Find(name);
    ASSERT_TRUE(clip);
    for (float t : {nan, inf, -inf, 3e38f, -3e38f, -1.0f}) {
      float w = clip->WrapTime(t);
      // Written as two comparisons that must both hold, so a NaN result fails: it compares false
      // with everything.
      EXPECT_TRUE(w >= 0 && w <= clip->length) << name << " at " << t << " wraps to " << w;
      for (const AnimationTrack& track : clip->tracks) {
        // Tracks without number components have no component 0 to sample.
        if (track.components == 0) continue;
        // Gets the raw time, not the wrapped one, so SampleTrack has to cope with NaN and infinity
        // by itself.
        float v = SampleTrack(track, t, 0);
        // Each time in the list is NaN or lies outside the keys, so a value between two keys would
        // be wrong here; it has to be exactly the first or the last.
        EXPECT_TRUE(v == track.keys.front().value[0] || v == track.keys.back().value[0]) << name << " at " << t;
        HeldKey(track, t);
      }
    }
  }
}

TEST(AnimationSetTest, MissingFileLogsOnceAndAnimatorCarriesOn) {
  Harness h;
  Animator* a = nullptr;
  h.Build([&] { a = GameObject::Create("x")->AddComponent<Animator>("anim/does_not_exist"); });
  h.RunFrames(2);
  // With no set loaded, Play has no state to go to. It must answer with the single warning counted
  // below and not stop the game.
  a->Play("Appear");
  EXPECT_EQ(h.log().Count(LogLevel::Error, "Animation file 'anim/does_not_exist' not found under data/"), 1);
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 1);
}

TEST_F(AnimationTest, PlayerPlaysANamedClipToItsEnd) {
  AnimationPlayer* p = nullptr;
  h.Build([&] { p = GameObject::Create("Lantern")->AddComponent<AnimationPlayer>(AnimationSet::Parse("t", kBubble)); });
  EXPECT_TRUE(p->Play("Touched"));
  h.RunFrames(10);
  EXPECT_TRUE(p->IsPlaying("Touched"));
  // 35 frames in all, 5 more than the 0.5 s clip needs.
  h.RunFrames(25);
  // Touched names Idle as its next state, and Idle loops. Not playing any more shows that the
  // player, unlike the Animator, does not follow "next".
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FLOAT_EQ(p->transform().localPosition.y, 1);
  EXPECT_EQ(p->lastPlayed(), "Touched");
  EXPECT_FALSE(p->Play("Nope"));
}

TEST_F(AnimationTest, SkeletonBuildsPartsAndPlaysAnimations) {
  auto rig = AnimationSet::Parse("test/rig", R"({
    "parts": [ {"name": "body", "sprite": "svg/red_square", "size": [1, 1], "order": 1},
               {"name": "head", "parent": "body", "sprite": "svg/green_circle", "position": [0, 0.8], "order": 2} ],
    "clips": { "idle": { "length": 1, "tracks": [ {"path": "body/head", "property": "rotation", "keys": [ {"t": 0, "v": 0}, {"t": 1, "v": 60} ]} ] },
               "thang": { "length": 0.5, "tracks": [ {"path": "body", "property": "position", "keys": [ {"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 2]} ]} ] } }
  })");
  ASSERT_TRUE(rig);
  SkeletonAnimation* ske = nullptr;
  h.Build([&] { ske = GameObject::Create("Thrower")->AddComponent<SkeletonAnimation>(rig); });
  // The parts hang below a child called "Rig", which clip paths leave out: "body/head" in a track
  // is "Rig/body/head" from the owner.
  Transform* head = ske->transform().Find("Rig/body/head");
  ASSERT_TRUE(head);
  EXPECT_FLOAT_EQ(head->localPosition.y, 0.8f);
  EXPECT_EQ(head->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 2);
  // The value is added to each part's own order from the file: 10 + 2 = 12 for the head, so the
  // parts keep their order among themselves.
  ske->SetSortingOrder(10);
  EXPECT_EQ(head->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 12);

  ASSERT_TRUE(ske->SetAnimation("idle", true));
  h.RunFrames(90);  // loops: 1.5 s is half way through the second turn
  // Half of the 60 degree turn. One frame is 1 degree, so the tolerance allows for being one frame
  // off.
  EXPECT_NEAR(head->localEulerAngles.z, 30, 1.5f);
  EXPECT_FALSE(ske->isComplete());

  ske->SetAnimation("thang", false);
  h.RunFrames(45);
  EXPECT_TRUE(ske->isComplete());
  EXPECT_FLOAT_EQ(ske->transform().Find("Rig/body")->localPosition.y, 2);
  ske->Restart();
  // The frame after a restart shows time 0. A clip already advanced by one frame would have y at
  // about 0.067, far beyond the tolerance.
  h.RunFrames(1);
  EXPECT_NEAR(ske->transform().Find("Rig/body")->localPosition.y, 0, 1e-4f);
  EXPECT_EQ(ske->AnimationName(), "thang");
  // An unknown name is refused and leaves the current animation in place.
  EXPECT_FALSE(ske->SetAnimation("fly_09", true));
  EXPECT_EQ(ske->AnimationName(), "thang");
}

}  // namespace
